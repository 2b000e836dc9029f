// The lie of the land: walls, trees, hedges, bushes, rocks, ponds, flowers and
// pits. Each role has one shape of its own, so two things that act apart never
// look alike (a rock is not a stone one lifts, a hedge is not a bush one cuts).
#include "DataSet.h"

#include <algorithm>

namespace {

const Rgb kGrass{84, 156, 64};
const Rgb kLeaf{52, 140, 52}, kLeafDark{24, 84, 30}, kLeafLight{120, 200, 90};

} // namespace

bool groundBase(TileKind kind, Rgb& base) {
    switch (kind) {
    case TileKind::Wall:
        base = Rgb{96, 88, 84};
        return true;
    case TileKind::Tree:
    case TileKind::Rock:
    case TileKind::Bush:
    case TileKind::Hedge:
    case TileKind::Flowers:
        base = kGrass;
        return true;
    case TileKind::Pond:
        base = Rgb{56, 116, 200};
        return true;
    case TileKind::Pit:
        base = Rgb{8, 6, 6};
        return true;
    default:
        return false;
    }
}

void drawGroundFigure(Raster& r, int x, int y, TileKind kind) {
    switch (kind) {
    case TileKind::Wall: // big dressed blocks, each lit on its top and left
        for (int j = 0; j < 16; j += 8)
            for (int i = j % 16 ? -4 : 0; i < 16; i += 8) {
                const int bx = std::max(x, x + i), bw = std::min(x + 16, x + i + 8) - bx;
                r.fill(bx, y + j, bw, 1, Rgb{144, 136, 128});
                if (i >= 0) r.fill(x + i, y + j, 1, 8, Rgb{144, 136, 128});
                r.fill(bx, y + j + 7, bw, 1, Rgb{48, 44, 42});
                if (i + 7 < 16) r.fill(x + i + 7, y + j, 1, 8, Rgb{48, 44, 42});
            }
        break;
    case TileKind::Tree: // a round crown on a trunk
        r.disc(x + 8, y + 7, 6, Rgb{28, 96, 36});
        r.disc(x + 6, y + 5, 2, Rgb{60, 132, 56});
        r.fill(x + 7, y + 12, 2, 4, Rgb{110, 70, 36});
        break;
    case TileKind::Rock: // a jagged crag of facets, its shadow side dark
        for (int j = 0; j < 12; j++) {
            static const int half[] = {2, 3, 4, 5, 6, 6, 7, 7, 7, 7, 6, 5};
            const int w = half[j];
            r.fill(x + 8 - w, y + 3 + j, w, 1, Rgb{176, 164, 146});
            r.fill(x + 8, y + 3 + j, w, 1, Rgb{116, 104, 90});
        }
        r.line(x + 8, y + 3, x + 5, y + 9, Rgb{84, 74, 64});
        r.line(x + 5, y + 9, x + 9, y + 14, Rgb{84, 74, 64});
        r.fill(x + 2, y + 15, 13, 1, Rgb{40, 90, 36});
        break;
    case TileKind::Bush: // a leafy clump of three lobes with light leaves
        r.disc(x + 5, y + 9, 4, kLeafDark);
        r.disc(x + 11, y + 9, 4, kLeafDark);
        r.disc(x + 8, y + 6, 4, kLeafDark);
        r.disc(x + 5, y + 9, 3, kLeaf);
        r.disc(x + 11, y + 9, 3, kLeaf);
        r.disc(x + 8, y + 6, 3, kLeaf);
        r.put(x + 4, y + 8, kLeafLight);
        r.put(x + 8, y + 4, kLeafLight);
        r.put(x + 11, y + 8, kLeafLight);
        break;
    case TileKind::Hedge: // a clipped block, square to the tile so a row joins up
        r.fill(x, y + 2, 16, 14, Rgb{34, 108, 44});
        r.fill(x, y + 2, 16, 4, Rgb{70, 150, 60});
        r.fill(x, y + 6, 16, 1, kLeafDark);
        for (int j = 8; j < 15; j += 3)
            for (int i = (j / 3) % 2 * 2; i < 16; i += 4)
                r.put(x + i, y + j, kLeafDark);
        for (int i = 1; i < 16; i += 4)
            r.put(x + i, y + 3, Rgb{130, 200, 100});
        r.fill(x, y + 15, 16, 1, Rgb{20, 60, 24});
        break;
    case TileKind::Flowers: { // blossoms of three colours among the grass
        static const struct {
            int x, y;
            Rgb petal;
        } kBlossoms[] = {{3, 3, {230, 60, 70}},  {11, 2, {250, 250, 240}}, {7, 8, {250, 210, 60}},
                         {2, 12, {250, 250, 240}}, {12, 11, {230, 60, 70}}};
        for (const auto& b : kBlossoms) {
            r.put(x + b.x, y + b.y + 2, kLeafDark);
            r.put(x + b.x - 1, y + b.y, b.petal);
            r.put(x + b.x + 1, y + b.y, b.petal);
            r.put(x + b.x, y + b.y - 1, b.petal);
            r.put(x + b.x, y + b.y + 1, b.petal);
            r.put(x + b.x, y + b.y, Rgb{250, 170, 40});
        }
        break;
    }
    case TileKind::Pond: // still water, rippled
        for (int i = 2; i < 14; i += 2)
            r.put(x + i, y + 9 + (i / 2) % 2, Rgb{150, 190, 240});
        break;
    case TileKind::Pit: // a hole in the ground: an earth rim, the far side lit
        r.fill(x, y, 16, 16, Rgb{124, 96, 62});
        r.fill(x, y, 16, 1, Rgb{172, 140, 98});
        r.fill(x, y, 1, 16, Rgb{172, 140, 98});
        r.fill(x + 2, y + 2, 12, 12, Rgb{8, 6, 6});
        r.fill(x + 2, y + 2, 12, 2, Rgb{64, 46, 32});
        r.fill(x + 2, y + 4, 12, 1, Rgb{34, 24, 18});
        break;
    default:
        break;
    }
}
