// The exits of the places table: the doors of the outdoor maps and the
// stairs of the caves and interiors, with where each one lands.
#include "Lieux.h"

namespace {

const Depart F = Depart::Ferme;

// A door the hero takes at (cx, cy), cells wide, to (cible, lx, ly).
Lieu porte(int zone, int cx, int cy, int cible, int lx, int ly, int large = 1, int son = 0) {
    return Lieu{zone, Role::Sortie, cx / 16, (cy + 8) / 16,   large,   -1, -1, F, son, cible, lx,
                ly,   cx,           cy,      cx + 16 * large, cy + 16, 0,  0,  0, 0};
}
Lieu double_(int zone, int cx, int cy, int cible, int lx, int ly) {
    return porte(zone, cx, cy, cible, lx, ly, 2);
}
// A way down: sound 11, facing down.
Lieu descente(int zone, int cx, int cy, int cible, int lx, int ly) {
    return porte(zone, cx, cy, cible, lx, ly, 1, 11);
}
// A house on a row of houses: the one-screen interior's entry point.
Lieu maison(int zone, int cx, int cy, int cible) {
    return porte(zone, cx, cy, cible, 152, 200);
}

// An up stair is taken with its tile at the hero's (x, y + 15), a down stair
// at (x, y + 16); both stand where he walks onto them.
Lieu marche(int zone, Role r, int c, int l, int tuile, int cible, int lx, int ly) {
    const int hy = r == Role::EscalierHaut ? l * 16 : l * 16 - 16;
    return Lieu{zone, r, c, l, tuile, -1, -1, F, 0, cible, lx, ly, c * 16, hy, 0, 0, 0, 0, 0, 0};
}
// Two stairs of one zone, the down tile 6 above the up one: the up stair at
// (c, l) moves the hero by (ox, oy), and the down stair lies where he lands
// plus two rows, so neither landing stands on the other stair.
#define ESCALIERS(z, c, l, tuile, ox, oy)                                                          \
    marche(z, Role::EscalierHaut, c, l, tuile, z, (c)*16 + (ox), (l)*16 + (oy)),                   \
        marche(z, Role::EscalierBas, (c) + (ox) / 16, (l) + (oy) / 16 + 2, (tuile) + 6, z, (c)*16, \
               (l)*16 + 16)

const Lieu SORTIES[] = {
    // ---- Doors of era 0 ----
    porte(1, 944, 152, 75, 152, 200),
    porte(1, 624, 632, 126, 152, 200),
    maison(3, 160, 312, 128),
    maison(3, 288, 312, 129),
    maison(3, 416, 312, 130),
    maison(3, 544, 312, 131),
    maison(3, 672, 312, 132),
    maison(3, 800, 312, 133),
    maison(3, 928, 312, 134),
    maison(3, 1056, 312, 135),
    porte(3, 1184, 312, 136, 152, 440),
    double_(4, 624, 536, 56, 1112, 920),
    double_(4, 624, 456, 56, 2712, 680),
    descente(4, 848, 416, 56, 1752, 120),
    porte(6, 1040, 1272, 77, 152, 200),
    porte(6, 240, 152, 78, 1112, 200),
    porte(6, 432, 152, 78, 1752, 200),
    porte(7, 160, 56, 74, 152, 200),
    porte(7, 1336, 112, 53, 472, 920),
    maison(8, 944, 504, 124),
    porte(9, 1808, 552, 154, 152, 440),
    descente(9, 2064, 600, 154, 1112, 360),
    porte(10, 592, 120, 137, 152, 1160),
    maison(10, 160, 600, 138),
    maison(10, 288, 600, 139),
    maison(10, 480, 600, 140),
    maison(10, 672, 600, 141),
    maison(10, 800, 600, 142),
    maison(10, 928, 600, 143),
    maison(11, 624, 312, 127),
    porte(11, 1152, 816, 54, 152, 680),
    porte(12, 1344, 888, 76, 152, 200),
    double_(12, 240, 328, 52, 2072, 1400),
    porte(13, 240, 232, 144, 152, 200),
    porte(13, 336, 232, 144, 472, 200),
    maison(13, 160, 600, 145),
    maison(13, 288, 600, 146),
    maison(13, 416, 600, 147),
    maison(13, 544, 600, 148),
    maison(13, 672, 600, 149),
    maison(14, 624, 312, 125),
    double_(14, 544, 824, 153, 472, 680),
    porte(15, 1944, 544, 55, 1112, 3560),

    // ---- Doors of era 1 ----
    porte(16, 944, 152, 61, 152, 200),
    porte(16, 624, 632, 79, 152, 200),
    porte(18, 272, 584, 80, 152, 440),
    porte(18, 272, 504, 80, 152, 8),
    maison(18, 160, 1032, 81),
    maison(18, 288, 1032, 82),
    maison(18, 416, 1032, 83),
    maison(18, 544, 1032, 84),
    maison(18, 672, 1032, 85),
    maison(18, 800, 1032, 86),
    maison(18, 928, 1032, 87),
    maison(18, 1056, 1032, 88),
    maison(18, 1184, 1032, 89),
    double_(19, 624, 536, 57, 1112, 920),
    double_(19, 624, 456, 57, 2712, 680),
    descente(19, 848, 416, 57, 1752, 120),
    descente(19, 1088, 760, 57, 2392, 3240),
    porte(21, 1040, 1272, 62, 152, 200),
    porte(21, 240, 152, 63, 1112, 200),
    porte(21, 432, 152, 63, 1432, 200),
    porte(21, 992, 200, 64, 152, 200),
    double_(21, 256, 1080, 150, 1432, 680),
    porte(22, 160, 56, 65, 152, 200),
    maison(22, 288, 456, 90),
    maison(22, 800, 528, 91),
    maison(22, 1056, 456, 92),
    porte(22, 1336, 112, 46, 1752, 920),
    porte(23, 928, 280, 66, 152, 200),
    maison(23, 624, 504, 111),
    maison(25, 160, 600, 93),
    maison(25, 288, 600, 94),
    maison(25, 416, 600, 95),
    maison(25, 544, 600, 96),
    maison(25, 672, 600, 97),
    maison(25, 800, 600, 98),
    maison(25, 928, 600, 99),
    maison(25, 1056, 600, 100),
    maison(26, 1504, 312, 101),
    porte(26, 1152, 648, 47, 1752, 680),
    porte(26, 800, 408, 47, 1112, 200),
    porte(26, 512, 744, 47, 472, 1160),
    porte(27, 1344, 888, 67, 1112, 440),
    double_(27, 240, 328, 51, 2072, 1400),
    porte(28, 240, 248, 102, 152, 200),
    porte(28, 336, 248, 102, 472, 200),
    maison(28, 160, 600, 103),
    maison(28, 288, 600, 104),
    maison(28, 416, 600, 105),
    maison(28, 544, 600, 106),
    maison(28, 672, 600, 107),
    maison(28, 800, 600, 108),
    maison(29, 160, 312, 109),
    maison(29, 288, 312, 110),
    double_(29, 544, 824, 151, 472, 680),
    porte(30, 400, 640, 68, 152, 680),
    porte(30, 720, 504, 68, 632, 680),
    porte(30, 368, 520, 68, 1432, 680),
    descente(30, 848, 488, 68, 1112, 360),
    porte(30, 1944, 560, 48, 1112, 1160),

    // ---- Doors of era 2 ----
    porte(31, 944, 152, 71, 152, 200),
    porte(31, 624, 632, 116, 152, 200),
    maison(33, 160, 312, 117),
    maison(33, 288, 312, 118),
    maison(33, 416, 312, 119),
    maison(33, 544, 312, 120),
    maison(33, 672, 312, 121),
    maison(33, 800, 312, 122),
    maison(33, 928, 312, 123),
    double_(34, 624, 536, 155, 1112, 920),
    double_(34, 624, 456, 155, 2392, 680),
    descente(34, 848, 416, 155, 1752, 120),
    porte(36, 992, 200, 70, 152, 200),
    porte(37, 160, 56, 73, 152, 200),
    maison(37, 624, 312, 115),
    porte(38, 928, 280, 72, 152, 200),
    maison(38, 624, 504, 114),
    porte(41, 1152, 672, 49, 152, 680),
    double_(42, 240, 328, 50, 2072, 1400),
    maison(44, 160, 312, 112),
    maison(44, 288, 312, 113),
    double_(44, 544, 824, 152, 472, 680),
    porte(44, 544, 384, 58, 1112, 1640),
    porte(45, 1728, 40, 59, 1752, 920),

    // ---- Stairs of the caves and interiors ----
    ESCALIERS(63, 30, 7, 2306, 640, -16),
    ESCALIERS(67, 25, 7, 2306, 320, -16),
    ESCALIERS(68, 9, 20, 2306, 1280, 224),
    marche(68, Role::EscalierHaut, 65, 22, 2306, 30, 856, 512),
    ESCALIERS(78, 30, 7, 2306, 960, -16),
    ESCALIERS(137, 9, 6, 2306, 0, 224),
    ESCALIERS(140, 29, 7, 2306, -320, -16),
    ESCALIERS(150, 85, 36, 2306, -960, -16),
    ESCALIERS(154, 29, 22, 2306, 0, -256),
    marche(154, Role::EscalierHaut, 70, 22, 2306, 9, 2072, 624),
    marche(155, Role::EscalierHaut, 110, 6, 4723, 34, 856, 400),
};

} // namespace

std::vector<Lieu> ajouteSorties(std::vector<Lieu> v) {
    v.insert(v.end(), std::begin(SORTIES), std::end(SORTIES));
    return v;
}
