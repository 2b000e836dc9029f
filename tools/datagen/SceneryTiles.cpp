// Tiles of the scenery a player finds his way by: water by its depth, ice,
// chests shut and opened, the tracks between doors, and the walls, roofs,
// towers and cliffs that buildings are laid from. Each reads by its shape,
// not only by its shade.
#include "DataSet.h"

namespace {

const Rgb kGrass{84, 156, 64};
const Rgb kFloor{196, 176, 136};
const Rgb kWood{150, 96, 44}, kDarkWood{96, 60, 28}, kLightWood{196, 140, 80};
const Rgb kInk{24, 20, 16}, kGold{240, 208, 64}, kFoam{236, 246, 255};
const Rgb kPlaster{226, 214, 184}, kBeam{120, 78, 40};
const Rgb kTile{178, 64, 48}, kTileDark{120, 40, 32};
const Rgb kStone{150, 146, 150}, kStoneDark{96, 92, 100}, kStoneLight{196, 192, 196};
const Rgb kRock{128, 100, 76}, kRockDark{84, 64, 48};
const Rgb kDoorway{30, 24, 20};

// A crest of a wave: a low arch of foam.
void wave(Raster& r, int x, int y) {
    r.put(x, y + 1, kFoam);
    r.fill(x + 1, y, 3, 1, kFoam);
    r.put(x + 4, y + 1, kFoam);
}

// Stone blocks in courses, each course shifted by half a block.
void courses(Raster& r, int x, int y, Rgb mortar) {
    for (int j = 0; j < 16; j += 5) {
        r.fill(x, y + j, 16, 1, mortar);
        for (int i = (j / 5) % 2 ? 4 : 0; i < 16; i += 8)
            r.fill(x + i, y + j, 1, 5, mortar);
    }
}

} // namespace

bool sceneryBase(TileKind kind, Rgb& base) {
    switch (kind) {
    case TileKind::DeepWater:
        base = Rgb{24, 52, 148};
        return true;
    case TileKind::Shallow:
        base = Rgb{120, 190, 220};
        return true;
    case TileKind::Ice:
        base = Rgb{200, 236, 250};
        return true;
    case TileKind::Chest:
    case TileKind::ChestOpen:
        base = kFloor;
        return true;
    case TileKind::Path:
        base = Rgb{206, 180, 128};
        return true;
    case TileKind::HouseWall:
    case TileKind::HouseWindow:
    case TileKind::DoorTop:
        base = kPlaster;
        return true;
    case TileKind::Roof:
    case TileKind::RoofRidge:
        base = kTile;
        return true;
    case TileKind::CastleWall:
    case TileKind::Battlement:
    case TileKind::Tower:
    case TileKind::GateArch:
        base = kStone;
        return true;
    case TileKind::Cliff:
    case TileKind::CliffTop:
        base = kRock;
        return true;
    default:
        return false;
    }
}

void drawSceneryFigure(Raster& r, int x, int y, TileKind kind) {
    switch (kind) {
    case TileKind::DeepWater: // dark, with rows of foaming crests
        wave(r, x + 1, y + 3);
        wave(r, x + 9, y + 7);
        wave(r, x + 3, y + 11);
        r.fill(x + 10, y + 14, 3, 1, Rgb{60, 100, 190});
        break;
    case TileKind::Shallow: // light water over sand: pebbles and rings
        r.fill(x + 3, y + 11, 2, 1, Rgb{210, 196, 150});
        r.fill(x + 11, y + 4, 2, 1, Rgb{210, 196, 150});
        r.outline(x + 5, y + 3, 5, 3, kFoam);
        r.outline(x + 8, y + 9, 6, 3, kFoam);
        break;
    case TileKind::Ice: // a glossy sheet with long streaks
        r.line(x + 1, y + 10, x + 9, y + 2, kFoam);
        r.line(x + 2, y + 10, x + 10, y + 2, Rgb{255, 255, 255});
        r.line(x + 7, y + 14, x + 14, y + 7, kFoam);
        r.fill(x + 12, y + 2, 2, 2, Rgb{150, 200, 230});
        break;
    case TileKind::Chest: // shut: a domed lid, iron bands, a lock
        r.fill(x + 2, y + 5, 12, 9, kWood);
        r.fill(x + 3, y + 3, 10, 3, kLightWood);
        r.fill(x + 2, y + 7, 12, 1, kDarkWood);
        r.fill(x + 4, y + 3, 1, 11, kDarkWood);
        r.fill(x + 11, y + 3, 1, 11, kDarkWood);
        r.outline(x + 2, y + 3, 12, 11, kInk);
        r.fill(x + 7, y + 7, 2, 3, kGold);
        r.put(x + 7, y + 9, kInk);
        break;
    case TileKind::ChestOpen: // opened: the lid stands up behind, the empty inside shows
        r.fill(x + 2, y + 0, 12, 4, kLightWood);
        r.outline(x + 2, y + 0, 12, 4, kInk);
        r.fill(x + 7, y + 1, 2, 2, kGold);
        r.fill(x + 2, y + 5, 12, 9, kWood);
        r.outline(x + 2, y + 5, 12, 9, kInk);
        r.fill(x + 3, y + 6, 10, 4, kInk);
        r.fill(x + 3, y + 6, 10, 1, Rgb{70, 50, 36});
        break;
    case TileKind::Path: // trodden earth with a few pebbles
        r.put(x + 3, y + 4, Rgb{170, 146, 100});
        r.put(x + 11, y + 9, Rgb{170, 146, 100});
        r.put(x + 6, y + 13, Rgb{230, 210, 170});
        break;
    case TileKind::HouseWall: // plaster between timber beams
        r.fill(x, y, 16, 2, kBeam);
        r.fill(x, y, 2, 16, kBeam);
        r.fill(x, y + 14, 16, 2, kBeam);
        break;
    case TileKind::HouseWindow: // a lit window with a cross bar
        r.fill(x, y, 16, 2, kBeam);
        r.fill(x + 3, y + 4, 10, 8, Rgb{250, 224, 120});
        r.outline(x + 3, y + 4, 10, 8, kBeam);
        r.fill(x + 7, y + 4, 2, 8, kBeam);
        r.fill(x + 3, y + 7, 10, 1, kBeam);
        break;
    case TileKind::DoorTop: // the dark top of an open doorway under its lintel
        r.fill(x, y, 16, 3, kBeam);
        r.fill(x + 2, y + 3, 12, 13, kDoorway);
        r.fill(x + 2, y + 3, 12, 1, kDarkWood);
        break;
    case TileKind::Roof: // rows of tiles
        for (int j = 0; j < 16; j += 4) {
            r.fill(x, y + j + 3, 16, 1, kTileDark);
            for (int i = (j / 4) % 2 ? 2 : 6; i < 16; i += 8)
                r.fill(x + i, y + j, 1, 4, kTileDark);
        }
        break;
    case TileKind::RoofRidge: // the ridge against the sky, lit from above
        r.clear(x, y, 16, 6, kGrass);
        r.fill(x, y + 6, 16, 3, kTileDark);
        r.fill(x, y + 9, 16, 1, Rgb{220, 110, 90});
        for (int i = 2; i < 16; i += 8)
            r.fill(x + i, y + 12, 1, 4, kTileDark);
        break;
    case TileKind::CastleWall:
        courses(r, x, y, kStoneDark);
        break;
    case TileKind::Battlement: // merlons against the sky
        r.clear(x, y, 16, 16, kGrass);
        r.fill(x, y + 6, 16, 10, kStone);
        r.fill(x + 1, y + 2, 5, 5, kStone);
        r.fill(x + 10, y + 2, 5, 5, kStone);
        r.fill(x, y + 6, 16, 1, kStoneLight);
        r.fill(x, y + 11, 16, 1, kStoneDark);
        break;
    case TileKind::Tower: // round stones and an arrow slit
        courses(r, x, y, kStoneDark);
        r.fill(x, y, 2, 16, kStoneLight);
        r.fill(x + 14, y, 2, 16, kStoneDark);
        r.fill(x + 7, y + 4, 2, 8, kInk);
        break;
    case TileKind::GateArch: // the great arch over the main gate, a banner on it
        courses(r, x, y, kStoneDark);
        r.fill(x, y + 8, 16, 8, kDoorway);
        r.fill(x + 2, y + 6, 12, 2, kDoorway);
        r.fill(x, y + 6, 2, 10, kStoneLight);
        r.fill(x + 14, y + 6, 2, 10, kStoneLight);
        r.fill(x + 6, y, 4, 5, Rgb{200, 40, 48});
        r.fill(x + 7, y + 1, 2, 2, kGold);
        for (int i = 3; i < 14; i += 3) // the raised portcullis
            r.fill(x + i, y + 8, 1, 3, kStoneDark);
        break;
    case TileKind::Cliff: // a rock face with ledges and cracks
        r.fill(x, y + 5, 16, 1, kRockDark);
        r.fill(x, y + 11, 16, 1, kRockDark);
        r.line(x + 4, y, x + 6, y + 5, kRockDark);
        r.line(x + 11, y + 6, x + 9, y + 11, kRockDark);
        r.fill(x + 1, y + 6, 5, 1, Rgb{168, 136, 104});
        break;
    case TileKind::CliffTop: // grass hanging over the cliff's edge
        r.fill(x, y, 16, 6, Rgb{70, 140, 54});
        for (int i = 0; i < 16; i += 3)
            r.fill(x + i, y + 6, 2, 2, Rgb{70, 140, 54});
        r.fill(x, y + 9, 16, 1, kRockDark);
        break;
    default:
        break;
    }
}
