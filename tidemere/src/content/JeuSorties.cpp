// What the hero's position sets off after every move: pickups, water and
// holes, then the zone's exits and position triggers, then the room edges.
// The exits are tables; the few scripted moments are the code below them.
#include "Audio.h"
#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"
#include "Pnj.h"

#include <climits>

namespace {

// The edges of the outdoor maps. Left and top edges fire below 6, right and
// bottom ones above the threshold; a comparison splits an edge by the other
// coordinate (y for the sides, x for the top and bottom).
struct Bord {
    int zone;
    Direction bord;
    int seuil;
    // With 0 the whole edge fires and val is not read.
    char cmp; // 0, '<' or '>'
    int val;
    int cible;
};

// Split edges are written as two rows whose strict comparisons meet without gap or overlap: on the
// left of zone 3, y 479 satisfies only '<' 480 and y 480 only '>' 479. A half without a row leads
// nowhere, as along the bottom of zone 30 from x 960 on.
const Bord BORDS[] = {
    {1, N, 6, 0, 0, 13},         {1, E, 1256, 0, 0, 2},      {2, W, 6, 0, 0, 1},
    {2, N, 6, 0, 0, 14},         {2, E, 936, 0, 0, 3},       {2, S, 932, 0, 0, 12},
    {3, W, 6, '>', 479, 2},      {3, W, 6, '<', 480, 14},    {3, N, 6, 0, 0, 4},
    {3, E, 1256, '<', 480, 5},   {3, E, 1256, '>', 479, 9},  {3, S, 1412, 0, 0, 11},
    {4, W, 6, 0, 0, 14},         {4, N, 6, 0, 0, 8},         {4, E, 1256, 0, 0, 5},
    {4, S, 932, 0, 0, 3},        {5, W, 6, '>', 959, 3},     {5, W, 6, '<', 960, 4},
    {5, N, 6, 0, 0, 7},          {5, E, 936, 0, 0, 6},       {5, S, 1412, 0, 0, 9},
    {6, W, 6, 0, 0, 5},          {6, N, 6, 0, 0, 7},         {6, S, 1412, 0, 0, 9},
    {7, W, 6, 0, 0, 8},          {7, S, 692, '<', 960, 5},   {7, S, 692, '>', 959, 6},
    {8, E, 1256, 0, 0, 7},       {8, S, 692, 0, 0, 4},       {9, W, 6, 0, 0, 3},
    {9, N, 6, '<', 960, 5},      {9, N, 6, '>', 959, 6},     {9, S, 932, '>', 959, 10},
    {9, S, 932, '<', 960, 11},   {10, W, 6, 0, 0, 11},       {10, N, 6, 0, 0, 9},
    {11, W, 6, 0, 0, 12},        {11, N, 6, '<', 1280, 3},   {11, N, 6, '>', 1279, 9},
    {11, E, 2216, 0, 0, 10},     {12, N, 6, '>', 1279, 2},   {12, E, 2216, 0, 0, 11},
    {13, N, 6, 0, 0, 15},        {13, E, 1256, 0, 0, 14},    {13, S, 1172, 0, 0, 1},
    {14, W, 6, 0, 0, 13},        {14, N, 6, 0, 0, 15},       {14, E, 936, '<', 720, 4},
    {14, E, 936, '>', 719, 3},   {14, S, 1172, 0, 0, 2},     {15, S, 932, '<', 960, 13},

    {16, N, 6, 0, 0, 28},        {16, E, 1256, 0, 0, 17},    {17, W, 6, 0, 0, 16},
    {17, N, 6, 0, 0, 29},        {17, E, 936, 0, 0, 18},     {17, S, 932, 0, 0, 27},
    {18, W, 6, '>', 480, 17},    {18, N, 6, 0, 0, 19},       {18, E, 1256, '<', 480, 20},
    {18, E, 1256, '>', 479, 24}, {18, S, 1412, 0, 0, 26},    {19, W, 6, 0, 0, 29},
    {19, N, 6, 0, 0, 23},        {19, E, 1256, 0, 0, 20},    {19, S, 932, 0, 0, 18},
    {20, W, 6, '>', 959, 18},    {20, W, 6, '<', 960, 19},   {20, N, 6, 0, 0, 22},
    {20, E, 936, 0, 0, 21},      {20, S, 1412, 0, 0, 24},    {21, W, 6, 0, 0, 20},
    {21, N, 6, 0, 0, 22},        {21, S, 1412, 0, 0, 24},    {22, W, 6, 0, 0, 23},
    {22, S, 692, '<', 960, 20},  {22, S, 692, '>', 959, 21}, {23, E, 1256, 0, 0, 22},
    {23, S, 692, 0, 0, 19},      {24, W, 6, 0, 0, 18},       {24, N, 6, '<', 960, 20},
    {24, N, 6, '>', 959, 21},    {24, S, 932, '>', 959, 25}, {24, S, 932, '<', 960, 26},
    {25, W, 6, 0, 0, 26},        {25, N, 6, 0, 0, 24},       {26, W, 6, 0, 0, 27},
    {26, N, 6, '<', 1280, 18},   {26, N, 6, '>', 1279, 24},  {26, E, 2216, 0, 0, 25},
    {27, N, 6, '>', 1279, 17},   {27, E, 2216, 0, 0, 26},    {28, N, 6, 0, 0, 30},
    {28, E, 1256, 0, 0, 29},     {28, S, 1172, 0, 0, 16},    {29, W, 6, 0, 0, 28},
    {29, E, 936, '<', 720, 19},  {29, S, 1172, 0, 0, 17},    {30, S, 932, '<', 960, 28},

    {31, N, 6, 0, 0, 43},        {31, E, 1256, 0, 0, 32},    {32, W, 6, 0, 0, 31},
    {32, N, 6, 0, 0, 44},        {32, E, 936, 0, 0, 33},     {32, S, 932, 0, 0, 42},
    {33, W, 6, '>', 480, 32},    {33, N, 6, 0, 0, 34},       {33, E, 1256, '<', 480, 35},
    {33, E, 1256, '>', 479, 39}, {33, S, 1412, 0, 0, 41},    {34, W, 6, 0, 0, 44},
    {34, N, 6, 0, 0, 38},        {34, E, 1256, 0, 0, 35},    {34, S, 932, 0, 0, 33},
    {35, W, 6, '>', 959, 33},    {35, W, 6, '<', 960, 34},   {35, N, 6, 0, 0, 37},
    {35, E, 936, 0, 0, 36},      {35, S, 1412, 0, 0, 39},    {36, W, 6, 0, 0, 35},
    {36, N, 6, 0, 0, 37},        {37, S, 692, '<', 960, 35}, {37, S, 692, '>', 959, 36},
    {38, S, 692, 0, 0, 34},      {39, W, 6, 0, 0, 33},       {39, N, 6, '<', 960, 35},
    {39, S, 932, '>', 959, 40},  {39, S, 932, '<', 960, 41}, {40, W, 6, 0, 0, 41},
    {40, N, 6, 0, 0, 39},        {41, W, 6, 0, 0, 42},       {41, N, 6, '<', 1280, 33},
    {41, N, 6, '>', 1279, 39},   {41, E, 2216, 0, 0, 40},    {42, N, 6, '>', 1279, 32},
    {42, E, 2216, 0, 0, 41},     {43, N, 6, 0, 0, 45},       {43, E, 1256, 0, 0, 44},
    {43, S, 1172, 0, 0, 31},     {44, W, 6, 0, 0, 43},       {44, E, 936, '<', 720, 34},
    {44, S, 1172, 0, 0, 32},     {45, S, 932, '<', 960, 43},
};

// Origin of each outdoor map on its era's grid of 320 by 240 screens, by (zone - 1) % 15.
const int ORIGINES[15][2] = {{0, 9},  {4, 9},   {7, 7},  {7, 3},  {11, 3}, {14, 3}, {11, 0}, {7, 0},
                             {11, 9}, {14, 13}, {7, 13}, {0, 13}, {0, 4},  {4, 4},  {0, 0}};

// Both tests are strict. For the row {7, S, 692, '<', 960, 5}, the hero at (959, 693) crosses,
// while at y 692 or x 960 he does not.
bool franchit(const Bord& b, int x, int y) {
    const bool cote = b.bord == W || b.bord == E;
    int c = cote ? x : y;
    bool dehors = (b.bord == W || b.bord == N) ? c < b.seuil : c > b.seuil;
    int autre = cote ? y : x;
    if (b.cmp == '<') return dehors && autre < b.val;
    if (b.cmp == '>') return dehors && autre > b.val;
    return dehors;
}

// A way out of a dungeon, cave or interior: the room (bounds -1 any) and the
// edge that leaves it, the hero's x range, and where he lands. A relative
// landing adds the hero's y.
struct Issue {
    int zone;
    // Compared with the left, top and bottom of the current room; its right bound plays no part in
    // choosing a row.
    int gauche, haut, bas;
    Direction bord;
    // Both ends are included, so neighbouring ranges must end and start on consecutive values,
    // such as 319 and 320.
    int xMin, xMax;
    int cible, x, y;
    bool relatif;
};

// The parameter b is the room's bottom bound, not the edge; the edge is S for each row built here.
Issue bas(int zone, int gauche, int haut, int b, int cible, int x, int y) {
    return Issue{zone, gauche, haut, b, S, INT_MIN, INT_MAX, cible, x, y, false};
}
// For a bottom edge shared by two ways out, told apart by the hero's x instead of by the room.
Issue basEntre(int zone, int xMin, int xMax, int cible, int x, int y) {
    return Issue{zone, -1, -1, -1, S, xMin, xMax, cible, x, y, false};
}
// Takes the edge as a parameter. With relatif, y is an offset: leaving zone 51 at y 1500 adds
// -1440 and lands at y 60 in zone 67, and the way back adds 1440 again.
Issue cote(int zone, int gauche, int haut, Direction d, int cible, int x, int y, bool relatif) {
    return Issue{zone, gauche, haut, -1, d, INT_MIN, INT_MAX, cible, x, y, relatif};
}

// Interiors not listed here are left by any room's bottom edge, below the
// door that leads in.
const Issue ISSUES[] = {
    bas(46, -1, -1, 960, 22, 1344, 136),
    bas(47, 1600, 480, -1, 26, 1160, 672),
    bas(47, 960, 0, -1, 26, 808, 432),
    bas(47, 320, 960, -1, 26, 520, 768),
    bas(48, -1, -1, 1200, 30, 1952, 584),
    bas(49, 0, -1, -1, 41, 1160, 696),
    bas(50, 1920, 960, -1, 42, 248, 352),
    bas(51, 1920, 1200, -1, 27, 248, 352),
    cote(51, 4480, 1200, E, 67, 16, -1440, true),
    bas(52, 1920, 960, -1, 12, 248, 352),
    bas(53, 320, 720, -1, 7, 1344, 136),
    bas(54, 0, -1, -1, 11, 1160, 840),
    bas(55, -1, -1, 3600, 15, 1952, 568),
    bas(56, 960, -1, 960, 4, 632, 568),
    bas(56, 2560, -1, 720, 4, 632, 488),
    bas(57, 960, -1, 960, 19, 632, 568),
    bas(57, 2560, -1, 720, 19, 632, 488),
    bas(58, -1, 1440, -1, 44, 552, 408),
    bas(59, -1, -1, 960, 45, 1736, 72),

    bas(61, -1, 0, -1, 16, 952, 176),
    bas(62, -1, 0, -1, 21, 1048, 1296),
    bas(63, 960, -1, -1, 21, 248, 176),
    bas(63, 1280, -1, -1, 21, 440, 176),
    bas(64, -1, 0, -1, 21, 1000, 224),
    bas(65, -1, 0, -1, 22, 168, 80),
    bas(66, -1, 0, -1, 23, 936, 304),
    bas(67, -1, 240, -1, 27, 1352, 912),
    cote(67, 0, 0, W, 51, 5088, 1440, true),
    bas(68, 0, 240, -1, 30, 408, 656),
    bas(68, 480, 480, -1, 30, 728, 528),
    bas(68, 1280, -1, -1, 30, 376, 544),
    bas(69, -1, 0, -1, 21, 1000, 224),
    bas(70, -1, 0, -1, 36, 1000, 224),
    bas(71, -1, 0, -1, 31, 952, 176),
    bas(72, -1, 0, -1, 38, 936, 304),
    bas(73, -1, 0, -1, 37, 168, 80),
    bas(74, -1, 0, -1, 7, 168, 80),
    bas(75, -1, 0, -1, 1, 952, 176),
    bas(76, -1, 0, -1, 12, 1352, 912),
    bas(77, -1, 0, -1, 6, 1048, 1296),
    basEntre(78, INT_MIN, 1279, 6, 248, 176),
    basEntre(78, 1280, INT_MAX, 6, 440, 176),

    bas(80, -1, -1, -1, 18, 280, 616),
    cote(80, -1, -1, N, 18, 280, 472, false),
    basEntre(102, INT_MIN, 319, 28, 248, 280),
    basEntre(102, 320, INT_MAX, 28, 344, 280),
    basEntre(144, INT_MIN, 319, 13, 248, 264),
    basEntre(144, 320, INT_MAX, 13, 344, 264),
    bas(137, -1, 960, -1, 10, 600, 152),
    bas(150, -1, -1, 720, 21, 264, 1112),
    bas(151, -1, -1, 720, 29, 552, 856),
    bas(152, -1, -1, 720, 44, 552, 856),
    bas(153, -1, -1, 720, 14, 552, 856),
    bas(154, -1, -1, 480, 9, 1816, 584),
    bas(155, 960, -1, 960, 34, 632, 568),
    bas(155, 2240, -1, 720, 34, 632, 488),
};

// Interiors entered by a door whose way back lands 24 pixels below it, not 32.
const int PRES_DE_LA_PORTE[] = {79, 116, 126};

// An inclusive range, so {2240, 2240} accepts exactly one value.
struct Plage {
    int min, max;
    bool contient(int v) const { return v >= min && v <= max; }
};
const Plage TOUT = {INT_MIN, INT_MAX};

// A stair: its tiles, the room (left and top ranges) and hero ranges it is
// taken in, and the move, or the place in another zone. Rows of a zone are
// tried in order; the first that fires ends the stairs.
struct Marche {
    int zone;
    bool monte; // tested at (x, y + 15), else at (x, y + 16)
    // The hero's tile may match either one; a stair with a single tile stores it twice.
    int t1, t2;
    // g and h are tested against the room's left and top bounds, x and y against the hero's
    // position.
    Plage g, h, x, y;
    int ox, oy;
    int cible; // 0: the same zone, moved by (ox, oy); else landed at (ox, oy)
    // Read only when cible is set: the arrival then passes S as its direction instead of -1.
    bool versLeBas;
};

// An upward stair inside one zone. Left out, the two ranges accept every room.
Marche monte(int zone, int t, int ox, int oy, Plage g = TOUT, Plage h = TOUT) {
    return Marche{zone, true, t, t, g, h, TOUT, TOUT, ox, oy, 0, false};
}
Marche descend(int zone, int t, int ox, int oy, Plage g = TOUT, Plage h = TOUT) {
    return Marche{zone, false, t, t, g, h, TOUT, TOUT, ox, oy, 0, false};
}
// Here x and y are a landing place, not an offset, and the tile is looked up at y + 15 as for an
// upward stair.
Marche sort(int zone, int t, int cible, int x, int y, bool versLeBas, Plage g = TOUT,
            Plage h = TOUT) {
    return Marche{zone, true, t, t, g, h, TOUT, TOUT, x, y, cible, versLeBas};
}
// Two tiles for one stair, with ranges of the hero's position.
Marche marche2(int zone, bool m, int t1, int t2, Plage x, Plage y, int ox, int oy) {
    return Marche{zone, m, t1, t2, TOUT, TOUT, x, y, ox, oy, 0, false};
}

// The room's left bound picks the column. Going up from a room at 1600 takes G_MILIEU and moves by
// -1280, to 320; going down from 320 takes D_MILIEU and moves by +1280, back to 1600. Changing a
// range or an offset on one side breaks that return.
const Plage G_BAS = {INT_MIN, 1279}, G_MILIEU = {1280, 2879}, G_HAUT = {2880, INT_MAX};
const Plage D_BAS = {INT_MIN, 319}, D_MILIEU = {320, 1279}, D_HAUT = {1280, INT_MAX};
// Six rows for one zone, three up and three down. The downward tile is the upward one plus 6, so
// up must be the number of the upward tile.
#define MARCHES_50(z, up)                                                                          \
    monte(z, up, -640, -16, G_BAS), monte(z, up, -1280, -16, G_MILIEU),                            \
        monte(z, up, -1920, -16, G_HAUT), descend(z, (up) + 6, 640, 16, D_BAS),                    \
        descend(z, (up) + 6, 1280, 16, D_MILIEU), descend(z, (up) + 6, 1920, 16, D_HAUT)

const Plage GAUCHE_1280 = {1280, INT_MAX}, HAUT_960 = {960, INT_MAX};
// Rows with ranges must stand before the general row for the same tile, or they would not be
// reached. In zone 57, tile 6212 leads to zone 19 from the room at (2240, 3120) and moves the hero
// by -1456 in y from any other room; swapped, the first of these would be lost.
const Marche MARCHES[] = {
    monte(46, 2835, 1280, -16),
    descend(46, 2841, -1280, 16),
    monte(47, 3035, -1920, -16),
    descend(47, 3041, 1920, 16),
    monte(48, 3207, -2240, -16),
    descend(48, 3213, 2240, 16),
    monte(49, 3480, -1920, -16),
    descend(49, 3486, 1920, 16),
    MARCHES_50(50, 3686),
    MARCHES_50(51, 5105),
    MARCHES_50(52, 3925),
    monte(53, 5365, -1280, -976, GAUCHE_1280, HAUT_960),
    monte(53, 5365, 1280, -16),
    descend(53, 5371, -1280, 16, GAUCHE_1280),
    descend(53, 5371, 1280, 976),
    monte(54, 5558, -1920, -16),
    descend(54, 5564, 1920, 16),
    monte(55, 5747, 0, 1184),
    descend(55, 5753, 0, -1184),
    sort(56, 5894, 4, 856, 400, false),
    sort(57, 6100, 19, 856, 400, false),
    descend(57, 6106, 0, 1456),
    descend(57, 6218, 0, 1456),
    sort(57, 6212, 19, 1096, 784, true, {2240, 2240}, {3120, 3120}),
    monte(57, 6212, 0, -1456),
    monte(59, 6592, 1280, -16),
    descend(59, 6598, -1280, 16),
    monte(60, 6762, 0, 1184),
    descend(60, 6768, 0, -1184),
    monte(63, 2306, 640, -16),
    descend(63, 2312, -640, 16),
    monte(67, 2306, 320, -16),
    descend(67, 2312, -320, 16),
    sort(68, 2306, 30, 856, 512, true, {960, 960}, {240, 240}),
    monte(68, 2306, 1280, 224, {0, 0}),
    monte(68, 2306, 0, 224),
    descend(68, 2312, -1280, -224, {1280, 1280}),
    descend(68, 2312, 0, -224),
    monte(78, 2306, 960, -16),
    descend(78, 2312, -960, 16),
    monte(137, 2306, 0, 224),
    descend(137, 2312, 0, -224),
    monte(140, 2306, -320, -16),
    descend(140, 2312, 320, 16),
    marche2(150, true, 2508, 2306, TOUT, TOUT, -960, -16),
    marche2(150, false, 2514, 2312, TOUT, TOUT, 960, 16),
    Marche{154, true, 2682, 2306, TOUT, TOUT, {961, INT_MAX}, TOUT, 2072, 624, 9, true},
    marche2(154, true, 2682, 2306, {INT_MIN, 960}, {240, INT_MAX}, 0, -256),
    marche2(154, true, 2682, 2306, {INT_MIN, 960}, {INT_MIN, 239}, -320, -16),
    marche2(154, false, 2688, 2312, {320, INT_MAX}, TOUT, 0, 256),
    marche2(154, false, 2688, 2312, {INT_MIN, 319}, TOUT, 320, 16),
    sort(155, 4723, 34, 856, 400, false),
};

// The outdoor gates: doors that let the hero in only while the story allows.
bool porteOuverte(const Joueur* j, int zone, int cible) {
    // The test for zones 4 and 45 covers every door of the zone, whereas in zone 21 it concerns
    // only the door to 150, which closes once coffre(15, 27) passes 14. Zones without a case are
    // open.
    switch (zone) {
    case 4:
        return j->getCoffre(15, 2) != 0;
    case 21:
        return cible != 150 || j->getCoffre(15, 27) <= 14;
    case 45:
        return j->getNbGemmes() == 200;
    default:
        return true;
    }
}

} // namespace

// To be asked just before starting any move to another place, since an earlier test in the same
// call may have started one. Without a world, transition alone decides.
bool Jeu::sortieLibre() const {
    return !transition && !(monde && monde->isChangeTemps());
}

// Bord is the side the hero is trying to cross: he is moved 4 pixels the other way and turned to
// face away from it. Stopped at x 5 on a left edge he goes to 9, clear of the limit of 6, so the
// same test does not fire again at once.
void Jeu::refoule(int texte, Direction bord) {
    ecrit(texte);
    switch (bord) {
    case W:
        joueur->moveX(4), joueur->setDirection(E);
        break;
    case N:
        joueur->moveY(4), joueur->setDirection(S);
        break;
    case E:
        joueur->moveX(-4), joueur->setDirection(W);
        break;
    case S:
        joueur->moveY(-4), joueur->setDirection(N);
        break;
    }
}

// Runs the tests in a fixed order, and does nothing while a transition is under way. Outdoors it
// ends with sortiesDehors; indoors the ways out of the zone are tried before the edges between
// rooms.
void Jeu::testFin() {
    if (transition || !monde) return;
    const int x = joueur->getX(), y = joueur->getY();
    // Pickups, water and holes share one 16 by 16 box that starts 8 pixels below the hero's y.
    testRamasse(x, y + 8, 16, 16);
    if (isWater(x, y + 8, 16, 16)) {
        joueur->bigPlouf();
    } else {
        joueur->antiPlouf();
        // Animations 15 and 4 are dropped as soon as the box is out of the water; other animations
        // are left alone.
        if (joueur->getTypeAnim() == 15 || joueur->getTypeAnim() == 4) joueur->setTypeAnim(0);
    }
    // Tested after the water, so where both apply animation 23 is the last one set.
    if (isVide(x, y + 8, 16, 16)) {
        son(12);
        joueur->setTypeAnim(23);
    }
    // A copy is needed because sortiesDehors may change the member zone while it is still working
    // on the old one.
    const int z = zone;
    if (z < 1 || z > 155) return;
    if (isDehorsZone(z)) {
        sortiesDehors(z);
        return;
    }
    // Must come before the room edges: both use the same margins, and a bottom edge that leaves
    // the zone would otherwise start a scroll to a neighbouring room.
    sortiesDedans(z);
    if (!sortieLibre()) return;
    // Read again, because sortiesDedans may have pushed the hero back from an edge.
    const int hx = joueur->getX(), hy = joueur->getY();
    // Region values 0 to 3 are the room's left, top, right and bottom. In a corner the order is N,
    // S, W, E, and transition is read again before each later edge so that a scroll already
    // started is not followed by another.
    if (hy < monde->regionValue(1) + 6) monde->transitSalle(N);
    if (!transition && hy > monde->regionValue(3) - 28) monde->transitSalle(S);
    if (!transition && hx < monde->regionValue(0) + 6) monde->transitSalle(W);
    if (!transition && hx > monde->regionValue(2) - 24) monde->transitSalle(E);
}

// Scripted moments come first, then doors, then map edges. The position is read anew after the
// steps that can push the hero back.
void Jeu::sortiesDehors(int z) {
    const int x = joueur->getX(), y = joueur->getY();
    // Fires in a box 32 by 16 pixels with seven crystals. It does not set coffre(15, 2) itself;
    // that same flag opens the doors of zone 4 in porteOuverte.
    if (z == 4 && x >= 624 && x <= 655 && y >= 576 && y <= 591 && joueur->nbCristaux() == 7 &&
        !joueur->getCoffre(15, 2)) {
        if (audio) audio->stopMusic();
        clockDelay(1500);
        ecrit(194);
    }
    // The hero is pushed back up while progress is still 0.
    if (z == 16 && y > 716 && joueur->getAvancement() == 0) refoule(45, S);
    if (z == 21 && joueur->getCoffre(15, 27) < 15 && joueur->hasObjet(19) == 8) {
        // Setting 15 makes the condition above false, so this happens once; it also shuts the door
        // to 150 in porteOuverte.
        joueur->setCoffre(15, 27, 15);
        zone = 20; // the fade then counts as a change of zone: 21 is loaded afresh
        monde->transitTemps(21, x, y, -1);
    }
    sortiesPortes(z);
    // Up to progress 37 the four edges are closed, with the same limits as the rows of zone 3 in
    // BORDS. The return keeps those rows from being tried; doors have already had their turn.
    if (z == 3 && joueur->getAvancement() <= 37) {
        // Each line reads the position afresh, since the one before may have moved the hero.
        if (joueur->getX() < 6) refoule(749, W);
        if (joueur->getY() < 6) refoule(749, N);
        if (joueur->getX() > 1256) refoule(749, E);
        if (joueur->getY() > 1412) refoule(749, S);
        return;
    }
    for (const Bord& b : BORDS) {
        if (b.zone != z || !franchit(b, joueur->getX(), joueur->getY())) continue;
        // Without object 11 the left edge pushes the hero back, and the loop goes on with his new
        // position.
        if (z == 21 && b.bord == W && !joueur->hasObjet(11)) {
            refoule(1033, W);
            continue;
        }
        // One scroll at a time, even in a map's corner.
        if (!sortieLibre()) break;
        // The modulo lets the three eras share one grid: zones 1, 16 and 31 all use entry 0.
        const int* de = ORIGINES[(z - 1) % 15];
        const int* vers = ORIGINES[(b.cible - 1) % 15];
        // Passes the distance between the two maps' origins, in screens. From zone 1 to zone 2 it
        // is (4, 9) - (0, 9) = (4, 0); from 1 to 13 it is (0, 4) - (0, 9) = (0, -5).
        monde->transitZone(b.cible, vers[0] - de[0], vers[1] - de[1], b.bord);
    }
    if (z == 18 && joueur->getAvancement() == 32 && joueur->getY() <= 87) ecrit(341);
}

// Gives the rows of one zone in table order, without their thresholds; a zone with no row gives an
// empty list.
std::vector<Jeu::BordSortie> Jeu::bordsSortie(int zone) {
    std::vector<BordSortie> v;
    for (const Bord& b : BORDS)
        if (b.zone == zone) v.push_back(BordSortie{b.bord, b.cmp, b.val, b.cible});
    return v;
}

// Tries each door of the zone. Its right and bottom bounds are excluded, so two doors side by side
// do not both match on their common border.
void Jeu::sortiesPortes(int z) {
    for (const Lieu& p : lieux()) {
        if (p.zone != z || p.role != Role::Sortie) continue;
        const int x = joueur->getX(), y = joueur->getY();
        if (x < p.gauche || x >= p.droite || y < p.haut || y >= p.bas) continue;
        // A door that porteOuverte refuses is passed over without any text.
        if (!sortieLibre() || !porteOuverte(joueur, z, p.cible)) continue;
        const int av = joueur->getAvancement();
        // During progress 31 to 34 these two doors answer with a text and move the hero down, away
        // from them.
        if (z == 22 && (p.cible == 90 || p.cible == 91) && av >= 31 && av <= 34) {
            refoule(366, N);
            continue;
        }
        int cible = p.cible;
        // Only the local copy changes, so the table keeps 64. Zone 69 stands in for it during
        // progress 31 to 34, and both lead back to the same spot in zone 21, (1000, 224).
        if (z == 21 && cible == 64 && av >= 31 && av <= 34) cible = 69;
        if (z == 30 && p.gauche == 400 && p.haut == 640 && !joueur->getCoffre(15, 11) &&
            joueur->getPosWagon() == 2)
            joueur->setPosWagon(0);
        // For a door, contenu is the number of the sound to play, 0 for none. Sound 11 also makes
        // the arrival pass S as its direction.
        if (p.contenu && audio) audio->playSound(p.contenu);
        monde->transitFull(cible, p.versX, p.versY, p.contenu == 11 ? S : -1);
    }
}

// The way back out of an interior: below the door that leads in.
bool Jeu::issueMaison(int z, int& cible, int& x, int& y) {
    // The first outdoor door leading to z wins, in table order. A door at (400, 640) gives (408,
    // 672), or (408, 664) for an interior of PRES_DE_LA_PORTE.
    for (const Lieu& p : lieux()) {
        if (p.role != Role::Sortie || p.cible != z || !isDehorsZone(p.zone)) continue;
        int dy = 32;
        for (int n : PRES_DE_LA_PORTE)
            if (n == z) dy = 24;
        cible = p.zone;
        x = p.gauche + 8;
        y = p.haut + dy;
        return true;
    }
    // The three outputs are left untouched here, so the caller must test the result before using
    // them.
    return false;
}

// Scripted moments that can move or hold the hero come first, then the ways out, and the stairs
// last. The room's bounds are read once and serve throughout.
void Jeu::sortiesDedans(int z) {
    const int g = monde->regionValue(0), h = monde->regionValue(1);
    const int d = monde->regionValue(2), b = monde->regionValue(3);
    if (z == 57) {
        // The room's bottom is 480, so this fires from y 453. The push to 449 also keeps testFin
        // from scrolling to the next room in the same call.
        if (g == 960 && b == 480 && joueur->getY() > b - 28 && joueur->getAvancement() <= 4)
            refoule(1015, S);
        if (g == 1600 && h == 2640 && joueur->getX() > g + 64 && joueur->getAvancement() <= 7) {
            // Raising progress to 8 makes the condition false, so the scene is set once.
            joueur->setAvancement(8);
            joueur->setImmo(true);
            joueur->setDirection(W);
            // The walk starts after the head of the list, which is not examined, and stops at the
            // first entry with id 15.
            for (Pnj* p = pnj ? pnj->getSuivant() : nullptr; p; p = p->getSuivant())
                if (p->getId() == 15) {
                    p->setX(1608);
                    p->setY(2745);
                    p->setDirection(E);
                    break;
                }
        }
    }
    if (z == 58) {
        const int hx = joueur->getX(), hy = joueur->getY();
        if (joueur->isTempsVisible() && g == 1920 && h == 1440 && hx >= 2008 && hx <= 2023)
            ecrit(1129);
        // Shown in a strip 16 pixels high, as long as an enemy remains.
        if (nbEnnemis() > 0 && g == 960 && h == 480 && hy >= 592 && hy <= 607) ecrit(1150);
    }
    // Unlike the other refusals here, this one depends on no progress or flag: the right edge of
    // that room turns the hero back whenever he reaches it.
    if (z == 60 && g == 960 && h == 1200 && joueur->getX() > d - 24) refoule(1351, E);
    // The band is five pixels high, from b - 84 to b - 80, both included.
    if (z == 64 && joueur->getAvancement() == 11 && !joueur->hasObjet(11) &&
        joueur->getY() >= b - 84 && joueur->getY() <= b - 80) {
        joueur->setImmo(true);
        joueur->setDirection(S);
        bool deja = false; // the hero may stay in the band for several calls
        for (Pnj* p = pnj ? pnj->getSuivant() : nullptr; p; p = p->getSuivant())
            deja = deja || (p->getId() == 15 && p->getMessage() == 326);
        if (!deja) ajoutePnj(15, 152, 232, 326, S);
        if (pnj && pnj->getSuivant()) pnj->getSuivant()->setDirection(N);
    }
    // Becomes true as soon as the zone has a row, even one for another room. Such a zone does not
    // use the way back through its door: in zone 137, rooms whose top is not 960 keep their bottom
    // edge for the passage between rooms.
    bool listee = false;
    for (const Issue& s : ISSUES) {
        if (s.zone != z) continue;
        listee = true;
        // A bound of -1 accepts any room; each other bound must match exactly.
        if ((s.gauche >= 0 && s.gauche != g) || (s.haut >= 0 && s.haut != h) ||
            (s.bas >= 0 && s.bas != b))
            continue;
        const int hx = joueur->getX(), hy = joueur->getY();
        const bool franchi = s.bord == S   ? hy > b - 28
                             : s.bord == N ? hy < h + 6
                             : s.bord == E ? hx > d - 24
                                           : hx < g + 6;
        // sortieLibre is asked for each row, so a second matching row cannot start another exit
        // after the first.
        if (!franchi || hx < s.xMin || hx > s.xMax || !sortieLibre()) continue;
        // Done before leaving, so that the time display does not follow the hero out of zone 58.
        if (z == 58) joueur->setTempsVisible(false);
        monde->transitFull(s.cible, s.x, s.relatif ? hy + s.y : s.y, -1);
    }
    int cible, ix, iy;
    // The order of these conditions matters: issueMaison fills cible, ix and iy, which have no
    // value before it. Zone 60 has no row and lies below 79, so it gets no way out here.
    if (!listee && z >= 79 && issueMaison(z, cible, ix, iy) && joueur->getY() > b - 28 &&
        sortieLibre())
        monde->transitFull(cible, ix, iy, -1);
    if (z == 154) {
        const int hx = joueur->getX(), hy = joueur->getY();
        // The flag is read but not set here. The waits put the sound and the silence in order
        // before the text is shown.
        if (joueur->getCoffre(15, 28) == 0 && joueur->nbCristaux() > 5 && hy > 240 && hx > 560) {
            if (audio) audio->stopMusic();
            clockDelay(500);
            son(16);
            clockDelay(1500);
            if (audio) {
                audio->stopSound();
                audio->replayMusic();
                audio->playSpecial(9);
            }
            ecrit(923);
        }
        const int v = monde->motifValue(hx, hy + 15);
        // These are the tiles of the zone's upward stairs. While the flag is 1, the hero is moved
        // down off them, and the return keeps prendEscalier from taking the stair all the same.
        if ((v == 2682 || v == 2306) && joueur->getCoffre(15, 28) == 1 && hx < 960) {
            refoule(923, N);
            return;
        }
    }
    if (z == 140) {
        const int hx = joueur->getX(), hy = joueur->getY();
        // Matches exactly when the downward row of zone 140 would be chosen, since the upward tile
        // 2306 is tried first in MARCHES.
        if (monde->motifValue(hx, hy + 15) != 2306 && monde->motifValue(hx, hy + 16) == 2312) {
            // Without this flag the return is needed as well as the push, or the stair would still
            // be taken.
            if (!joueur->getCoffre(15, 26)) {
                refoule(840, S);
                return;
            }
            // Waits until the stair can really be taken, then puts the life of the first entry
            // after the list's head to 0.
            if (sortieLibre() && pnj && pnj->getSuivant()) pnj->getSuivant()->setVie(0);
        }
    }
    // Comes last, so a way out started above blocks the stairs through sortieLibre.
    prendEscalier(z, g, h);
}

// Takes the first row that fits the zone, the tile and the ranges. In zone 46, the hero at (100,
// 200) over tile 2835 at (100, 215) lands at (1380, 184).
void Jeu::prendEscalier(int z, int g, int h) {
    const int x = joueur->getX(), y = joueur->getY();
    // The two samples are one pixel apart and may fall on different tiles; if both are stairs, the
    // order of the rows decides.
    const int haut = monde->motifValue(x, y + 15), bas = monde->motifValue(x, y + 16);
    for (const Marche& m : MARCHES) {
        if (m.zone != z) continue;
        const int v = m.monte ? haut : bas;
        if (v != m.t1 && v != m.t2) continue;
        if (!m.g.contient(g) || !m.h.contient(h) || !m.x.contient(x) || !m.y.contient(y)) continue;
        // Checked before the sound, so a stair that cannot be taken yet stays silent.
        if (!sortieLibre()) return;
        son(m.monte ? 10 : 11);
        if (m.cible)
            monde->transitFull(m.cible, m.ox, m.oy, m.versLeBas ? S : -1);
        else
            monde->transitFull(z, x + m.ox, y + m.oy, -1);
        return;
    }
}
