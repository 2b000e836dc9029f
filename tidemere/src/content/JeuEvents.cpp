// The place events of the game: floor and star switches, house and dungeon
// doors, teleport pads, torches and bombed walls. Their rules are tables;
// where a rule opens something, the places table says where.
#include "Audio.h"
#include "Clock.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"
#include "MondeCorrections.h"

#include <cstdlib>
#include <vector>

namespace {

// Conditions a rule may add to its room.
enum Cond { TOUS, HX_INF, HX_SUP, HY_INF, HY_SUP, PX_INF, PX_SUP, PY_INF, PY_SUP, G_INF };

// One comparison. Left as {} it holds cond TOUS and val 0, and tient then accepts it whatever the
// position, so a rule without extra conditions can leave both of its slots empty.
struct Si {
    Cond cond;
    int val;
};
// One row of the switch and key-door tables, tested by vrai. The room bounds are compared for
// equality with the current region's left and top, not as a range, so each must be the exact edge.
struct Regle {
    int zone;
    int gauche, haut; // the room's bounds; -1 any
    Si si, et;        // both must hold
    int drapeau, kind;
};

// Floor switches: room -> flag (d, i) and passage kind.
const Regle INTERRUPTEURS[] = {
    {46, 2560, -1, {}, {}, 1, 0},
    {46, 2880, -1, {}, {}, 2, 0},
    {46, 4800, 480, {}, {}, 3, 1},
    {46, 4800, 240, {}, {}, 4, 1},
    {46, 320, 480, {HY_INF, 592}, {}, 5, 0},
    {46, 320, 480, {HY_SUP, 591}, {}, 6, 0},
    {46, 960, 480, {}, {}, 7, 0},
    {46, 960, 0, {}, {}, 8, 0},
    {46, 1600, 240, {HY_INF, 480}, {}, 9, 1},
    {46, 1600, 240, {HY_SUP, 479}, {}, 10, 0},
    {46, 1920, -1, {}, {}, 11, 1},
    {47, 3840, -1, {}, {}, 6, 1},
    {47, 4160, -1, {}, {}, 7, 0},
    {47, 4480, -1, {}, {}, 8, 1},
    {47, 5120, -1, {}, {}, 9, 1},
    {48, 2880, 0, {}, {}, 20, 0},
    {48, 640, -1, {}, {}, 21, 1},
    {48, 960, 0, {}, {}, 22, 0},
    {48, 960, 720, {}, {}, 23, 0},
    {48, 1280, -1, {}, {}, 24, 0},
    {48, 1600, -1, {}, {}, 25, 0},
    {48, 2240, -1, {}, {}, 26, 0},
    {48, 2880, 240, {HY_INF, 480}, {}, 27, 1},
    // x 3200 itself counts right of the line, so a press always sets a flag.
    {48, 2880, 240, {HX_INF, 3200}, {HY_SUP, 720}, 28, 1},
    {48, 2880, 240, {HX_SUP, 3199}, {HY_SUP, 720}, 29, 0},
    {48, 2880, 240, {HX_SUP, 3520}, {}, 30, 1},
    {49, 320, -1, {}, {}, 9, 0},
    {49, 960, -1, {HY_SUP, 719}, {}, 10, 1},
    {49, 1280, -1, {}, {}, 13, 1},
    {49, 960, -1, {HY_INF, 720}, {}, 14, 0},
    {49, 2240, 720, {}, {}, 15, 0},
    {49, 2240, 1200, {}, {}, 16, 1},
    {49, 2560, -1, {}, {}, 17, 1},
    {49, 3520, -1, {}, {}, 18, 0},
    {50, 640, -1, {}, {}, 13, 1},
    {50, 1920, -1, {}, {}, 14, 0},
    {50, 2240, -1, {}, {}, 15, 1},
    {50, 2560, 1200, {}, {}, 16, 1},
    {50, 2560, 480, {}, {}, 17, 0},
    {50, 2880, 960, {}, {}, 18, 0},
    {50, 2880, 1200, {}, {}, 19, 0},
    {50, 3840, 1200, {}, {}, 20, 0},
    {50, 3840, 480, {}, {}, 21, 1},
    {50, 3840, 1440, {}, {}, 22, 0},
    {50, 4480, -1, {}, {}, 23, 0},
    {51, 320, -1, {}, {}, 8, 1},
    {51, 960, -1, {}, {}, 9, 0},
    {51, 1280, -1, {}, {}, 10, 1},
    {51, 1600, -1, {}, {}, 11, 0},
    {51, 1920, 720, {}, {}, 12, 0},
    {51, 1920, 1200, {}, {}, 13, 0},
    {51, 2240, -1, {}, {}, 14, 1},
    {51, 3200, 720, {PY_INF, 864}, {}, 15, 1},
    {51, 3200, 720, {PY_SUP, 863}, {}, 16, 0}, // y 864 itself below the line
    {51, 3520, -1, {}, {}, 17, 0},
    {51, 3840, -1, {}, {}, 18, 0},
    {51, 4160, -1, {}, {}, 19, 0},
    {51, 4480, 0, {}, {}, 20, 0},
    {51, 4480, 720, {}, {}, 21, 0},
    {51, 4800, -1, {}, {}, 22, 1},
    {52, 320, -1, {}, {}, 9, 1},
    {52, 640, -1, {}, {}, 10, 0},
    {52, 960, 960, {}, {}, 11, 1},
    {52, 960, 480, {}, {}, 12, 0},
    {52, 1600, -1, {}, {}, 13, 1},
    {52, 2240, -1, {}, {}, 14, 1},
    {52, 1920, -1, {}, {}, 15, 0},
    {52, 2560, -1, {}, {}, 17, 0},
    {52, 3200, -1, {}, {}, 18, 1},
    {53, 0, -1, {}, {}, 9, 0},
    {53, 320, 0, {}, {}, 10, 0},
    {53, 320, 240, {PX_INF, 640}, {}, 11, 0},
    {53, 320, 240, {PX_SUP, 639}, {}, 12, 1},
    {53, 960, 240, {}, {}, 13, 0},
    {53, 960, 1440, {}, {}, 14, 0},
    {53, 1280, 0, {}, {}, 15, 1},
    {53, 1280, 960, {}, {}, 16, 0},
    {53, 1600, 1200, {PX_INF, 1920}, {}, 17, 0},
    {53, 1600, 1200, {PX_SUP, 1919}, {}, 19, 0},
    {53, 1920, 720, {}, {}, 18, 0},
    {53, 2880, -1, {}, {}, 20, 1},
    {54, 320, -1, {}, {}, 19, 0},
    {54, 960, -1, {}, {}, 20, 0},
    {54, 1600, 0, {}, {}, 22, 1},
    {54, 1920, -1, {}, {}, 36, 1},
    {54, 1600, 720, {}, {}, 37, 0},
    {54, 1600, 240, {}, {}, 38, 0},
    {54, 2240, -1, {}, {}, 39, 1},
    {54, 2560, -1, {}, {}, 40, 0},
    {54, 2880, -1, {}, {}, 43, 1},
    {54, 3520, 480, {}, {}, 46, 1},
    {54, 3520, 960, {}, {}, 48, 0},
    {54, 3520, 1200, {}, {}, 49, 1},
    {54, 3840, -1, {}, {}, 50, 0},
    {55, 0, 2160, {}, {}, 9, 1},
    {55, -1, 0, {}, {}, 10, 0},
    {55, 640, -1, {}, {}, 14, 1},
    {55, 1280, -1, {}, {}, 17, 1},
    {55, -1, 480, {}, {}, 21, 0},
    {55, 1920, 2160, {}, {}, 22, 1},
    {56, -1, 240, {}, {}, 7, 1},
    {56, -1, 480, {}, {}, 9, 0},
    {56, -1, 0, {}, {}, 10, 1},
    {58, 0, -1, {}, {}, 11, 1},
    {58, 1920, -1, {}, {}, 12, 0},
    {59, 0, -1, {}, {}, 5, 0},
    {59, 320, 0, {}, {}, 6, 1},
    {59, 320, 240, {}, {}, 7, 0},
    {59, 640, 720, {}, {}, 9, 1},
    {59, 960, 0, {}, {}, 10, 0},
    {59, 960, 240, {}, {}, 11, 0},
    {59, 1280, -1, {}, {}, 12, 1},
    {60, 0, -1, {}, {}, 3, 0},
    {60, 320, 960, {}, {}, 4, 0},
    {60, 320, 240, {}, {}, 5, 1},
    {60, 320, 1680, {}, {}, 6, 0},
    {60, 1920, 960, {}, {}, 7, 0},
    {60, 1920, 1440, {}, {}, 8, 0},
    {60, 640, 720, {}, {}, 16, 0},
    {63, -1, -1, {}, {}, 6, 1},
    {67, -1, -1, {}, {}, 10, 1},
    {68, -1, -1, {}, {}, 11, 0},
};

// Small-key doors: the room a door is opened from -> its flag.
struct RegleCle {
    char mur; // 'H' a door in a horizontal wall, 'V' in a vertical wall
    Regle r;
};
// The wall letter separates doors that share a room: in zone 46, room 1280 gives flag 12 for 'H'
// and flag 13 for 'V'. Where one room has two doors of the same letter, the hero's position
// decides: in zone 54, room 2880, an 'H' door gives flag 7 at x 3199 and flag 8 at x 3200.
const RegleCle CLES[] = {
    {'H', {46, 1280, -1, {}, {}, 12, 0}},     {'H', {46, 1920, -1, {}, {}, 14, 0}},
    {'V', {46, 1280, -1, {}, {}, 13, 1}},     {'V', {46, 3200, -1, {}, {}, 15, 1}},
    {'V', {46, 4480, -1, {}, {}, 16, 1}},     {'H', {47, 2240, -1, {}, {}, 1, 0}},
    {'H', {47, 2880, -1, {}, {}, 2, 0}},      {'H', {47, 3200, -1, {}, {}, 3, 0}},
    {'H', {47, 5120, -1, {}, {}, 5, 0}},      {'H', {47, 1920, -1, {}, {}, 17, 0}},
    {'V', {47, 4160, -1, {}, {}, 4, 1}},      {'H', {48, 1600, -1, {}, {}, 3, 0}},
    {'H', {48, 2560, -1, {}, {}, 4, 0}},      {'H', {48, 3520, -1, {}, {}, 5, 0}},
    {'V', {48, -1, -1, {HX_INF, 1120}, {}, 1, 1}},   {'V', {48, 960, -1, {HX_SUP, 1119}, {}, 2, 1}},
    {'V', {48, 3840, -1, {}, {}, 6, 1}},      {'H', {49, -1, -1, {G_INF, 641}, {}, 5, 0}},
    {'H', {49, 960, -1, {}, {}, 6, 0}},       {'H', {49, 1920, -1, {}, {}, 8, 0}},
    {'V', {49, -1, -1, {}, {}, 7, 1}},        {'H', {50, 640, -1, {}, {}, 1, 0}},
    {'H', {50, 2560, -1, {}, {}, 4, 0}},      {'V', {50, -1, 480, {}, {}, 2, 1}},
    {'V', {50, -1, 1200, {}, {}, 3, 1}},      {'H', {51, 1280, -1, {}, {}, 1, 0}},
    {'H', {51, 1600, -1, {}, {}, 2, 0}},      {'V', {51, -1, -1, {}, {}, 3, 1}},
    {'V', {52, -1, 720, {}, {}, 1, 1}},       {'V', {52, -1, 960, {HX_INF, 2080}, {}, 2, 1}},
    {'V', {52, -1, 960, {HX_SUP, 2079}, {}, 3, 1}},  {'V', {52, -1, 0, {}, {}, 4, 1}},
    {'H', {53, -1, -1, {}, {}, 4, 0}},        {'V', {53, -1, 720, {}, {}, 1, 1}},
    {'V', {53, 1600, -1, {}, {}, 2, 1}},      {'V', {53, 2240, -1, {}, {}, 3, 1}},
    {'H', {54, 2240, -1, {}, {}, 4, 0}},      {'H', {54, 2560, -1, {}, {}, 5, 0}},
    {'H', {54, 2880, -1, {HX_INF, 3200}, {}, 7, 0}}, {'H', {54, 2880, -1, {HX_SUP, 3199}, {}, 8, 0}},
    {'V', {54, 320, -1, {}, {}, 1, 1}},       {'V', {54, 640, 720, {}, {}, 2, 1}},
    {'V', {54, 640, 0, {}, {}, 3, 1}},        {'V', {54, 2880, -1, {HX_INF, 3200}, {}, 6, 1}},
    {'V', {54, 2880, -1, {HX_SUP, 3199}, {}, 9, 1}}, {'H', {55, -1, -1, {}, {}, 5, 0}},
    {'V', {55, -1, 1680, {}, {}, 6, 1}},      {'V', {55, -1, 2400, {}, {}, 7, 1}},
    {'V', {55, -1, 1200, {}, {}, 8, 1}},      {'H', {56, -1, 240, {}, {}, 1, 0}},
    {'H', {56, -1, 480, {}, {}, 2, 0}},       {'V', {56, -1, -1, {}, {}, 3, 1}},
    {'H', {57, -1, -1, {}, {}, 4, 0}},        {'H', {58, -1, -1, {}, {}, 7, 0}},
    {'V', {58, 640, -1, {}, {}, 6, 1}},       {'V', {58, 1280, -1, {}, {}, 8, 1}},
    {'V', {58, 1600, -1, {}, {}, 9, 1}},      {'V', {58, 1920, -1, {}, {}, 10, 1}},
    {'H', {59, 1600, -1, {}, {}, 3, 0}},      {'H', {59, 3840, -1, {}, {}, 4, 0}},
    {'V', {60, -1, -1, {}, {}, 2, 1}},
};

// Comparisons are strict, so paired rows use limits one apart to leave neither gap nor overlap.
// With HY_INF 592 and HY_SUP 591, a hero at y 591 takes the first row and one at y 592 the second.
bool tient(const Si& s, int g, int hx, int hy, int px, int py) {
    switch (s.cond) {
    case HX_INF:
        return hx < s.val;
    case HX_SUP:
        return hx > s.val;
    case HY_INF:
        return hy < s.val;
    case HY_SUP:
        return hy > s.val;
    case PX_INF:
        return px < s.val;
    case PX_SUP:
        return px > s.val;
    case PY_INF:
        return py < s.val;
    case PY_SUP:
        return py > s.val;
    // Tests the room's left edge instead of a position, which lets one row serve several rooms:
    // G_INF 641 accepts rooms starting at 0, 320 or 640.
    case G_INF:
        return g < s.val;
    default:
        return true;
    }
}

// Tells whether a row applies now. Here g and h are the room's left and top, hx and hy the hero's
// position, and px and py the point the caller is testing, a switch or a door. A negative bound in
// the row skips that comparison; bound 0 is a real edge.
bool vrai(const Regle& r, int zone, int g, int h, int hx, int hy, int px, int py) {
    if (r.zone != zone || (r.gauche >= 0 && r.gauche != g) || (r.haut >= 0 && r.haut != h))
        return false;
    return tient(r.si, g, hx, hy, px, py) && tient(r.et, g, hx, hy, px, py);
}

// House doors: the tile touched, its other half, what they become.
struct PorteMaison {
    // The left half is the reference: whichever half is touched, ouvrePorteMaison first works out
    // the left column and places the opened tiles from there.
    int gauche, droite;
    int ouvre; // first tile of the opened form
    bool bloc; // a 2 by 2 block whose top-left is one row above the left half
    bool meme; // both halves take the same tile
};
// No tile appears in two rows, so the search can stop at its first match and the row order is
// free.
const PorteMaison MAISONS[] = {
    {610, 611, 602, false, false},   {705, 706, 711, false, false},
    {1054, 1055, 1066, false, true}, {1818, 1819, 1817, false, true},
    {4220, 4221, 4225, true, false}, {4328, 4329, 4333, true, false},
    {4585, 4586, 4590, true, false},
};

// Pads that send the hero by circle wipe: zone, room left required (-1 any,
// -2 any but that one), top required, target zone (0 the same), relative move.
struct Pad {
    int zone, gauche, haut, cible;
    bool relatif;
    int x, y;
};
// In the left column an exclusion is the negated edge: -3840 means any room but the one at 3840.
// In the top column -2 means any top but 0. The two rows of zone 46 are thus exclusive, and their
// moves, 1600, -192 and -1600, 192, cancel each other out.
const Pad PADS[] = {
    {46, 3840, -1, 0, true, 1600, -192},  {46, -3840, -1, 0, true, -1600, 192},
    {48, -1, -1, 0, true, -4480, -128},   {53, -1, 0, 0, true, 0, 1248},
    {53, -1, -2, 0, true, 0, -1248},      {55, -1, -1, 0, false, 1112, 2840},
    {60, -1, -1, 111, false, 152, 152},   {111, -1, -1, 60, false, 1112, 2312},
    {114, -1, -1, 60, false, 1112, 2312}, {124, -1, -1, 60, false, 1112, 2312},
};

const int EAUX[] = {28, 463, 466, 1144, 1183, 1186};

// Kind-4 cracked walls: tile, column offset, row offset, -1 column when
// looked up by its right neighbour.
struct Fissure {
    // The offsets lead from the blasted cell to the cell handed to passage. With parVoisin set, dc
    // is ignored and exploseMur finds the column by looking at the neighbouring tile.
    int tuile, dc, dr;
    bool parVoisin;
};
// Different tiles of one wall must lead to the same cell. Tile 2324 at column 10, row 5 gives
// column 10, row 4; its right-hand partner 2325 at column 11, row 5 gives that same cell.
const Fissure FISSURES4[] = {
    {2324, 0, -1, false}, {3325, 0, -1, false}, {2325, -1, -1, false}, {3326, -1, -1, false},
    {2326, 0, 2, false},  {3333, 0, 2, false},  {4735, 0, 2, false},   {6224, 0, 2, false},
    {2327, -1, 2, false}, {3334, -1, 2, false}, {4736, -1, 2, false},  {6225, -1, 2, false},
    {3739, 0, -1, true},  {5187, 0, -1, true},  {5836, 0, -1, true},   {3740, 0, 2, true},
    {5188, 0, 2, true},   {5837, 0, 2, true},
};
const Fissure FISSURES3[] = {{3716, -1, -1, false}, {3717, 2, -1, false},  {5135, -1, -1, false},
                             {5136, 2, -1, false},  {6480, -1, -1, false}, {6481, 2, -1, false}};

// A flag a wall sets, by zone and room: (g, i), with an optional range of the
// point's x (x0..x1) and y below yMax / above yMin.
struct MurDrapeau {
    // All bounds are inclusive, and yMax comes before yMin in a row. A haut of -1 accepts any room
    // top. The pair g, i is what setCoffre receives.
    int zone, famille;
    int gaucheMin, gaucheMax, haut;
    int x0, x1, yMax, yMin;
    int g, i;
};
// Stands for an open side of a range: 1048576 lies far beyond the coordinates in these tables, so
// -L and L exclude nothing.
const int L = 1 << 20;
// A room left on the line between two rules takes the upper one, so a blast
// always sets a flag.
const MurDrapeau MURS[] = {
    {48, 4, -L, L, -1, -L, L, L, -L, 2, 7},        {50, 4, -L, 3839, -1, -L, L, L, -L, 4, 11},
    {50, 4, 3840, L, -1, -L, L, L, -L, 4, 12},     {51, 4, -L, L, -1, -L, L, L, -L, 5, 23},
    {55, 4, -L, L, -1, -L, L, L, -L, 9, 60},       {69, 4, -L, L, -1, -L, L, L, -L, 15, 12},
    {155, 4, -L, L, 480, -L, L, L, -L, 15, 31},    {155, 4, -L, L, 960, -L, L, L, -L, 15, 32},
    {50, 3, -L, 2879, -1, -L, L, L, -L, 4, 5},     {50, 3, 2880, L, -1, -L, L, L, -L, 4, 10},
    {51, 3, -L, L, -1, -L, L, L, -L, 5, 26},       {58, 3, 320, 320, -1, -L, L, L, -L, 12, 14},
    {58, 3, 1600, 1600, -1, -L, L, L, -L, 12, 15}, {50, 8, 0, 0, -1, -L, L, L, -L, 4, 28},
    {50, 8, 320, 320, -1, -L, 415, L, -L, 4, 29},  {50, 8, 320, 320, -1, 448, 479, L, -L, 4, 30},
    {50, 8, 320, 320, -1, 528, 559, L, -L, 4, 31}, {50, 8, 320, 320, -1, 560, L, L, -L, 4, 32},
    {50, 8, 960, 960, -1, -L, 1055, L, -L, 4, 33}, {50, 8, 960, 960, -1, 1104, 1135, L, -L, 4, 34},
    {50, 8, 960, 960, -1, -L, L, 815, -L, 4, 35},  {50, 8, 960, 960, -1, 1184, 1215, L, 848, 4, 36},
    {50, 8, 4160, 4160, -1, -L, L, L, -L, 4, 37},  {53, 8, -L, L, -1, -L, L, L, -L, 7, 22},
};

// Zones whose torches each keep a puzzle flag.
bool torchePuzzle(int zone) {
    // allumeTorche sets a flag in these four zones, but etteintTorche clears one only in zone 55.
    // In the other three, a torch once lit stays recorded after it goes out.
    return zone == 48 || zone == 49 || zone == 54 || zone == 55;
}

// The integer part of rand() / 2^31 * n, kept below n: in single precision
// the product can round up to n itself.
int hasard(int n) {
    // A draw of 1073741824 with n at 6 gives 0.5 * 6, so 3. The argument must be at least 1, since
    // 0 would return -1.
    int k = static_cast<int>(static_cast<float>(std::rand()) / 2147483648.0f * n);
    return k < n ? k : n - 1;
}

} // namespace

// A zone's switches with a room effect of their own, in table order.
static std::vector<const Lieu*> speciaux(int zone) {
    // Keeps the pointers that lieuxDe yields and copies no place. The trick room compares
    // positions in this list with each other, so the order must not change between calls.
    std::vector<const Lieu*> v;
    for (const Lieu* l : lieuxDe(zone))
        if (l->role == Role::Interrupteur && l->kind != 0) v.push_back(l);
    return v;
}

// The top-left cell of a block of one tile: left along its row, then up.
static void coinBloc(Monde* m, int& c, int& r, int tuile) {
    // Moves the caller's c and r in place. For a block over columns 10 to 11 and rows 5 to 6, a
    // start at 11, 6 ends at 10, 5. Two touching blocks of the same tile would count as one.
    while (m->motifValue((c - 1) * 16, r * 16) == tuile)
        c--;
    while (m->motifValue(c * 16, (r - 1) * 16) == tuile)
        r--;
}

// Reacts only to tile 1004 and turns it into 1005, so a second call on a pressed switch does
// nothing until some room raises it again. The rule table is applied first, then the rooms with an
// effect of their own.
void Jeu::testInterrupteur(int x, int y) {
    if (monde->motifValue(x, y) != 1004) return;
    // Must come before the room effects: the statue and trick rooms count switches showing 1005,
    // and the one just pressed has to be among them.
    monde->setValeur(x, y, 1005, -1, 0, 0);
    const int g = monde->regionValue(0), h = monde->regionValue(1);
    const int hx = joueur->getX(), hy = joueur->getY(), d = zone - 46;
    bool listee = false;
    for (const Regle& r : INTERRUPTEURS)
        listee = listee || r.zone == zone;
    // Rooms with an effect of their own do without the door sound.
    const bool propre = (zone == 46 && (g == 0 || g == 5440)) ||
                        (zone == 48 && g == 1920 && h == 480) || (zone == 50 && g == 1280) ||
                        (zone == 51 && g == 3680 && h == 240) || (zone == 56 && h == 1440);
    // listee looks at the zone alone, so the sound plays even in a room that has no row, provided
    // the zone has one somewhere.
    if (listee && !propre) son(20);
    // Zones 46 to 60 own flag groups 0 to 14, and all others share group 15: zone 48 writes to
    // group 2, zone 63 to group 15.
    const int groupe = zone >= 46 && zone <= 60 ? d : 15;
    // There is no stop at the first match; each row that holds opens its passage and sets its
    // flag.
    for (const Regle& r : INTERRUPTEURS) {
        if (!vrai(r, zone, g, h, hx, hy, x, y)) continue;
        // A switch door is preferred over a plain passage with the same flag. If neither exists
        // nothing opens, yet the flag is still set.
        const Lieu* p = lieuParDrapeau(zone, Role::PorteInter, groupe, r.drapeau);
        if (!p) p = lieuParDrapeau(zone, Role::Passage, groupe, r.drapeau);
        if (p) monde->passage(p->x, p->y, r.kind);
        joueur->setCoffre(groupe, r.drapeau, 1);
        // A liftable this switch marks shows it pressed once lifted.
        const Lieu* m = lieuParDrapeau(zone, Role::Marque, groupe, r.drapeau);
        if (m) monde->setContenu(m->x, m->y, 51);
        // Flag 22 also puts tile 1001, the one allumeTorche leaves behind, at two points given in
        // pixels: columns 68 and 71 of row 17.
        if (zone == 48 && r.drapeau == 22) {
            monde->setValeur(1088, 272, 1001, 1);
            monde->setValeur(1136, 272, 1001, 1);
        }
    }
    // Rooms of their own.
    if (zone == 46 && g == 0) {
        const int cases[3][2] = {{64, 512}, {240, 512}, {240, 672}};
        const int k = hasard(3);
        monde->setValeur(cases[k][0], cases[k][1], 30, 1);
        son(35);
    }
    if (zone == 46 && g == 5440) {
        // The draw runs from 0 to 5, giving x from 5472 to 5712 in steps of three tiles.
        monde->setValeur(5472 + 48 * hasard(6), 112, 30, 1);
        son(35);
    }
    if (zone == 48 && g == 1920 && h == 480) {
        // The statue room: both lower switches (those that start pressed)
        // down raise the upper ones again.
        const std::vector<const Lieu*> sw = speciaux(48);
        bool bas = true;
        for (const Lieu* l : sw)
            if (l->depart == Depart::Ouvert)
                bas = bas && monde->motifValue(l->x * 16, l->y * 16) == 1005;
        for (const Lieu* l : sw)
            if (bas && l->depart == Depart::Ferme)
                monde->setValeur(l->x * 16, l->y * 16, 1004, 999);
        // The side of the pressed switch chooses which enemy acts. It is found by its exact
        // position, so one that has moved even a pixel is not matched.
        const int ex = x < 2064 ? 1984 : 2160;
        // The walk starts after the head of the list, so the head itself is not examined, and an
        // empty list ends at once. The other enemy loops here do the same.
        for (Ennemi* e = ennemi ? ennemi->getSuivant() : nullptr; e; e = e->getSuivant())
            if (e->getEnnId() == 96 && e->getX() == ex && e->getY() == 624) {
                e->snipeImp();
                break;
            }
    }
    if (zone == 50 && g == 1280) {
        son(9);
        // Flag 6 of group 4, the group of zone 50, decides which tile appears at this spot. Flag
        // 24 is set in both cases.
        if (joueur->getCoffre(4, 6))
            monde->setValeur(1344, 784, 304, -1, 1, 0);
        else
            monde->setValeur(1344, 784, 303, -1, 1, 945);
        joueur->setCoffre(4, 24, 1);
    }
    if (zone == 51 && g == 3680 && h == 240) {
        // The trick room's four switches, numbered in table order.
        const std::vector<const Lieu*> sw = speciaux(51);
        // Requiring exactly four switches also keeps the index drawn below within the list.
        bool tous = sw.size() == 4;
        int presse = 0;
        for (int k = 0; k < int(sw.size()); k++) {
            tous = tous && monde->motifValue(sw[k]->x * 16, sw[k]->y * 16) == 1005;
            if (sw[k]->x == x / 16 && sw[k]->y == y / 16) presse = k;
        }
        if (tous) {
            // Draws one of the three other switches and steps over the one just pressed. With
            // presse at 1, draws 0, 1 and 2 become 0, 2 and 3, so the switch underfoot stays down.
            int r = std::rand() % 3;
            if (r >= presse) r++;
            monde->setValeur(sw[r]->x * 16, sw[r]->y * 16, 1004, 999);
        }
        // Picks which living enemy of id 96 acts: a draw of 2 means the third one met. The
        // decrement comes last in the condition so that others do not use up the count. If fewer
        // are alive than the draw needs, none acts.
        int q = std::rand() % 4;
        for (Ennemi* e = ennemi ? ennemi->getSuivant() : nullptr; e; e = e->getSuivant())
            if (e->getEnnId() == 96 && e->getVie() > 0 && q-- == 0) {
                e->snipe();
                break;
            }
    }
    if (zone == 56 && h == 1440) {
        son(28);
        joueur->setCoffre(10, 12, 1);
        // No break here, so every enemy of id 119 after the head is handled, unlike the loops
        // above that stop at one.
        for (Ennemi* e = ennemi ? ennemi->getSuivant() : nullptr; e; e = e->getSuivant())
            if (e->getEnnId() == 119) {
                e->revie();
                e->replace();
                monde->passage(e->getX(), e->getY(), 9);
            }
    }
    // This zone has no row in the switch table, so the door sound was skipped and this one plays
    // alone.
    if (zone == 119) {
        son(31);
        monde->animCafe();
    }
}

// The tiles changed are at fixed places for each zone, not at the point tested. Outside zones 51
// and 55 a star switch only makes its sound and stays as it is.
void Jeu::testInterrupteurEtoile(int x, int y) {
    if (monde->motifValue(x, y) != 5154) return;
    son(28);
    if (zone == 51) {
        monde->setValeur(2080, 352, 5153, 0);
        joueur->setCoffre(5, 7, 1);
        etagesEtoile(*monde);
    } else if (zone == 55) {
        monde->setValeur(1104, 672, 5153, 0);
        monde->setValeur(1120, 672, 5153, 0);
        monde->passage(68, 43, 9);
        testAnim();
    }
}

// The two guards come before any tile is read, so they hold for every door of their zone: zone 57
// needs a key in slot 3 of group 11, and zone 155 needs progress of at least 23.
void Jeu::ouvrePorteMaison(int x, int y) {
    if (zone == 57 && joueur->getCle(11, 3) == 0) return;
    if (zone == 155 && joueur->getAvancement() <= 22) return;
    const int v = monde->motifValue(x, y);
    const int c = x / 16, r = y / 16;
    for (const PorteMaison& p : MAISONS) {
        if (v != p.gauche && v != p.droite) continue;
        son(20);
        // Touching the right half steps back one column, so both halves open the same door.
        const int g = v == p.gauche ? c : c - 1;
        if (p.bloc) {
            // Fills the block row by row. Tile 4220 at column 10, row 5 puts 4225 and 4226 on row
            // 4, then 4227 and 4228 on row 5.
            for (int k = 0; k < 4; k++)
                monde->setMap(g + k % 2, r - 1 + k / 2, p.ouvre + k);
        } else {
            monde->setMap(g, r, p.ouvre);
            monde->setMap(g + 1, r, p.meme ? p.ouvre : p.ouvre + 1);
        }
        return;
    }
    if (v == 4769) {
        son(20);
        monde->setValeur(x, y, 4680, 0);
        // Progress only moves forward: the test keeps a later stage from being pulled back to 24.
        // The other progress changes here are guarded the same way.
        if (joueur->getAvancement() <= 23) joueur->setAvancement(24);
    } else if (v == 6249 && zone == 57) {
        son(20);
        const int g = monde->regionValue(0);
        if (g == 0) joueur->setCoffre(11, 5, 1);
        if (g == 960) joueur->setCoffre(11, 6, 1);
        // The guard at the top has already refused a count of zero, so a positive count cannot
        // drop below zero here.
        joueur->setCle(11, 3, joueur->getCle(11, 3) - 1);
        monde->setValeur(x, y, 6137, 0);
    }
}

// Handles the boss door first, then small-key doors. The tile is read once, at an offset from the
// point given, and that value serves for all the comparisons that follow.
void Jeu::ouvrePorteDonjon(int x, int y) {
    if (!isDonjon()) return;
    const int v = monde->motifValue(x + 7, y + 8);
    const int c = (x + 7) / 16, r = (y + 8) / 16, d = zone - 46;
    const int g = monde->regionValue(0), h = monde->regionValue(1);
    const int hx = joueur->getX(), hy = joueur->getY();
    int n = 0;
    // The call supplies the row count through n, so it has to run before the loops.
    const Monde::Serrure* s = Monde::serrures(n);
    for (int k = 0; k < n; k++)
        if ((v == s[k].boss[0] || v == s[k].boss[1]) && joueur->getCle(d, 2) > 0) {
            joueur->setCoffre(d, 0, 1);
            son(20);
            // The second boss tile is the right half, hence the step back one column. Unlike a
            // small key, the boss key is not taken away.
            monde->passage(v == s[k].boss[1] ? c - 1 : c, r - 1, 0);
        }
    // Small keys: a door in a horizontal wall, then one in a vertical wall.
    for (int mur = 0; mur < 2; mur++)
        for (int k = 0; k < n; k++) {
            // A door in a horizontal wall is known by four tiles, where t % 2 gives the column and
            // t < 2 the first pair; one in a vertical wall is known by two.
            const int nb = mur == 0 ? 4 : 2;
            int t = -1;
            for (int q = 0; q < nb; q++)
                if (v != 0 && v == (mur == 0 ? s[k].cleH[q] : s[k].cleV[q])) t = q;
            if (t < 0 || joueur->getCle(d, 3) <= 0) continue;
            for (const RegleCle& rc : CLES)
                if (rc.mur == (mur == 0 ? 'H' : 'V') && vrai(rc.r, zone, g, h, hx, hy, x, y))
                    joueur->setCoffre(d, rc.r.drapeau, 1);
            son(20);
            if (mur == 0)
                monde->passage(t % 2 == 0 ? c : c - 1, t < 2 ? r - 1 : (y + 18) / 16 + 2, 0);
            else
                monde->passage(t == 0 ? (x + 17) / 16 + 2 : c - 1, r - 1, 1);
            // One key goes per door opened. The count was checked above zero just before, so it
            // cannot turn negative.
            joueur->setCle(d, 3, joueur->getCle(d, 3) - 1);
        }
}

// Pads found in the table move the hero with transitFull, by the first row that fits. Zones 64, 69
// and 70 have no row there and travel with transitTemps instead, so a pad does not trigger both.
void Jeu::testTeleporteur(int x, int y) {
    if (monde->motifValue(x, y) != 3417) return;
    son(5);
    const int g = monde->regionValue(0), h = monde->regionValue(1);
    const int hx = joueur->getX(), hy = joueur->getY();
    for (const Pad& p : PADS) {
        if (p.zone != zone) continue;
        if (p.gauche >= 0 ? g != p.gauche : (p.gauche < -1 && g == -p.gauche)) continue;
        if (p.haut >= 0 ? h != p.haut : (p.haut == -2 && h == 0)) continue;
        const int cible = p.cible ? p.cible : zone;
        // A relative row is added to the hero's own position, not the pad's, so the hero keeps the
        // same offset from the arrival pad.
        monde->transitFull(cible, p.relatif ? hx + p.x : p.x, p.relatif ? hy + p.y : p.y, -1);
        break;
    }
    if (zone == 64 || zone == 69 || zone == 70) {
        clockDelay(1500);
        // Zone 70 leads to 69; both 64 and 69 lead to 70.
        monde->transitTemps(zone == 70 ? 69 : 70, x, y + 4, 1);
        if (zone == 64 && joueur->getAvancement() <= 21) {
            joueur->setLapin(true);
            joueur->setAvancement(22);
        }
        if (zone == 69 && joueur->hasObjet(13)) ecrit(348);
        if (zone == 70 && joueur->getAvancement() <= 30) joueur->setAvancement(31);
    }
    testAnim();
}

// Returns 1 when the flame changed something and 0 otherwise. A torch that holds any content is
// left unlit.
int Jeu::allumeTorche(int x, int y) {
    const int v = monde->motifValue(x, y);
    if (v == 1000 && monde->contenuValue(x, y) == 0) {
        monde->setValeur(x, y, 1001, 1);
        const Lieu* t = torchePuzzle(zone) ? lieuEn(zone, Role::Torche, x / 16, y / 16) : nullptr;
        // A negative groupe marks a torch without a flag; the lookup may also find no place at
        // all.
        if (t && t->groupe >= 0) joueur->setCoffre(t->groupe, t->indice, 1);
        testAnim();
        return 1;
    }
    if (v == 5629) {
        if (zone == 54) joueur->setCoffre(8, 54, 1);
        int c = x / 16, r = y / 16;
        // The flame may hit any tile of the block, but passage needs its top-left cell.
        coinBloc(monde, c, r, 5629);
        monde->passage(c, r, 8);
        son(9);
        return 1;
    }
    return 0;
}

// Returns 1 only for a torch put out. Changing water or one of the tiles further down still
// returns 0, so the result does not tell whether the map changed.
int Jeu::etteintTorche(int x, int y) {
    const int v = monde->motifValue(x, y);
    if (v == 1001) {
        monde->setValeur(x, y, 1000, -1, 1, 40);
        const Lieu* t = zone == 55 ? lieuEn(zone, Role::Torche, x / 16, y / 16) : nullptr;
        if (t && t->groupe >= 0) joueur->setCoffre(t->groupe, t->indice, 0);
        testAnim();
        return 1;
    }
    bool eau = (v >= 1943 && v <= 1955) || (v >= 3529 && v <= 3541);
    for (int e : EAUX)
        eau = eau || v == e;
    if (eau) {
        // Keeps changed tiles away from the room's edges. In a room starting at x 1920 the first
        // accepted x is 1952, and on the far side x must stay more than 20 below the limit.
        if (x > monde->regionValue(0) + 31 && y > monde->regionValue(1) + 31 &&
            x < monde->regionValue(2) - 20 && y < monde->regionValue(3) - 20)
            monde->setValeur(x, y, 27, 13);
        return 0;
    }
    const int c = x / 16, r = y / 16;
    if (v == 540 || v == 1207) {
        monde->setValeur(x, y, 980, 13);
        // Wall positions are counted in half cells: column 10 becomes 20 here for the left half,
        // and 21 in the branch below for the right half.
        monde->setMurs(2 * c, 2 * r, 2);
    } else if (v == 543 || v == 1210) {
        monde->setValeur(x, y, 981, 13);
        monde->setMurs(2 * c + 1, 2 * r, 2);
    }
    return 0;
}

// Tries loose debris, then the walls named in the switch, then the cracked walls of the tables.
// Returns 1 if something gave way and 0 if the tile is none of these. X and Y are the cell's
// corner: x 167 gives 160.
int Jeu::exploseMur(int x, int y) {
    const int v = monde->motifValue(x, y);
    const int c = x / 16, r = y / 16, X = c * 16, Y = r * 16;
    const int g = monde->regionValue(0), h = monde->regionValue(1);
    const int debris[3][2] = {{4360, 44}, {4658, 404}, {4659, 41}};
    for (const auto& dd : debris)
        if (v == dd[0]) {
            monde->setValeur(X, Y, dd[1], -1, 0, 0);
            ajouteProjectile(26, S, X, Y, 0);
            return 1;
        }
    bool dehors = true;
    switch (v) {
    case 532:
        monde->passage(c, r - 1, 0);
        break;
    case 533:
        monde->passage(c - 1, r - 1, 0);
        break;
    case 790:
        monde->passage(c, r - 1, 1);
        break;
    case 791:
        monde->passage(c - 1, r - 1, 1);
        break;
    case 4487:
        // Both halves share this tile, so the left neighbour tells them apart: if it matches, the
        // blast hit the right half.
        monde->passage(monde->motifValue(X - 16, Y) == 4487 ? c - 1 : c, r - 1, 5);
        break;
    case 1570:
        // Rebuilds a column of four cells from the blasted one upwards, 48 pixels being three
        // rows.
        monde->setValeur(X, Y - 48, 999, 1545, 0, -1);
        monde->setValeur(X, Y - 32, 999, 1576, 0, -1);
        monde->setValeur(X, Y - 16, 1571, 1573, 0, -1);
        monde->setValeur(X, Y, 1572, 0);
        ajouteProjectile(26, S, X, Y - 8, 0);
        break;
    default:
        dehors = false;
        break;
    }
    if (dehors) {
        son(9);
        // Only these three zones record the opening; elsewhere the wall opens without a flag.
        if (zone == 1) joueur->setCoffre(15, 0, 1);
        if (zone == 23) joueur->setCoffre(15, 4, 1);
        if (zone == 37) joueur->setCoffre(15, 3, 1);
        return 1;
    }
    int famille = 0, tc = c, tr = r;
    for (const Fissure& f : FISSURES4)
        if (v == f.tuile) {
            famille = 4;
            // When both halves carry the same tile, a right neighbour that differs means the
            // blasted cell is the right half, so the column steps back by one.
            tc = f.parVoisin ? (monde->motifValue(X + 16, Y) != v ? c - 1 : c) : c + f.dc;
            tr = r + f.dr;
        }
    for (const Fissure& f : FISSURES3)
        if (v == f.tuile) {
            famille = 3;
            tc = c + f.dc;
            tr = r + f.dr;
        }
    if ((v >= 3790 && v <= 3792) || v == 5433) {
        famille = 8;
        // Starts from the blasted cell already held in tc and tr and moves them to the corner of
        // the area covered by this one tile.
        coinBloc(monde, tc, tr, v);
    }
    if (!famille) return 0;
    // Uses the exact blast point rather than the cell corner. Each row that fits sets its flag: in
    // zone 50, room 320, family 8, x 450 sets flag 30, whose range of 448 to 479 spans two cells.
    for (const MurDrapeau& m : MURS)
        if (m.zone == zone && m.famille == famille && g >= m.gaucheMin && g <= m.gaucheMax &&
            (m.haut < 0 || m.haut == h) && x >= m.x0 && x <= m.x1 && y <= m.yMax && y >= m.yMin)
            joueur->setCoffre(m.g, m.i, 1);
    if (famille == 4 && zone == 57 && joueur->getAvancement() <= 33) joueur->setAvancement(34);
    // The family number doubles as the passage kind, so a new family must be a kind that passage
    // knows.
    monde->passage(tc, tr, famille);
    son(9);
    return 1;
}
