/*
 * Answers questions about the hero's actions from constant tables: blade places, touch boxes,
 * pictures of found items, sparks, fishing draws and rail steps. The functions outside the unnamed
 * namespaces read those tables by index or by search and keep no state, so they can be called in
 * any order. The spin is the exception to plain lookup: its poses are stored for the facing-up
 * hero, poseSpin turns them to the other facings, and morceauxSpin builds its later sparks on the
 * turned blade. An unknown direction, frame, id or zone gives an empty box, a zero, false or a
 * neutral default, and a false result leaves the output parameters untouched.
 */
#include "JoueurTables.h"

#include <climits>

namespace {

// Half-open range test, 0 <= i < n. It guards table indexes that come from callers, negative ones
// included.
bool dans(int i, int n) {
    return i >= 0 && i < n;
}

// ------------------------------------------------------------------ sword

struct Decalage {
    int dx, dy;
};

// Sizes the rows of the three sword tables as well as the range checks. If it grows, rows that are
// not extended are silently filled with zeros instead of failing to compile.
const int NB_FRAMES_EPEE = 5;

// A row is found by the pair (direction, grande), so the order of rows is free but a second row
// with the same pair would never be reached.
struct LigneLame {
    int direction;
    bool grande;
    Decalage frame[NB_FRAMES_EPEE];
};

// Where the blade's cell is drawn, from the hero's shifted place.
const LigneLame LAMES[] = {
    {N, false, {{11, 7}, {8, -6}, {0, -8}, {-4, -6}, {-12, 1}}},
    {N, true, {{13, 6}, {3, -13}, {0, -15}, {-14, -6}, {-14, 2}}},
    {S, false, {{-5, 12}, {-6, 12}, {9, 21}, {10, 17}, {16, 15}}},
    {S, true, {{-7, 14}, {-5, 19}, {9, 20}, {14, 17}, {16, 15}}},
    {W, false, {{-2, 1}, {-10, 0}, {-13, 13}, {-12, 16}, {-7, 21}}},
    {W, true, {{-3, -1}, {-14, 1}, {-20, 12}, {-14, 16}, {-7, 21}}},
    {E, false, {{15, 1}, {15, 0}, {16, 13}, {16, 16}, {9, 21}}},
    {E, true, {{15, -1}, {15, 1}, {16, 12}, {16, 16}, {9, 21}}},
};

// Kept apart from LigneLame because the two are measured from different origins: these boxes
// ignore the lean in DECALAGES_EPEE, the drawn blade does not.
struct LigneBoite {
    int direction;
    bool grande;
    Boite frame[NB_FRAMES_EPEE];
};

// What the blade touches, from the hero's world place.
const LigneBoite BOITES_EPEE[] = {
    {N,
     false,
     {{9, 7, 14, 6}, {9, -6, 14, 18}, {0, -8, 16, 16}, {-4, -6, 14, 14}, {-12, -6, 14, 22}}},
    {N,
     true,
     {{9, 6, 16, 7}, {3, -13, 22, 24}, {0, -14, 16, 24}, {-14, -6, 24, 16}, {-14, -6, 16, 22}}},
    {S,
     false,
     {{-5, 12, 12, 6}, {-6, 12, 14, 14}, {0, 21, 16, 12}, {9, 17, 15, 14}, {16, 15, 12, 14}}},
    {S,
     true,
     {{-7, 14, 14, 8}, {-5, 14, 14, 21}, {0, 20, 16, 19}, {9, 17, 15, 16}, {16, 15, 14, 13}}},
    {W,
     false,
     {{-2, 1, 6, 12}, {-10, 0, 12, 14}, {-13, 0, 16, 16}, {-12, 13, 14, 10}, {-7, 16, 14, 18}}},
    {W,
     true,
     {{-3, -1, 8, 14}, {-14, 0, 18, 14}, {-20, 0, 24, 20}, {-14, 12, 16, 18}, {-9, 16, 16, 19}}},
    {E,
     false,
     {{12, 1, 6, 12}, {14, 0, 12, 14}, {13, 0, 16, 16}, {14, 13, 14, 10}, {9, 16, 14, 18}}},
    {E,
     true,
     {{11, -1, 8, 14}, {12, 0, 18, 14}, {12, 0, 24, 20}, {14, 12, 16, 18}, {9, 16, 16, 19}}},
};

// Facings without a row do not lean; decalageEpee gives 0 for them.
struct LigneDecalage {
    int direction;
    int dx[NB_FRAMES_EPEE];
};

// The hero leans into a stroke to the side.
const LigneDecalage DECALAGES_EPEE[] = {
    {W, {-2, -4, -5, -4, -3}},
    {E, {2, 4, 5, 4, 3}},
};

// Indexed directly by direction, unlike the sword tables, so the rows must stay in the order N, S,
// W, E.
const Boite BOITES_MARTEAU[] = {
    {0, -8, 16, 16}, // up
    {0, 24, 16, 16}, // down
    {-16, 8, 16, 16},
    {16, 8, 16, 16},
};

// ------------------------------------------------------------ found items

// One row per id, or per run of ids whose pictures stand side by side
// (source x = sx + pas x (id - premier)).
struct LigneTrouve {
    // Both ends are included; a single item repeats its id in both.
    int premier, dernier;
    FeuilleTrouve feuille;
    int sx, sy, w, h, dx;
    // Zero for a row with a single id. For a run it is the distance between neighbouring pictures:
    // id 905 in the row 903 to 905 gives x = 192 + 16 x 2 = 224.
    int pas;
    bool pendentif; // the row depends on the zone
};

const FeuilleTrouve OBJ = FeuilleTrouve::Objets;
const FeuilleTrouve TROC = FeuilleTrouve::Troc;
const FeuilleTrouve GEM = FeuilleTrouve::Gemmes;

// clang-format off
const LigneTrouve TROUVES[] = {
    // fish
    {9, 23, OBJ, 0, 102, 16, 16, 6, 16, false},
    {24, 33, OBJ, 0, 119, 24, 16, 2, 24, false},
    {34, 38, OBJ, 0, 136, 32, 16, -2, 32, false},
    // item sheet, 16 x 16 at x + 6
    {3, 3, OBJ, 80, 0, 16, 16, 6, 0, false},       {39, 39, OBJ, 177, 69, 16, 16, 6, 0, false},
    {79, 79, OBJ, 192, 153, 16, 16, 6, 0, false},  {85, 85, OBJ, 16, 85, 16, 16, 6, 0, false},
    {88, 88, OBJ, 32, 85, 16, 16, 6, 0, false},    {91, 91, OBJ, 48, 85, 16, 16, 6, 0, false},
    {94, 94, OBJ, 80, 153, 16, 16, 6, 0, false},   {98, 98, OBJ, 64, 153, 16, 16, 6, 0, false},
    {101, 101, OBJ, 0, 153, 16, 16, 6, 0, false},  {334, 334, OBJ, 0, 153, 16, 16, 6, 0, false},
    {104, 104, OBJ, 32, 153, 16, 16, 6, 0, false}, {336, 336, OBJ, 32, 153, 16, 16, 6, 0, false},
    {128, 128, OBJ, 240, 0, 16, 16, 6, 0, false},  {131, 131, OBJ, 80, 85, 16, 16, 6, 0, false},
    {134, 134, OBJ, 96, 85, 16, 16, 6, 0, false},  {137, 137, OBJ, 112, 85, 16, 16, 6, 0, false},
    {140, 140, OBJ, 224, 153, 16, 16, 6, 0, false}, {143, 143, OBJ, 208, 52, 16, 16, 6, 0, false},
    {146, 146, OBJ, 144, 153, 16, 16, 6, 0, false}, {149, 149, OBJ, 48, 153, 16, 16, 6, 0, false},
    {152, 152, OBJ, 16, 153, 16, 16, 6, 0, false}, {335, 335, OBJ, 16, 153, 16, 16, 6, 0, false},
    {161, 161, OBJ, 144, 85, 16, 16, 6, 0, false}, {164, 164, OBJ, 160, 85, 16, 16, 6, 0, false},
    {167, 167, OBJ, 176, 85, 16, 16, 6, 0, false}, {170, 170, OBJ, 112, 153, 16, 16, 6, 0, false},
    {217, 217, OBJ, 96, 153, 16, 16, 6, 0, false}, {267, 267, OBJ, 208, 34, 16, 16, 6, 0, false},
    {270, 270, OBJ, 128, 153, 16, 16, 6, 0, false}, {280, 280, OBJ, 160, 153, 16, 16, 6, 0, false},
    {325, 325, OBJ, 48, 0, 16, 16, 6, 0, false},   {942, 942, OBJ, 48, 0, 16, 16, 6, 0, false},
    {349, 349, OBJ, 208, 153, 16, 16, 6, 0, false}, {389, 389, OBJ, 240, 85, 16, 16, 6, 0, false},
    {392, 392, OBJ, 24, 69, 16, 16, 6, 0, false},  {417, 417, OBJ, 40, 69, 16, 16, 6, 0, false},
    {418, 418, OBJ, 56, 69, 16, 16, 6, 0, false},  {419, 419, OBJ, 72, 69, 16, 16, 6, 0, false},
    {477, 477, OBJ, 224, 0, 16, 16, 6, 0, false},  {489, 489, OBJ, 224, 17, 16, 16, 6, 0, false},
    {494, 494, OBJ, 224, 34, 16, 16, 6, 0, false}, {573, 573, OBJ, 240, 102, 16, 16, 6, 0, false},
    {579, 579, OBJ, 240, 119, 16, 16, 6, 0, false}, {584, 584, OBJ, 240, 136, 16, 16, 6, 0, false},
    {623, 623, OBJ, 176, 153, 16, 16, 6, 0, false}, {634, 634, OBJ, 112, 34, 16, 16, 6, 0, false},
    {695, 695, OBJ, 64, 85, 16, 16, 6, 0, false},  {760, 760, OBJ, 176, 0, 16, 16, 6, 0, false},
    {772, 772, OBJ, 128, 85, 16, 16, 6, 0, false}, {943, 943, OBJ, 96, 0, 16, 16, 6, 0, false},
    {944, 944, OBJ, 16, 0, 16, 16, 6, 0, false},   {945, 945, OBJ, 32, 0, 16, 16, 6, 0, false},
    {946, 946, OBJ, 64, 0, 16, 16, 6, 0, false},   {947, 947, OBJ, 144, 34, 16, 16, 6, 0, false},
    {948, 948, OBJ, 192, 0, 16, 16, 6, 0, true},   {951, 951, OBJ, 112, 17, 16, 16, 6, 0, false},
    {955, 955, OBJ, 128, 0, 16, 16, 6, 0, false},  {956, 956, OBJ, 128, 17, 16, 16, 6, 0, false},
    {963, 963, OBJ, 128, 34, 16, 16, 6, 0, false}, {964, 964, OBJ, 208, 0, 16, 16, 6, 0, false},
    {966, 966, OBJ, 164, 52, 16, 16, 6, 0, false}, {968, 968, OBJ, 144, 17, 16, 16, 6, 0, false},
    {970, 970, OBJ, 144, 0, 16, 16, 6, 0, false},  {1000, 1000, OBJ, 0, 52, 16, 16, 6, 0, false},
    {1012, 1012, OBJ, 0, 85, 16, 16, 6, 0, false}, {1058, 1058, OBJ, 240, 153, 16, 16, 6, 0, false},
    {1342, 1342, OBJ, 145, 68, 16, 16, 6, 0, false},
    // item sheet, other sizes or offsets
    {198, 198, OBJ, 112, 0, 16, 16, 0, 0, false},  {316, 316, OBJ, 9, 72, 6, 13, 11, 0, false},
    {328, 328, OBJ, 0, 69, 8, 16, 10, 0, false},   {332, 332, OBJ, 89, 69, 14, 16, 1, 0, false},
    {340, 340, OBJ, 193, 69, 48, 16, -16, 0, false}, {397, 397, OBJ, 240, 17, 16, 16, 0, 0, false},
    {402, 402, OBJ, 240, 34, 16, 16, 0, 0, false}, {747, 747, OBJ, 129, 69, 8, 16, 9, 0, false},
    {903, 905, OBJ, 192, 85, 16, 16, 4, 16, false}, {961, 961, OBJ, 128, 51, 18, 16, 5, 0, false},
    {962, 962, OBJ, 224, 52, 16, 16, 0, 0, false}, {972, 972, OBJ, 106, 69, 14, 16, 1, 0, false},
    {999, 999, OBJ, 137, 69, 8, 16, 9, 0, false},  {1011, 1011, OBJ, 16, 75, 8, 10, 4, 0, false},
    {1080, 1080, OBJ, 180, 51, 14, 16, 7, 0, false}, {1091, 1091, OBJ, 146, 51, 18, 16, 5, 0, false},
    {1110, 1110, OBJ, 166, 26, 26, 25, -5, 0, false}, {1316, 1316, OBJ, 17, 52, 14, 16, 1, 0, false},
    {1321, 1321, OBJ, 32, 52, 18, 16, 5, 0, false},
    // barter sheet, 16 x 16 at x + 6
    {111, 111, TROC, 16, 48, 16, 16, 6, 0, false}, {184, 184, TROC, 32, 48, 16, 16, 6, 0, false},
    {208, 208, TROC, 80, 32, 16, 16, 6, 0, false}, {244, 244, TROC, 16, 16, 16, 16, 6, 0, false},
    {294, 294, TROC, 16, 32, 16, 16, 6, 0, false}, {303, 303, TROC, 0, 0, 16, 16, 6, 0, false},
    {313, 313, TROC, 48, 16, 16, 16, 6, 0, false}, {455, 455, TROC, 0, 48, 16, 16, 6, 0, false},
    {510, 510, TROC, 0, 16, 16, 16, 6, 0, false},  {618, 618, TROC, 80, 16, 16, 16, 6, 0, false},
    {684, 684, TROC, 32, 0, 16, 16, 6, 0, false},  {692, 692, TROC, 48, 48, 16, 16, 6, 0, false},
    {725, 725, TROC, 16, 0, 16, 16, 6, 0, false},  {732, 732, TROC, 32, 16, 16, 16, 6, 0, false},
    {738, 738, TROC, 32, 32, 16, 16, 6, 0, false}, {784, 784, TROC, 64, 48, 16, 16, 6, 0, false},
    {827, 827, TROC, 64, 16, 16, 16, 6, 0, false}, {831, 831, TROC, 80, 0, 16, 16, 6, 0, false},
    {863, 863, TROC, 48, 0, 16, 16, 6, 0, false},  {892, 892, TROC, 96, 32, 16, 16, 6, 0, false},
    {900, 900, TROC, 0, 32, 16, 16, 6, 0, false},  {912, 912, TROC, 64, 0, 16, 16, 6, 0, false},
    {920, 920, TROC, 64, 32, 16, 16, 6, 0, false}, {1077, 1077, TROC, 80, 48, 16, 16, 6, 0, false},
    {1089, 1089, TROC, 48, 32, 16, 16, 6, 0, false},
    // gem sheet, 16 x 16 at x + 0
    {965, 965, GEM, 0, 32, 16, 16, 0, 0, false},   {967, 967, GEM, 0, 48, 16, 16, 0, 0, false},
    {969, 969, GEM, 0, 16, 16, 16, 0, 0, false},   {971, 971, GEM, 0, 0, 16, 16, 0, 0, false},
};
// clang-format on

const int BRAS_TENDUS[] = {198, 332, 340, 361, 397, 402, 430, 499,  838,  903, 904,
                           905, 962, 965, 967, 969, 971, 972, 1011, 1110, 1316};

// The pendant's rows hold the three pendants of the dungeons 46 to 48.
const int PENDENTIF_ZONE_MIN = 46;
const int PENDENTIF_ZONE_MAX = 48;

// ------------------------------------------------------------------- spin

// The blade's pointing, clockwise from up, in eighths of a turn.
enum Pointe { PN, PNE, PE, PSE, PS, PSW, PW, PNW, NB_POINTES };

// The spin cell of each pointing on the sword sheet's spin block (column, row).
struct CelluleLame {
    // A position in cells, not pixels; poseSpin multiplies it by the cell size of the blade in
    // use.
    int colonne, rangee;
};
// Indexed by Pointe, so the order must follow that enum, clockwise from up.
const CelluleLame CELLULES_LAME[NB_POINTES] = {
    {1, 0}, {0, 0}, {1, 3}, {1, 2}, {0, 1}, {1, 1}, {0, 2}, {0, 3},
};
// Left edge and cell size of the small blade's block. Its two columns of 12 pixels end at 56 + 24
// = 80, exactly where the large blade's block begins.
const int LAME_X_PETITE = 56, LAME_PETITE = 12;
const int LAME_X_GRANDE = 80, LAME_GRANDE = 14;

// The spin facing up. The hero turns his back half way: those rows show the
// opposite facing's column of the spin block.
struct LigneSpin {
    // First and last frame of the row, both included.
    int premier, dernier;
    // When set, the hero's picture is taken from the opposite facing's column. The blade is not
    // affected by it.
    bool retourne;
    int poseY;
    Decalage petite, grande; // blade place from the hero
    Pointe pointe;
};

// The rows cover frames 0 to 26 without a gap or an overlap. Keep it so: a frame in a gap would
// make poseSpin fail, and the spark trail would lose that point.
const LigneSpin SPIN_HAUT[] = {
    {0, 0, false, 120, {-4, 17}, {-5, 17}, PSW},  {1, 4, false, 144, {3, 20}, {3, 20}, PS},
    {5, 5, false, 120, {-4, 17}, {-5, 17}, PSW},  {6, 6, false, 168, {-12, 15}, {-14, 15}, PW},
    {7, 8, false, 168, {-12, 8}, {-14, 7}, PNW},  {9, 10, true, 120, {1, -4}, {0, -6}, PN},
    {11, 12, true, 120, {10, -4}, {10, -6}, PNE}, {13, 14, true, 144, {16, 8}, {16, 7}, PE},
    {15, 16, true, 144, {16, 16}, {16, 16}, PSE}, {17, 18, true, 168, {7, 21}, {7, 21}, PS},
    {19, 20, true, 168, {-1, 21}, {-2, 21}, PSW}, {21, 26, false, 120, {-4, 17}, {-5, 17}, PSW},
};
// Left edge of the hero's spin block. Its columns are 16 wide and follow the direction values, and
// the rows named by poseY are 24 apart, the height of one pose.
const int POSE_SPIN_X = 64;

// Frames in which the blade is drawn behind the hero.
struct LameDerriere {
    // A facing may have several rows, as S does here, so a reader must test all of them and not
    // stop at the first one with the right direction.
    int direction, premier, dernier;
};
// Listed by facing and not turned from the facing-up rows, since what lies behind the hero depends
// on the side he shows on screen.
const LameDerriere LAMES_DERRIERE[] = {
    {N, 9, 12}, {S, 0, 5}, {S, 17, 26}, {W, 13, 16}, {E, 6, 8},
};

// The first two frames of the sweep by facing: a spark in front, then a
// glint at the same place and a spark on the far side.
struct DebutSpin {
    int direction;
    // The glint is 2 pixels right of and below the spark in all four rows, which puts its single
    // pixel at the centre of the 5 x 5 spark. The far spark's place counts from the glint, not
    // from the hero: facing N it lands at (9 - 3, -6 + 35) = (6, 29).
    Decalage frame0, frame1, oppose;
    Direction dirOppose;
};
const DebutSpin DEBUTS_SPIN[] = {
    {N, {7, -8}, {9, -6}, {-3, 35}, S},
    {S, {6, 30}, {8, 32}, {-5, -44}, N},
    {W, {-12, 17}, {-10, 19}, {32, -13}, E},
    {E, {23, 15}, {25, 17}, {-38, -1}, W},
};

// Pieces of the spin sheet.
const Boite ETINCELLE_5B{5, 16, 5, 5};
const Boite ETINCELLE_1{33, 15, 1, 1};
const Boite ETINCELLE_8{0, 0, 8, 8};
const Boite ETINCELLE_7{25, 14, 7, 7};
const Boite ETINCELLE_5A{0, 16, 5, 5};

// The other facings turn the facing-up spin clockwise about this point of the
// hero (his middle, at the height of the sword hand).
const int PIVOT_X = 8, PIVOT_Y = 14;

// Quarter turns clockwise from facing up.
int quarts(int direction) {
    // Indexed without a check: callers must have tested that direction is 0 to 3.
    static const int Q[] = {0, 2, 3, 1}; // up, down, left, right
    return Q[direction];
}

// Like quarts, needs a direction already known to be 0 to 3.
int oppose(int direction) {
    static const int O[] = {S, N, E, W};
    return O[direction];
}

// Turns a cell of size s placed at (x, y) clockwise by q quarters about the pivot.
Decalage tourne(Decalage p, int s, int q) {
    // Doubling keeps the centre a whole number. As the cell sizes 12 and 14 are even, the doubled
    // values are even too and the final halving loses nothing.
    int cx = 2 * p.dx + s - 2 * PIVOT_X, cy = 2 * p.dy + s - 2 * PIVOT_Y; // doubled, centred
    for (int i = 0; i < q; i++) {
        // The screen's y grows downwards, so (x, y) to (-y, x) is a clockwise quarter: up (0, -1)
        // becomes right (1, 0). The old cx must be saved before it is overwritten.
        int t = cx;
        cx = -cy;
        cy = t;
    }
    return {(cx + 2 * PIVOT_X - s) / 2, (cy + 2 * PIVOT_Y - s) / 2};
}

// The way a pointing hits: diagonals take the side the sweep turns to.
Direction cardinal(int p) {
    // Clockwise, each diagonal goes to the next side: PNE to E, PSE to S, PSW to W, PNW to N.
    static const Direction C[NB_POINTES] = {N, E, E, S, S, W, W, N};
    return C[p];
}

// Null for a frame outside the table. Callers that use the result unchecked must first have had
// poseSpin or pointeLame succeed for the same frame.
const LigneSpin* ligneSpin(int frame) {
    for (const LigneSpin& l : SPIN_HAUT)
        if (frame >= l.premier && frame <= l.dernier) return &l;
    return nullptr;
}

// The blade's tip during a frame of the pose table, from the hero.
bool pointeLame(int direction, int frame, bool grande, Decalage& tip) {
    // Takes the blade already turned by poseSpin and steps from its centre towards the pointing,
    // stopping one pixel short of half a cell. Facing N at frame 9 the small blade sits at (1, -4)
    // and points up, so the tip is (1 + 6, -4 + 6 - 5) = (7, -3).
    PoseSpin p;
    if (!poseSpin(direction, frame, grande, p)) return false;
    static const int DX[NB_POINTES] = {0, 1, 1, 1, 0, -1, -1, -1};
    static const int DY[NB_POINTES] = {-1, -1, 0, 1, 1, 1, 0, -1};
    // A quarter turn is two eighths, hence the factor 2. A PSW row seen facing E gives (5 + 2) mod
    // 8 = 7, PNW. poseSpin picks the blade's cell with the same sum, so the two must change
    // together.
    int pt = (ligneSpin(frame)->pointe + 2 * quarts(direction)) % NB_POINTES;
    int half = p.lame.w / 2;
    tip = {p.lameX + half + DX[pt] * (half - 1), p.lameY + half + DY[pt] * (half - 1)};
    return true;
}

// Dereferences the row without a check, so the frame must be one the spin table holds.
Direction cardinalLame(int direction, int frame) {
    return cardinal((ligneSpin(frame)->pointe + 2 * quarts(direction)) % NB_POINTES);
}

} // namespace

// Returns a box of zero size for a bad frame or facing, so callers need no separate failure test.
Boite boiteEpee(int direction, int frame, bool grande) {
    if (!dans(frame, NB_FRAMES_EPEE)) return {0, 0, 0, 0};
    for (const LigneBoite& l : BOITES_EPEE)
        if (l.direction == direction && l.grande == grande) return l.frame[frame];
    return {0, 0, 0, 0};
}

// dx and dy are written only on success; on false they keep the caller's values.
bool placeLame(int direction, int frame, bool grande, int& dx, int& dy) {
    if (!dans(frame, NB_FRAMES_EPEE)) return false;
    for (const LigneLame& l : LAMES)
        if (l.direction == direction && l.grande == grande) {
            dx = l.frame[frame].dx;
            dy = l.frame[frame].dy;
            return true;
        }
    return false;
}

// Goes with placeLame, whose offsets start from the hero after this shift. boiteEpee starts from
// the unshifted place, so adding it there would move the touch box twice.
int decalageEpee(int direction, int frame) {
    if (!dans(frame, NB_FRAMES_EPEE)) return 0;
    for (const LigneDecalage& l : DECALAGES_EPEE)
        if (l.direction == direction) return l.dx[frame];
    return 0;
}

Boite boiteMarteau(int direction) {
    return dans(direction, 4) ? BOITES_MARTEAU[direction] : Boite{0, 0, 0, 0};
}

bool imageTrouvee(int id, int zone, ImageTrouvee& out) {
    for (const LigneTrouve& l : TROUVES) {
        if (id < l.premier || id > l.dernier) continue;
        int sy = l.sy;
        if (l.pendentif) {
            // Outside the three dungeons the pendant has no picture and the search ends here,
            // without trying later rows.
            if (zone < PENDENTIF_ZONE_MIN || zone > PENDENTIF_ZONE_MAX) return false;
            // One row of 17 pixels per dungeon: zone 46 gives 0, 47 gives 17 and 48 gives 34. The
            // sy stored in the row is not used.
            sy = 17 * zone - 782;
        }
        out.feuille = l.feuille;
        out.source = {l.sx + l.pas * (id - l.premier), sy, l.w, l.h};
        out.dx = l.dx;
        // On the item sheet the bottom edge stays 2 pixels below the reference point whatever the
        // height: 16 high gives -14, 25 high gives -23. The other two sheets hold only 16-high
        // rows, for which -14 is the same rule.
        out.dy = l.feuille == FeuilleTrouve::Objets ? 2 - l.h : -14;
        return true;
    }
    return false;
}

// Separate from imageTrouvee: the list also holds ids with no row in TROUVES, such as 361, so a
// true result does not promise a picture.
bool brasTendus(int id) {
    for (int i : BRAS_TENDUS)
        if (i == id) return true;
    return false;
}

bool poseSpin(int direction, int frame, bool grande, PoseSpin& out) {
    const LigneSpin* l = ligneSpin(frame);
    // Must come before quarts and oppose, which index their tables with direction unchecked.
    if (!l || !dans(direction, 4)) return false;
    int colonne = l->retourne ? oppose(direction) : direction;
    // Facing N at frame 9 the row is reversed, so the column is that of S, 1, and the source is x
    // = 64 + 16 = 80, y = 120.
    out.heros = {POSE_SPIN_X + 16 * colonne, l->poseY, 16, 24};
    const int s = grande ? LAME_GRANDE : LAME_PETITE;
    const int q = quarts(direction);
    // Only the pointing is turned here; the sheet has a cell for each of the eight, so the picture
    // itself is never rotated.
    const CelluleLame& c = CELLULES_LAME[(l->pointe + 2 * q) % NB_POINTES];
    out.lame = {(grande ? LAME_X_GRANDE : LAME_X_PETITE) + s * c.colonne, s * c.rangee, s, s};
    Decalage d = tourne(grande ? l->grande : l->petite, s, q);
    out.lameX = d.dx;
    out.lameY = d.dy;
    out.lameDerriere = false;
    for (const LameDerriere& b : LAMES_DERRIERE)
        if (b.direction == direction && frame >= b.premier && frame <= b.dernier)
            out.lameDerriere = true;
    return true;
}

// Returns how many entries of out are filled, at most three, so SPIN_MAX_MORCEAUX must not go
// below that. The first piece is placed from the hero and each later one from the piece before it.
// Entries past the returned count are left as they were.
int morceauxSpin(int direction, int frame, bool grande, MorceauSpin out[SPIN_MAX_MORCEAUX]) {
    if (!dans(direction, 4) || frame < 0 || frame > SPIN_DERNIERE_FRAME) return 0;
    const Direction face = static_cast<Direction>(direction);
    // The first two frames come ready-made from DEBUTS_SPIN and are the same for both blades.
    if (frame <= 1) {
        for (const DebutSpin& d : DEBUTS_SPIN) {
            if (d.direction != direction) continue;
            if (frame == 0) {
                out[0] = {ETINCELLE_5B, d.frame0.dx, d.frame0.dy, face};
                return 1;
            }
            out[0] = {ETINCELLE_1, d.frame1.dx, d.frame1.dy, face};
            out[1] = {ETINCELLE_8, d.oppose.dx, d.oppose.dy, d.dirOppose};
            return 2;
        }
        return 0;
    }
    // Later frames follow the blade: a spark centred on its tip, and sparks
    // fading where the tip was two and four frames before.
    struct Point {
        Boite source;
        Decalage centre;
        Direction dir;
    };
    Point pts[SPIN_MAX_MORCEAUX];
    int n = 0;
    Decalage tip;
    if (frame > SPIN_DERNIERE_POSE) {
        // The result is not tested, so SPIN_DERNIERE_POSE must remain a frame of SPIN_HAUT;
        // otherwise tip would be read unset. The last spark stays where the blade stopped, larger
        // for two frames and then a single pixel.
        pointeLame(direction, SPIN_DERNIERE_POSE, grande, tip);
        pts[n++] = {frame <= SPIN_DERNIERE_POSE + 2 ? ETINCELLE_5B : ETINCELLE_1, tip, face};
    } else {
        pointeLame(direction, frame, grande, tip);
        pts[n++] = {ETINCELLE_8, tip, face};
        const Boite traine[] = {ETINCELLE_7, ETINCELLE_5A};
        for (int k = 0; k < 2; k++) {
            // k = 0 looks two frames back and k = 1 four, so the older point gets the smaller
            // spark. On frames 2 and 3 the second would be negative and is skipped.
            int f = frame - 2 * (k + 1);
            Decalage t;
            if (f < 0 || !pointeLame(direction, f, grande, t)) continue;
            // The blade rests for several frames, so an earlier tip can equal one already listed.
            // Frames 1 to 4 share a row: at frame 4 the tip of frame 2 is dropped, while that of
            // frame 0 is kept with the smaller spark.
            bool vu = false;
            for (int i = 0; i < n; i++)
                vu = vu || (pts[i].centre.dx == t.dx && pts[i].centre.dy == t.dy);
            if (!vu) pts[n++] = {traine[k], t, cardinalLame(direction, f)};
        }
    }
    int px = 0, py = 0;
    for (int i = 0; i < n; i++) {
        // From centre to corner, then relative to the previous corner. Facing N at frame 9 with
        // the small blade, the tips (7, -3), (-11, 9) and (-3, 28) give corners (3, -7), (-14, 6)
        // and (-5, 26), stored as (3, -7), (-17, 13) and (9, 20).
        int x = pts[i].centre.dx - pts[i].source.w / 2, y = pts[i].centre.dy - pts[i].source.h / 2;
        out[i] = {pts[i].source, x - px, y - py, pts[i].dir};
        px = x;
        py = y;
    }
    return n;
}

// ------------------------------------------------------------------ items

namespace {

struct LigneCharge {
    int direction;
    Boite petite, grande; // at the standing frame; one pixel lower while walking
};
const LigneCharge CHARGES[] = {
    {N, {4, -2, 8, 12}, {2, -4, 8, 15}},
    {S, {8, 19, 8, 12}, {7, 19, 8, 14}},
    {W, {-8, 14, 12, 8}, {-11, 14, 15, 8}},
    {E, {12, 14, 12, 8}, {12, 14, 15, 8}},
};

// One coordinate of a sparkle: tiers x (charge / 3) + m x ((charge + 2) mod 3)
// + o x (charge / 2) + c.
struct AxeEtincelle {
    int tiers, m, o, c;
    // Integer divisions throughout. Facing N at charge 5, gx = 5 / 3 + 7 mod 3 - 6 = 1 + 1 - 6 =
    // -4, and gy = -(5 / 2) + 5 = 3.
    int at(int charge) const { return tiers * (charge / 3) + m * ((charge + 2) % 3) + o * (charge / 2) + c; }
};
// The small one follows the big: r x (charge mod 3) + c further on.
struct AxeSuite {
    int r, c;
    // An offset from the big sparkle, not a place. Facing N at charge 5 it is (-2 + 1, 4) = (-1,
    // 4), so the small one stands at (-4 - 1, 3 + 4) = (-5, 7).
    int at(int charge) const { return r * (charge % 3) + c; }
};
struct LigneEtincelle {
    int direction;
    AxeEtincelle gx, gy;
    AxeSuite px, py;
    Decal pret, pretHaute; // the ready sparkle; the second for a sword above level 3
};
const LigneEtincelle ETINCELLES[] = {
    {N, {1, 1, 0, -6}, {0, 0, -1, 5}, {-1, 1}, {0, 4}, {-2, -5}, {2, -5}},
    {S, {-1, -1, 0, 2}, {0, 0, 1, 0}, {1, -1}, {0, -2}, {-4, 9}, {-4, 9}},
    {W, {0, 0, -1, 5}, {0, 1, 0, -2}, {0, 4}, {1, -1}, {-7, -2}, {-7, -2}},
    {E, {0, 0, 1, 0}, {0, 1, 0, -2}, {0, -2}, {1, -1}, {12, -2}, {12, -2}},
};
const Boite ETINCELLE_GRANDE{18, 14, 7, 7};
const Boite ETINCELLE_PETITE{5, 16, 5, 5};
const Boite ETINCELLE_PRETE{0, 8, 8, 8};
// From this charge on, a single fixed sparkle replaces the moving pair.
const int CHARGE_PRETE = 20;
const int EPEE_HAUTE = 3;

// Works on any table whose rows have a direction field, and takes the array by reference so that
// its length is known. Gives null when no row matches, which callers must test.
template <typename T, size_t N> const T* ligne(const T (&t)[N], int direction) {
    for (const T& e : t)
        if (e.direction == direction) return &e;
    return nullptr;
}

struct PlaceTir {
    int direction;
    Decal fleche, lanterne;
};
const PlaceTir TIRS[] = {
    {N, {0, 18}, {0, -11}},
    {S, {2, 7}, {0, 21}},
    {W, {-4, 7}, {-16, 5}},
    {E, {4, 7}, {16, 5}},
};

// Slot 0's shot depends on the bow's level (type 0 here).
const ArcSlot ARCS_SLOTS[] = {
    {0, -1, 0, 25, -1, 0},
    {3, 7, 8, 28, 21, 30},
    {7, 7, 8, 28, 22, 31},
    {11, 15, 16, 28, 23, 32},
};

const Chanson CHANSONS[NB_CHANSONS] = {{40, 3500}, {41, 8500}, {42, 7500}};

// Fishing zones. n is the number of fish reached: by rod level (up to 1, 2,
// 3 and above), or L + plus when plus is not negative.
struct PecheZone {
    // Unused places hold 0, which pecheZone skips; without that, zone 0 would match the first row
    // with a filler.
    int zones[3];
    int n[3];
    int plus;
    int poissons[6];
    // How many entries of poissons are real. The rest are zeros and must not be drawn.
    int nb;
};
const PecheZone PECHES[] = {
    {{16, 17, 0}, {2, 4, 5}, -1, {16, 20, 25, 28, 37}, 5},
    {{19, 20, 24}, {2, 4, 5}, -1, {17, 21, 29, 32, 38}, 5},
    {{21, 0, 0}, {3, 5, 5}, -1, {9, 11, 23, 31, 33}, 5},
    {{22, 0, 0}, {0, 0, 0}, 2, {14, 18, 22, 24, 34}, 5},
    {{25, 26, 27}, {3, 5, 6}, -1, {12, 13, 19, 26, 30, 35}, 6},
    {{30, 0, 0}, {0, 0, 0}, 1, {10, 15, 27, 36}, 4},
};
// No fish list contains this value, so it cannot be mistaken for a catch. The listed fish run from
// 9 to 38, the same ids as the fish rows of TROUVES.
const int RIEN_PECHE = 8;

const PecheZone* pecheZone(int zone) {
    for (const PecheZone& p : PECHES)
        for (int z : p.zones)
            if (z != 0 && z == zone) return &p;
    return nullptr;
}

// One stretch of rail: along the line x = ligne or y = ligne, towards d, up to fin.
struct Troncon {
    bool horizontal; // along y = ligne
    int ligne;
    Direction d;
    int fin;
};
// Stretches must be listed in the order they are travelled, because pasWagon takes the first that
// holds and a stretch does not record where it starts.
const Troncon R0_GAUCHE[] = {{true, 360, E, 496}, {false, 496, N, 200}, {true, 200, E, 784},
                             {false, 784, S, 344}, {true, 344, E, 792}};
const Troncon R0_HAUT[] = {{true, 136, E, 656}, {false, 656, N, 72}, {true, 72, W, 484}};
// The line y = 200 appears twice here, first up to 544 and later up to 784. At (544, 200) the
// first is over and the turn north comes next in the list; were the 784 stretch placed earlier, it
// would hold there too and the detour would be missed.
const Troncon R0_DETOUR[] = {{true, 360, E, 496}, {false, 496, N, 200}, {true, 200, E, 544},
                             {false, 544, N, 136}, {true, 136, E, 720}, {false, 720, S, 200},
                             {true, 200, E, 784}, {false, 784, S, 344}, {true, 344, E, 792}};
const Troncon R1_DIRECT[] = {{true, 344, W, 784}, {false, 784, N, 200}, {true, 200, W, 496},
                             {false, 496, S, 360}, {true, 360, W, 468}};
const Troncon R1_DETOUR[] = {{true, 344, W, 784}, {false, 784, N, 200}, {true, 200, W, 720},
                             {false, 720, N, 136}, {true, 136, W, 544}, {false, 544, S, 200},
                             {true, 200, W, 496}, {false, 496, S, 360}, {true, 360, W, 468}};
const Troncon R2[] = {{true, 72, E, 656},  {false, 656, S, 136}, {true, 136, W, 544},
                      {false, 544, S, 200}, {true, 200, W, 496}, {false, 496, S, 360},
                      {true, 360, W, 468}};

const int TOUS_RAILS = -1;
const int PARTOUT = 1 << 30;

struct Route {
    int depart;
    int rails;    // TOUS_RAILS: either
    // Needed since a stretch has no start limit: without it, the x = 656 stretch of R0_HAUT would
    // also hold at (656, 300), far below the upper line.
    int yMax;     // its segments hold only at y <= yMax
    int station;  // where it ends
    const Troncon* troncons;
    int nb;
};
// Gives the pointer and the length from the same name so they cannot disagree. It must be handed a
// real array: with a pointer the division would give a wrong count.
#define TRONCONS(t) t, static_cast<int>(sizeof t / sizeof t[0])
const Route ROUTES[] = {
    {0, 0, PARTOUT, 1, TRONCONS(R0_GAUCHE)},  {0, 0, 136, 2, TRONCONS(R0_HAUT)},
    {0, 1, PARTOUT, 1, TRONCONS(R0_DETOUR)},  {1, 0, PARTOUT, 0, TRONCONS(R1_DIRECT)},
    {1, 1, PARTOUT, 0, TRONCONS(R1_DETOUR)},  {2, TOUS_RAILS, PARTOUT, 0, TRONCONS(R2)},
};
#undef TRONCONS

bool suit(const Route& r, int depart, int rails) {
    return r.depart == depart && (r.rails == TOUS_RAILS || r.rails == rails);
}

// True when the point is on the line and has not yet reached fin. The end itself is excluded, so
// at a corner the next stretch takes over: at (496, 360) the eastward stretch to 496 is finished
// and the one going north begins.
bool tient(const Troncon& t, int x, int y) {
    const int le = t.horizontal ? y : x, pos = t.horizontal ? x : y;
    if (le != t.ligne) return false;
    return (t.d == E || t.d == S) ? pos < t.fin : pos > t.fin;
}

struct Levier {
    int x, y, depart, tuile;
};
const Levier LEVIERS[] = {
    {560, 136, 0, 2367},
    {592, 136, 2, 2368},
    {496, 296, 0, 2368},
    {592, 72, 2, 2367},
};

} // namespace

Boite boiteCharge(int direction, int anim, bool grande) {
    const LigneCharge* l = ligne(CHARGES, direction);
    if (!l) return {0, 0, 0, 0};
    Boite b = grande ? l->grande : l->petite;
    // b is a copy, so the shift does not touch the table.
    if (anim != 0) b.y += 1;
    return b;
}

// Returns the number of sparkles written: 0 without a charge, 2 while it builds up, 1 when it is
// ready. Both places of a pair count from the same origin, unlike the chained pieces of
// morceauxSpin.
int etincellesCharge(int direction, int charge, int epee, Etincelle out[CHARGE_MAX_ETINCELLES]) {
    const LigneEtincelle* l = ligne(ETINCELLES, direction);
    if (!l || charge <= 0) return 0;
    if (charge >= CHARGE_PRETE) {
        // The two places differ only when facing N, where a high sword moves the sparkle from x =
        // -2 to x = 2.
        const Decal d = epee > EPEE_HAUTE ? l->pretHaute : l->pret;
        out[0] = {ETINCELLE_PRETE, d.dx, d.dy};
        return 1;
    }
    const int gx = l->gx.at(charge), gy = l->gy.at(charge);
    out[0] = {ETINCELLE_GRANDE, gx, gy};
    out[1] = {ETINCELLE_PETITE, gx + l->px.at(charge), gy + l->py.at(charge)};
    return 2;
}

Decal departFleche(int direction) {
    const PlaceTir* t = ligne(TIRS, direction);
    return t ? t->fleche : Decal{0, 0};
}

Decal placeLanterne(int direction) {
    const PlaceTir* t = ligne(TIRS, direction);
    return t ? t->lanterne : Decal{0, 0};
}

// Copies the row out. A slot with no row gives false, so callers must not read out in that case.
bool arcSlot(int slot, ArcSlot& out) {
    for (const ArcSlot& a : ARCS_SLOTS)
        if (a.slot == slot) {
            out = a;
            return true;
        }
    return false;
}

// An index out of range gives the first song. The reference points into a constant table and stays
// valid for the whole run.
const Chanson& chanson(int i) {
    return CHANSONS[dans(i, NB_CHANSONS) ? i : 0];
}

// May exceed the number of fish listed: zone 22 at level 4 gives 6 for a list of 5. poissonPeche
// turns the surplus into draws that catch nothing.
int nbPoissonsPeche(int zone, int niveau) {
    const PecheZone* p = pecheZone(zone);
    if (!p) return 0;
    if (p->plus >= 0) {
        // The rod level comes from the slot file: keep the sum inside an int.
        long long n = static_cast<long long>(niveau) + p->plus;
        return n > INT_MAX ? INT_MAX : static_cast<int>(n);
    }
    return p->n[niveau <= 1 ? 0 : niveau == 2 ? 1 : 2];
}

int poissonPeche(int zone, int niveau, int tirage) {
    const PecheZone* p = pecheZone(zone);
    const int n = nbPoissonsPeche(zone, niveau);
    // Also protects the remainder below from a division by zero, and covers a negative level in a
    // zone that adds plus.
    if (!p || n <= 0) return RIEN_PECHE;
    // In zone 21 a draw of 7 at level 2 gives 7 mod 5 = 2, fish 23; at level 1 it gives 7 mod 3 =
    // 1, fish 11. A negative draw leaves a negative or zero remainder, and the range test turns
    // the negative ones into RIEN_PECHE.
    const int r = tirage % n;
    return dans(r, p->nb) ? p->poissons[r] : RIEN_PECHE;
}

// Gives a step of one pixel from the exact position, with no memory of the stretch being followed.
// False means no stretch holds there, which is also the case at the end of each route.
bool pasWagon(int depart, int rails, int x, int y, int& dx, int& dy, Direction& d) {
    for (const Route& r : ROUTES) {
        // Two routes share departure 0 with rails 0, so a route without a matching stretch must
        // not end the search: at (600, 136) the first has none and R0_HAUT answers with a step
        // east.
        if (!suit(r, depart, rails) || y > r.yMax) continue;
        for (int i = 0; i < r.nb; i++) {
            const Troncon& t = r.troncons[i];
            if (!tient(t, x, y)) continue;
            dx = t.d == E ? 1 : t.d == W ? -1 : 0;
            dy = t.d == S ? 1 : t.d == N ? -1 : 0;
            d = t.d;
            return true;
        }
    }
    return false;
}

// Compares with the exact end of a route's last stretch. This works because pasWagon moves one
// pixel at a time; a larger step could jump over the point. Returns -1 while no station is
// reached, as 0 is a station.
int stationWagon(int depart, int rails, int x, int y) {
    for (const Route& r : ROUTES) {
        if (!suit(r, depart, rails)) continue;
        const Troncon& t = r.troncons[r.nb - 1];
        // fin is an x on a horizontal stretch and a y on a vertical one. R0_GAUCHE ends on the
        // horizontal y = 344 with fin 792, so its station 1 is at (792, 344).
        const int ex = t.horizontal ? t.fin : t.ligne, ey = t.horizontal ? t.ligne : t.fin;
        if (ex == x && ey == y) return r.station;
    }
    return -1;
}

// Position and departure must both match: (560, 136) answers 2367 for departure 0 and 0 for the
// others. Zero means no lever here, so no row may use it as its tuile.
int levierWagon(int depart, int x, int y) {
    for (const Levier& l : LEVIERS)
        if (l.x == x && l.y == y && l.depart == depart) return l.tuile;
    return 0;
}
