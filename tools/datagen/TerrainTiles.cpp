// The tiles the hero lifts, reads, opens, cuts and wades through: each a
// figure of its own, so a map shows at a glance what can be done where.
#include "DataSet.h"

namespace {

const Rgb kGrass{84, 156, 64};
const Rgb kDarkWood{96, 60, 28};
const Rgb kInk{24, 20, 16};

} // namespace

bool terrainBase(TileKind kind, Rgb& base) {
    switch (kind) {
    case TileKind::Pot:
    case TileKind::Stone:
    case TileKind::HeavyStone:
    case TileKind::Sign:
    case TileKind::Stump:
        base = kGrass;
        return true;
    case TileKind::Lifted:
        base = Rgb{150, 118, 76};
        return true;
    default:
        return false;
    }
}

void drawTerrainFigure(Raster& r, int x, int y, TileKind kind) {
    switch (kind) {
    case TileKind::Pot: // a round clay pot with a neck and a rim
        r.disc(x + 8, y + 10, 5, Rgb{200, 112, 56});
        r.fill(x + 5, y + 3, 6, 3, Rgb{160, 84, 40});
        r.fill(x + 4, y + 2, 8, 1, Rgb{232, 150, 90});
        r.put(x + 6, y + 9, Rgb{240, 180, 130});
        break;
    case TileKind::Stone: // a grey stone with a light top
        r.disc(x + 8, y + 9, 6, Rgb{156, 156, 150});
        r.fill(x + 5, y + 5, 4, 2, Rgb{208, 208, 200});
        break;
    case TileKind::HeavyStone: // a dark boulder, cracked, filling the tile
        r.disc(x + 8, y + 8, 7, Rgb{84, 84, 96});
        r.line(x + 5, y + 4, x + 8, y + 9, kInk);
        r.line(x + 8, y + 9, x + 12, y + 11, kInk);
        r.fill(x + 4, y + 4, 2, 2, Rgb{140, 140, 152});
        break;
    case TileKind::Sign: // a board on a post, with lines of writing
        r.fill(x + 7, y + 9, 2, 7, kDarkWood);
        r.fill(x + 2, y + 2, 12, 8, Rgb{212, 172, 112});
        r.outline(x + 2, y + 2, 12, 8, kDarkWood);
        r.fill(x + 4, y + 4, 8, 1, kInk);
        r.fill(x + 4, y + 7, 6, 1, kInk);
        break;
    case TileKind::Stump: // what the blade leaves of a bush
        r.disc(x + 8, y + 9, 3, Rgb{124, 84, 44});
        r.put(x + 8, y + 9, Rgb{200, 160, 100});
        r.put(x + 4, y + 12, Rgb{40, 120, 40});
        r.put(x + 12, y + 6, Rgb{40, 120, 40});
        break;
    case TileKind::Lifted: // the dent in the ground
        r.outline(x + 3, y + 3, 10, 10, Rgb{110, 84, 52});
        break;
    default:
        break;
    }
}
