// The tiles of doors, locks, switches, torches, pads and colour blocks: each a
// figure a player reads at a glance.
#include "DataSet.h"

namespace {

const Rgb kFloor{196, 176, 136};
const Rgb kStone{120, 112, 108};
const Rgb kWallStone{96, 88, 84}, kWallLight{144, 136, 128};
const Rgb kDark{40, 32, 28};
const Rgb kWood{150, 96, 44};
const Rgb kGold{240, 208, 64};
const Rgb kFlame{252, 160, 40};
// The two colours of the colour blocks: the top and the side of a raised one.
const Rgb kBlockA{210, 80, 80}, kBlockASide{120, 40, 40};
const Rgb kBlockB{80, 120, 220}, kBlockBSide{40, 56, 120};

// A doorway's jamb: a strip of wall on one side of the floor, lit on its
// face towards the gap.
struct Jamb {
    TileKind kind;
    int x, y, w, h;     // the strip
    int fx, fy, fw, fh; // its lit face
};
const Jamb kJambs[] = {
    {TileKind::DoorwayW, 0, 0, 4, 16, 4, 0, 1, 16},
    {TileKind::DoorwayE, 12, 0, 4, 16, 11, 0, 1, 16},
    {TileKind::DoorwayN, 0, 0, 16, 4, 0, 4, 16, 1},
    {TileKind::DoorwayS, 0, 12, 16, 4, 0, 11, 16, 1},
};

void block(Raster& r, int x, int y, bool raised, Rgb top, Rgb side) {
    if (!raised) {
        r.outline(x + 1, y + 1, 14, 14, top);
        return;
    }
    r.fill(x + 1, y + 1, 14, 10, top);
    r.fill(x + 1, y + 11, 14, 4, side);
}

} // namespace

bool placeBase(TileKind kind, Rgb& base) {
    switch (kind) {
    case TileKind::TorchLit:
    case TileKind::DoorShut:
    case TileKind::Lock:
        base = kStone;
        return true;
    case TileKind::DoorwayW:
    case TileKind::DoorwayE:
    case TileKind::DoorwayN:
    case TileKind::DoorwayS:
    case TileKind::SwitchDown:
    case TileKind::StarSwitch:
    case TileKind::PadOff:
    case TileKind::PadOn:
    case TileKind::DoorOpen:
    case TileKind::BlockLowered:
    case TileKind::BlockLoweredB:
        base = kFloor;
        return true;
    case TileKind::Stairs:
    case TileKind::Cracked:
    case TileKind::Lintel:
        base = kStone;
        return true;
    case TileKind::WallTop:
        base = kWallStone;
        return true;
    case TileKind::BlockRaised:
    case TileKind::BlockRaisedB:
        base = Rgb{70, 60, 56};
        return true;
    case TileKind::Counter:
        base = kWood;
        return true;
    case TileKind::CounterTop:
        base = Rgb{206, 150, 86};
        return true;
    default:
        return false;
    }
}

void drawPlaceFigure(Raster& r, int x, int y, TileKind kind) {
    switch (kind) {
    case TileKind::TorchLit: // a post with a tall flame
        r.fill(x + 6, y + 8, 4, 7, Rgb{90, 60, 40});
        r.disc(x + 8, y + 5, 4, kFlame);
        r.disc(x + 8, y + 5, 2, Rgb{255, 240, 140});
        break;
    case TileKind::SwitchDown: // a plate flush with the floor
        r.outline(x + 3, y + 3, 10, 10, Rgb{120, 40, 40});
        r.fill(x + 5, y + 5, 6, 6, Rgb{150, 80, 70});
        break;
    case TileKind::StarSwitch: // a raised star plate
        r.fill(x + 7, y + 2, 2, 12, kGold);
        r.fill(x + 2, y + 7, 12, 2, kGold);
        r.line(x + 3, y + 3, x + 12, y + 12, kGold);
        r.line(x + 12, y + 3, x + 3, y + 12, kGold);
        break;
    case TileKind::PadOff: // a ring, dark
        r.disc(x + 8, y + 8, 6, Rgb{80, 80, 110});
        r.disc(x + 8, y + 8, 3, kFloor);
        break;
    case TileKind::PadOn: // a glowing ring
        r.disc(x + 8, y + 8, 7, Rgb{120, 200, 255});
        r.disc(x + 8, y + 8, 4, Rgb{230, 250, 255});
        break;
    case TileKind::DoorOpen: // the frame of an open doorway
        r.fill(x, y, 2, 16, kWood);
        r.fill(x + 14, y, 2, 16, kWood);
        break;
    case TileKind::DoorShut: // planks with iron bands
        r.fill(x + 1, y + 1, 14, 14, kWood);
        for (int i = 4; i < 16; i += 4)
            r.fill(x + i, y + 1, 1, 14, Rgb{110, 70, 30});
        r.fill(x + 1, y + 4, 14, 1, kDark);
        r.fill(x + 1, y + 11, 14, 1, kDark);
        break;
    case TileKind::Lock: // a door with a keyhole
        r.fill(x + 1, y + 1, 14, 14, kWood);
        r.disc(x + 8, y + 7, 3, kGold);
        r.disc(x + 8, y + 6, 1, kDark);
        r.fill(x + 8, y + 7, 1, 3, kDark);
        break;
    case TileKind::BlockRaised: // a tall block, its top lit
        block(r, x, y, true, kBlockA, kBlockASide);
        break;
    case TileKind::BlockRaisedB:
        block(r, x, y, true, kBlockB, kBlockBSide);
        break;
    case TileKind::Stairs: // steps, lighter towards the top
        for (int k = 0; k < 4; k++)
            r.fill(x + 1, y + 1 + 4 * k, 14, 3,
                   Rgb{uint8_t(220 - 30 * k), uint8_t(210 - 30 * k), uint8_t(190 - 30 * k)});
        break;
    case TileKind::Cracked: // a stone split by dark cracks
        r.line(x + 3, y + 1, x + 8, y + 7, kDark);
        r.line(x + 8, y + 7, x + 5, y + 14, kDark);
        r.line(x + 8, y + 7, x + 13, y + 10, kDark);
        break;
    case TileKind::DoorwayW:
    case TileKind::DoorwayE:
    case TileKind::DoorwayN:
    case TileKind::DoorwayS:
        for (const Jamb& j : kJambs)
            if (j.kind == kind) {
                r.fill(x + j.x, y + j.y, j.w, j.h, kWallStone);
                r.fill(x + j.fx, y + j.fy, j.fw, j.fh, kWallLight);
            }
        break;
    case TileKind::WallTop: // the wall's top over a doorway, clear below
        r.clear(x, y + 8, 16, 8, kKey);
        r.fill(x, y, 16, 1, kWallLight);
        r.fill(x, y + 7, 16, 1, kDark);
        r.fill(x + 7, y + 1, 1, 6, kDark);
        break;
    case TileKind::Lintel: // the hero walks under it
        r.clear(x, y, 16, 16, kKey);
        r.fill(x, y, 16, 4, kWood);
        r.fill(x, y + 4, 16, 1, Rgb{110, 70, 30});
        break;
    case TileKind::BlockLowered: // a flat outline in the floor
        r.outline(x + 1, y + 1, 14, 14, Rgb{170, 90, 90});
        break;
    case TileKind::BlockLoweredB:
        block(r, x, y, false, kBlockB, kBlockBSide);
        break;
    case TileKind::Counter: // upright boards under a lit edge, shadowed at the foot
        r.fill(x, y, 16, 3, Rgb{206, 150, 86});
        for (int i = 3; i < 16; i += 4)
            r.fill(x + i, y + 3, 1, 11, Rgb{110, 70, 30});
        r.fill(x, y + 14, 16, 2, kDark);
        break;
    case TileKind::CounterTop: // a smooth board, its grain running along
        r.fill(x, y, 16, 1, Rgb{110, 70, 30});
        r.fill(x + 2, y + 5, 9, 1, Rgb{180, 124, 66});
        r.fill(x + 6, y + 10, 8, 1, Rgb{180, 124, 66});
        break;
    default:
        break;
    }
}
