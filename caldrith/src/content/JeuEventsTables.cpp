// The room events of the dungeons and of cave 23, zone by zone in the order
// they are tested.
#include "JeuEvents.h"

namespace {

// Fills an unused passage slot. passages() skips a negative kind, so the two zeros are never used
// as a cell; a slot left as plain zeros would have kind 0 and ask for a passage at cell (0, 0).
// The rows that shut a door carry X twice, since their door comes from the ferme column. Passages
// count in 16-pixel cells while tile points count in pixels: in zone 12 the point x = 1904 goes
// with cell 119, as 119 * 16 = 1904.
const Ouverture X = {0, 0, -1};
// As a left edge it matches every room of the zone, as a top alone it leaves the left edge tested.
// Zero cannot serve, being a real edge in zones 15, 16, 19, 20 and 23. The rows open to any room
// are those guarded by torches, whose map positions already tie them to one place. Guards that
// count enemies need a named room: with P for the left edge, G_NETTOYEE would open the door from
// anywhere in the zone as soon as the count is zero.
const int P = kPartout;

// clang-format off
const EvenementSalle kEvenements[] = {
    // zone, left min, max, top, guard, value, torches, tile point, is, effect, passages, door, tune, stop
    {12, 1760, 1760, P, G_CRISTAL, 0, 0, {}, 1904, 208, 1188, true, E_OUVRE, {119, 15, 0}, X, 0, 0, true},
    {12, 1760, 1760, P, G_SANS_CRISTAL, 0, 0, {}, 1904, 208, 1071, true, E_ENFERME, X, X, 1188, 1, false},

    {13, 960, 960, 960, G_CRISTAL, 1, 0, {}, 1104, 1168, 1349, true, E_OUVRE, {69, 75, 0}, X, 0, 0, true},
    {13, 960, 960, 960, G_SANS_CRISTAL, 1, 0, {}, 1104, 1168, 1244, true, E_ENFERME, X, X, 1349, 1, false},

    {14, 1280, 1280, 1440, G_CRISTAL, 2, 0, {}, 1424, 1648, 1451, true, E_OUVRE, {89, 105, 0}, X, 0, 0, true},
    {14, 1280, 1280, 1440, G_SANS_CRISTAL, 2, 0, {}, 1424, 1648, 1403, true, E_ENFERME, X, X, 1451, 1, false},
    {14, P, P, P, G_ALLUMEES, 0, 2, {{1072, 656}, {1152, 656}}, 1104, 720, 1447, true, E_OUVRE, {69, 45, 0}, X, 0, 0, false},
    {14, P, P, P, G_ALLUMEES, 0, 2, {{1392, 768}, {1472, 768}}, 1424, 720, 1447, true, E_OUVRE, {89, 45, 0}, X, 0, 0, false},
    {14, P, P, P, G_ALLUMEES, 0, 2, {{4912, 1728}, {4992, 1728}}, 4944, 1680, 1447, true, E_OUVRE, {309, 105, 0}, X, 0, 0, false},
    {14, P, P, P, G_ALLUMEES, 0, 4, {{3632, 528}, {3712, 528}, {3568, 656}, {3776, 656}}, 3664, 480, 1447, true, E_OUVRE, {229, 30, 0}, X, 0, 0, false},

    {15, 640, 640, 480, G_CRISTAL, 3, 0, {}, 784, 688, 1597, true, E_OUVRE, {49, 45, 0}, X, 0, 0, true},
    {15, 640, 640, 480, G_SANS_CRISTAL, 3, 0, {}, 784, 688, 1549, true, E_ENFERME, X, X, 1597, 1, false},
    {15, 320, 320, 960, G_NETTOYEE, 0, 0, {}, 320, 1056, 1601, true, E_OUVRE, {20, 66, 1}, X, 0, 0, false},
    {15, 960, 960, 960, G_NETTOYEE, 0, 0, {}, 1280, 1056, 1601, true, E_OUVRE, {80, 66, 1}, X, 0, 0, false},
    {15, 0, 320, 720, G_NETTOYEE, 0, 0, {}, 320, 816, 1601, true, E_OUVRE, {20, 51, 1}, X, 0, 0, false},
    {15, 2240, 2240, 720, G_NETTOYEE, 0, 0, {}, 2240, 816, 1601, true, E_OUVRE, {140, 51, 1}, X, 0, 0, false},
    {15, 2240, 2240, 240, G_NETTOYEE, 0, 0, {}, 2240, 336, 1601, true, E_OUVRE, {140, 21, 1}, X, 0, 0, false},
    {15, 1280, 1280, 240, G_NETTOYEE, 0, 0, {}, 1424, 240, 1593, true, E_OUVRE, {89, 15, 0}, X, 0, 0, false},
    {15, 2560, 2560, 480, G_NETTOYEE, 0, 0, {}, 2704, 480, 1593, true, E_OUVRE, {169, 30, 0}, X, 0, 0, false},

    {16, 2560, 2560, 720, G_CRISTAL, 4, 0, {}, 2704, 928, 1718, true, E_OUVRE, {169, 60, 0}, X, 0, 0, true},
    {16, 2560, 2560, 720, G_SANS_CRISTAL, 4, 0, {}, 2704, 928, 1668, true, E_ENFERME, X, X, 1718, 1, false},
    {16, 320, 320, 0, G_NETTOYEE, 0, 0, {}, 640, 96, 1722, true, E_OUVRE, {40, 6, 1}, X, 0, 0, false},
    {16, 640, 640, 0, G_NETTOYEE, 0, 0, {}, 640, 96, 1722, true, E_OUVRE, {40, 6, 1}, X, 0, 0, false},
    {16, 320, 320, 960, G_NETTOYEE, 0, 0, {}, 640, 1056, 1722, true, E_OUVRE, {40, 66, 1}, X, 0, 0, false},
    {16, 640, 640, 960, G_NETTOYEE, 0, 0, {}, 640, 1056, 1722, true, E_OUVRE, {40, 66, 1}, X, 0, 0, false},
    {16, 2560, 2560, 480, G_NETTOYEE, 0, 0, {}, 2704, 480, 1714, true, E_OUVRE, {169, 30, 0}, X, 0, 0, false},

    // The torches of zone 17 must burn.
    {17, 320, 320, 0, G_CRISTAL, 5, 0, {}, 464, 208, 1850, true, E_OUVRE, {29, 15, 0}, X, 0, 0, true},
    {17, 320, 320, 0, G_SANS_CRISTAL, 5, 0, {}, 464, 208, 1808, true, E_ENFERME, X, X, 1850, 1, false},
    {17, P, P, P, G_ALLUMEES, 0, 4, {{1632, 1712}, {2192, 1712}, {1632, 2112}, {2192, 2112}}, 1600, 2016, 1854, true, E_OUVRE, {100, 126, 1}, X, 0, 0, false},
    {17, P, P, P, G_ALLUMEES, 0, 1, {{304, 1904}}, 640, 2016, 1854, true, E_OUVRE, {40, 126, 1}, X, 0, 0, false},
    {17, P, P, P, G_ALLUMEES, 0, 3, {{1232, 272}, {992, 432}, {1232, 432}}, 1104, 240, 1846, true, E_OUVRE, {69, 15, 0}, X, 0, 0, false},
    {17, P, P, P, G_ALLUMEES, 0, 4, {{992, 512}, {1232, 512}, {992, 672}, {1232, 672}}, 1104, 480, 1846, true, E_OUVRE, {69, 30, 0}, X, 0, 0, false},
    {17, P, P, P, G_ALLUMEES, 0, 2, {{1088, 992}, {1136, 992}}, 1104, 960, 1846, true, E_OUVRE, {69, 60, 0}, X, 0, 0, false},
    {17, P, P, P, G_ALLUMEES, 0, 2, {{1008, 832}, {1216, 832}}, 1104, 720, 1846, true, E_OUVRE, {69, 45, 0}, X, 0, 0, false},
    {17, P, P, P, G_ALLUMEES, 0, 2, {{1088, 2192}, {1136, 2192}}, 1104, 2160, 1846, true, E_OUVRE, {69, 135, 0}, X, 0, 0, false},
    {17, P, P, P, G_ALLUMEES, 0, 2, {{992, 2000}, {992, 2064}}, 960, 2016, 1854, true, E_OUVRE, {60, 126, 1}, X, 0, 0, false},
    {17, P, P, P, G_ALLUMEES, 0, 2, {{1232, 2000}, {1232, 2064}}, 1280, 2016, 1854, true, E_OUVRE, {80, 126, 1}, X, 0, 0, false},
    {17, P, P, P, G_ALLUMEES, 0, 2, {{1104, 1552}, {1120, 1552}}, 960, 1536, 1854, true, E_OUVRE, {60, 96, 1}, {80, 96, 1}, 0, 0, false},
    {17, 640, 640, 2160, G_AU_PLUS_UN, 0, 0, {}, 640, 2256, 1854, true, E_OUVRE, {40, 141, 1}, X, 0, 0, false},
    {17, 1280, 1280, 2160, G_AU_PLUS_UN, 0, 0, {}, 1600, 2256, 1854, true, E_OUVRE, {100, 141, 1}, X, 0, 0, false},
    // The room below keeps its way north open: the two torches come back lit.
    {17, 960, 960, 1680, G_TOUJOURS, 0, 2, {{1088, 2192}, {1136, 2192}}, 1088, 2192, kTorcheAllumee, false, E_RALLUME, {69, 135, 0}, X, 0, 0, false},

    // The torches of zone 18 must be put out.
    {18, 2240, 2240, 240, G_CRISTAL, 6, 0, {}, 2384, 448, 1969, true, E_OUVRE, {149, 30, 0}, X, 0, 0, true},
    {18, 2240, 2240, 240, G_SANS_CRISTAL, 6, 0, {}, 2384, 448, 1939, true, E_ENFERME, X, X, 1969, 1, false},
    {18, P, P, P, G_ETEINTES, 0, 2, {{272, 1040}, {272, 1104}}, 320, 1056, 1973, true, E_OUVRE, {20, 66, 1}, X, 0, 0, false},
    {18, P, P, P, G_ETEINTES, 0, 2, {{2912, 1040}, {2912, 1104}}, 2880, 1056, 1973, true, E_OUVRE, {180, 66, 1}, X, 0, 0, false},
    {18, P, P, P, G_ETEINTES, 0, 2, {{3008, 992}, {3056, 992}}, 3024, 960, 1965, true, E_OUVRE, {189, 60, 0}, X, 0, 0, false},
    {18, 320, 320, 960, G_NETTOYEE, 0, 0, {}, 464, 960, 1965, true, E_OUVRE, {29, 60, 0}, X, 0, 0, false},
    {18, 960, 960, 960, G_NETTOYEE, 0, 0, {}, 1280, 1056, 1973, true, E_OUVRE, {80, 66, 1}, X, 0, 0, false},

    // No crystal in zone 19: the north door opens on the room cleared, the
    // south door on the last sword.
    {19, 320, 320, 720, G_NETTOYEE, 0, 0, {}, 464, 688, 2115, true, E_OUVRE, {29, 45, 0}, X, 0, 0, true},
    {19, 320, 320, 720, G_EPEE, 5, 0, {}, 464, 928, 2115, true, E_OUVRE, {29, 60, 0}, X, 0, 0, true},
    {19, 320, 320, 720, G_PEUPLEE, 0, 0, {}, 464, 928, 2071, true, E_ENFERME, X, X, 2115, 1, false},
    {19, 640, 640, 2160, G_NETTOYEE, 0, 0, {}, 784, 2160, 2111, true, E_OUVRE, {49, 135, 0}, X, 0, 0, false},
    {19, 0, 0, 1440, G_NETTOYEE, 0, 0, {}, 144, 1680, 2111, true, E_OUVRE, {9, 105, 0}, X, 0, 0, false},
    {19, 960, 960, 1680, G_NETTOYEE, 0, 0, {}, 1104, 1680, 2111, true, E_OUVRE, {69, 105, 0}, X, 0, 0, false},
    {19, 640, 640, 240, G_NETTOYEE, 0, 0, {}, 784, 240, 2111, true, E_OUVRE, {49, 15, 0}, X, 0, 0, false},
    {19, 640, 640, 1680, G_NETTOYEE, 0, 0, {}, 960, 1776, 2119, true, E_OUVRE, {60, 111, 1}, X, 0, 0, false},

    // The castle. Its key door (2327, opened on every load) shuts again
    // behind a hero who holds a small key, and spends none.
    {20, 640, 640, 1200, G_TOUJOURS, 0, 0, {}, 784, 1408, 2203, true, E_ENFERME, X, X, 2247, 4, false},
    {20, 2240, 2240, 240, G_CLE, 0, 0, {}, 2384, 448, 2327, true, E_FERME, X, X, 0, 0, false},
    {20, 0, 0, 240, G_NETTOYEE, 0, 0, {}, 144, 240, 2243, true, E_OUVRE, {9, 15, 0}, X, 0, 0, false},
    {20, 320, 320, 240, G_NETTOYEE, 0, 0, {}, 464, 240, 2243, true, E_OUVRE, {29, 15, 0}, X, 0, 0, false},
    {20, 1920, 1920, 480, G_NETTOYEE, 0, 0, {}, 2064, 480, 2359, true, E_OUVRE, {129, 30, 0}, X, 0, 0, false},
    {20, 2560, 2560, 1440, G_CLE_BOSS, 0, 0, {}, 2560, 1536, 2367, true, E_OUVRE, {160, 96, 1}, X, 0, 0, false},
    {20, 640, 640, 0, G_TOUJOURS, 0, 0, {}, 784, 256, 2276, true, E_OUVRE_MUET, {49, 15, 0}, X, 0, 0, false},

    // A cave door that shuts while the hero is in the western room.
    {23, 320, 320, 0, G_TOUJOURS, 0, 0, {}, 304, 96, 1861, true, E_OUVRE, {20, 6, 1}, X, 0, 0, false},
    {23, 0, 0, 0, G_TOUJOURS, 0, 0, {}, 288, 96, 1860, false, E_FERME, X, X, 1, 0, false},
};

// E_FERME rows refer to these by position, 0 the castle and 1 the cave, so a new door goes at the
// end or the ferme column must follow. The first tile laid has to settle the row that shuts the
// door. The castle row waits for 2327 and the shape starts with 2363, so it does not fire twice.
// The cave row waits for anything but 1860, the shape's first tile at (288, 96); the next cell, at
// 304, gets 1861, which is what the row of room 320 looks for to open it again. The last two
// numbers move the hero up 16 or left 16.
const PorteFermante kPortes[] = {
    // The castle's key door, two cells by four.
    {{2384, 448, 2, 4,
      {{2363, 2364}, {2365, 2366}, {2359, 2360}, {2361, 2362}},
      {true, false, true, false},
      298, 57, 4, 6,
      {{1, 1, 1, 1}, {4, 4, 4, 4}, {2, 2, 2, 2}, {2, 2, 2, 2}, {3, 3, 3, 3}, {1, 1, 1, 1}}},
     0, -16},
    // Cave 23's door, two cells by three.
    {{288, 96, 2, 3,
      {{1860, 1861}, {1862, 1863}, {1864, 1865}},
      {true, false, false},
      37, 12, 3, 6,
      {{1, 6, 2}, {1, 6, 2}, {1, 6, 2}, {1, 6, 2}, {1, 6, 2}, {1, 6, 2}}},
     -16, 0},
};
// clang-format on

} // namespace

// Row order within a zone matters, since testAnim() goes from top to bottom. In zones 12 to 18 the
// boss room takes two rows at the same point: the first opens the door once the crystal is held,
// the second shuts it while it is not. The door tile laid by the second must equal the tile tested
// by the first, or the hero stays shut in. The opening row also stops the list, so the zone's
// other rows wait for the next check, when the tile no longer matches and the row is passed over.
Table<EvenementSalle> evenementsSalles() {
    // Zone 12 traced: in the room at left 1760 without crystal 0, the point (1904, 208) shows
    // 1071, so the second row shuts the door with 1188 and starts tune 1. The next checks find
    // 1188 there and the crystal still missing, and neither row fires. With the crystal held, the
    // first row meets its 1188 and opens passage (119, 15).
    return tableOf(kEvenements);
}
// effet() looks a door up here only for E_FERME, and checks the index against the table's count
// first. The large numbers in the ferme column, such as 1188, belong to E_ENFERME rows and are
// tiles, so they never reach this table.
Table<PorteFermante> portesFermantes() {
    return tableOf(kPortes);
}
