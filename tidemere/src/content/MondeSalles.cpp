// The rooms of the indoor zones, what entering one does, the floors they lie
// on and the tiles that come back or flip in them, as rows of data.
#include "Monde.h"

#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"

#include <climits>

namespace {

// Pixel positions divided by these give a screen column and row: x 700, y 250 is column 2, row 1.
// Blocks and actions below are written in screens, while bounds, entry corners, floor thresholds
// and tile runs are in pixels.
const int ECRAN_W = 320, ECRAN_H = 240;
const int TOUTE = -1;      // any column or row
// Has to differ from 0, because 0 is a real bound that several rows give.
const int DES_ECRANS = -1; // a bound the screens give

// ---- Merged rooms ----

// A zone's merged rooms, or a block list shared by several zones.
enum Groupe {
    // These start at 1000 so that they can't equal a zone number: the same field of a block holds
    // either one.
    G56 = 1000, // zone 56, shared by 57 and 155
    G56_OUEST,  // zone 56's rooms that 155 lacks
    G151,       // zones 151 to 153
};

// A hero on screens c0..c1 x r0..r1 gets the room: each pixel bound is given,
// or comes from those screens (from the hero's own screen where any column or
// row matches).
struct Fusion {
    // A zone number or a Groupe value; lit() decides which zones read it.
    int groupe;
    int c0, c1, r0, r1;
    // Pixels, with droite and bas lying just past the room. A row that leaves them out gets whole
    // screens.
    int gauche = DES_ECRANS, haut = DES_ECRANS, droite = DES_ECRANS, bas = DES_ECRANS;
};

// The first matching row wins, so a block that overlaps another must stand before it to take
// effect. Given bounds can make a room that doesn't line up with the screens: for zone 49, screens
// 9..10 span 2880 to 3520, but the row gives 3040 to 3360, one screen's width centred on the seam
// at 3200.
const Fusion FUSIONS[] = {
    {63, 0, 2, TOUTE, TOUTE},
    {78, 0, 2, TOUTE, TOUTE},
    {78, 3, 5, TOUTE, TOUTE},
    {80, TOUTE, TOUTE, TOUTE, TOUTE, DES_ECRANS, 0, DES_ECRANS, 480},
    {136, TOUTE, TOUTE, TOUTE, TOUTE, DES_ECRANS, 0, DES_ECRANS, 480},
    {102, TOUTE, TOUTE, TOUTE, TOUTE, 0, DES_ECRANS, 640, DES_ECRANS},
    {144, TOUTE, TOUTE, TOUTE, TOUTE, 0, DES_ECRANS, 640, DES_ECRANS},
    {46, 0, 0, 0, 1},
    {46, 2, 2, 0, 1},
    {46, 5, 6, 1, 2},
    {46, 9, 10, 1, 2},
    {46, 13, 14, 1, 2},
    {46, 1, 2, 3, 3},
    {46, 9, 10, 3, 3},
    {47, 12, 12, 0, 1},
    {47, 13, 14, 0, 1},
    {47, 12, 13, 2, 2},
    {47, 14, 15, 2, 3},
    {47, 14, 15, 4, 5},
    {47, 17, 17, 4, 5},
    {47, 6, 7, 5, 5},
    {48, 0, 1, 1, 1},
    {48, 8, 8, 1, 2},
    {48, 9, 11, 1, 3},
    {48, 12, 13, 1, 1},
    {48, 5, 6, 3, 3},
    {48, 12, 13, 3, 3},
    {48, 1, 2, 4, 4},
    {48, 8, 9, 4, 4},
    {49, 1, 2, 0, 1},
    {49, 5, 6, 0, 1},
    {49, 9, 10, 0, 0, 3040, 0, 3360, 240},
    {49, 11, 11, 0, 1},
    {49, 7, 8, 1, 2},
    {49, 9, 10, 1, 2},
    {49, 3, 4, 2, 3},
    {49, 11, 12, 2, 2},
    {49, 7, 8, 3, 4},
    {49, 9, 10, 3, 3},
    {49, 11, 12, 3, 3},
    {49, 1, 2, 4, 5},
    {49, 5, 6, 4, 5},
    {49, 9, 10, 5, 5},
    {50, 9, 10, 0, 1},
    {50, 14, 15, 0, 1},
    {50, 5, 7, 1, 1},
    {50, 10, 11, 3, 3},
    {50, 6, 6, 4, 5},
    {50, 9, 10, 5, 6},
    {50, 14, 15, 5, 6},
    {51, 9, 10, 0, 1},
    {51, 14, 15, 0, 1},
    {51, 11, 13, 1, 2, 3680, 240, 4320, 720},
    {51, 4, 4, 2, 3},
    {51, 8, 8, 2, 3},
    {51, 9, 10, 5, 6},
    {51, 14, 15, 5, 6},
    {52, 6, 6, 4, 5},
    {53, 1, 2, 1, 2},
    {53, 5, 6, 1, 2},
    {53, 9, 10, 1, 2},
    {53, 1, 2, 5, 6},
    {53, 5, 6, 5, 6},
    {54, 6, 6, 0, 1},
    {54, 9, 10, 0, 0, 3040, 0, 3360, 240},
    {54, 12, 12, 0, 1},
    {54, 1, 2, 1, 2},
    {54, 3, 4, 1, 1, 1120, 240, 1440, 480},
    {54, 7, 7, 1, 2},
    {54, 9, 10, 1, 1, 3040, 240, 3360, 480},
    {54, 3, 4, 2, 3},
    {54, 9, 10, 2, 3},
    {54, 1, 2, 4, 5},
    {54, 5, 6, 4, 5},
    {54, 7, 8, 4, 5},
    {55, 0, 1, 0, 1},
    {55, 5, 6, 0, 1},
    {55, 2, 4, 1, 3},
    {55, 0, 1, 3, 4},
    {55, 5, 6, 3, 4},
    {55, 0, 0, 6, 7},
    {55, 2, 4, 6, 8},
    {55, 6, 6, 6, 7},
    {55, 0, 1, 10, 11},
    {55, 5, 6, 10, 11},
    {55, 2, 4, 11, 13},
    {55, 0, 1, 13, 14},
    {55, 5, 6, 13, 14},
    {G56, 0, 1, 0, 0},
    {G56, 6, 6, 0, 1},
    {G56, 0, 1, 1, 1},
    {G56_OUEST, 7, 7, 1, 2},
    {G56_OUEST, 9, 9, 1, 2},
    {G56, 0, 1, 2, 3},
    {G56, 3, 3, 2, 3},
    {G56, 5, 6, 3, 3},
    {G56, 0, 0, 4, 5},
    {G56, 6, 6, 4, 5},
    {G56, 0, 1, 6, 6},
    {57, 5, 6, 10, 10},
    {57, 6, 7, 11, 11},
    {57, 0, 1, 15, 15},
    {58, 0, 0, 0, 1},
    {58, 3, 3, 4, 5},
    {58, 0, 1, 6, 6},
    {58, 4, 5, 6, 6},
    {59, 1, 2, 0, 0},
    {59, 5, 6, 0, 0},
    {59, 9, 10, 0, 0},
    {59, 13, 14, 0, 0},
    {59, 0, 0, 1, 2},
    {59, 1, 2, 1, 2},
    {59, 3, 3, 1, 2},
    {59, 4, 4, 1, 2},
    {59, 5, 6, 1, 2},
    {59, 7, 7, 1, 2},
    {59, 8, 8, 1, 2},
    {59, 9, 10, 1, 2},
    {59, 11, 11, 1, 2},
    {59, 12, 12, 1, 2},
    {59, 13, 14, 1, 1, 4320, 240, 4640, 480},
    {59, 15, 15, 1, 2},
    {59, 13, 14, 2, 2, 4320, 480, 4640, 720},
    {59, 2, 3, 3, 3},
    {59, 6, 7, 3, 3},
    {59, 8, 9, 3, 3},
    {59, 10, 11, 3, 3},
    {59, 13, 14, 3, 3},
    {60, 4, 5, 0, 0},
    {60, 1, 2, 1, 2},
    {60, 4, 5, 2, 3},
    {60, 6, 6, 2, 3},
    {60, 1, 2, 4, 4},
    {60, 3, 3, 6, 7},
    {60, 4, 5, 6, 7},
    {60, 1, 2, 7, 8},
    {60, 4, 5, 8, 8},
    {60, 1, 2, 9, 9},
    {68, 1, 2, 0, 1},
    {68, 0, 0, 1, 2},
    {68, 4, 4, 1, 2},
    {68, 1, 2, 2, 2, 480, 480, 800, 720},
    {150, 1, 1, 1, 2},
    {150, 4, 4, 1, 2},
    {G151, 1, 1, 1, 2},
};

// The block lists a zone reads, in order; a zone not listed reads its own.
struct Partage {
    int zone;
    // Unused places hold 0. A listed zone loses its own blocks unless its number is here too,
    // which is why 57 names itself.
    int groupes[3];
};
const Partage PARTAGES[] = {
    {56, {G56, G56_OUEST, 0}}, {57, {G56, G56_OUEST, 57}}, {155, {G56, 0, 0}},
    {151, {G151, 0, 0}},       {152, {G151, 0, 0}},        {153, {G151, 0, 0}},
};

// Tells whether a zone reads the blocks filed under groupe. Zone 57 reads G56, G56_OUEST and 57;
// zone 155 reads G56 but not G56_OUEST.
bool lit(int zone, int groupe) {
    for (const Partage& p : PARTAGES)
        if (p.zone == zone) {
            for (int g : p.groupes)
                if (g != 0 && g == groupe) return true;
            // Stops here so that a listed zone doesn't fall through to the own-number test below.
            return false;
        }
    return groupe == zone;
}

// Both ends are included. When lo is TOUTE, hi isn't looked at.
bool dans(int v, int lo, int hi) {
    return lo == TOUTE || (v >= lo && v <= hi);
}

// The first and the end bound of a room along one axis: given, from the
// block's screens, or from the hero's screen where any screen matches.
int debut(int donnee, int bloc, int hero, int taille) {
    // A given bound wins, 0 included. Otherwise the first screen's near edge is used: block column
    // 5 gives 1600.
    if (donnee != DES_ECRANS) return donnee;
    return (bloc == TOUTE ? hero : bloc) * taille;
}
// Adds one screen before multiplying because the end bound is exclusive: a block ending at column
// 6 gives 7 * 320 = 2240.
int fin(int donnee, int bloc, int hero, int taille) {
    if (donnee != DES_ECRANS) return donnee;
    return ((bloc == TOUTE ? hero : bloc) + 1) * taille;
}

// c and r are the hero's screen and count only on an axis the block leaves open. Zone 63's block
// with the hero on row 1 gives 0, 240, 960, 480: the columns come from the block, the row from the
// hero.
Monde::Rectangle rectangle(const Fusion& f, int c, int r) {
    return Monde::Rectangle{debut(f.gauche, f.c0, c, ECRAN_W), debut(f.haut, f.r0, r, ECRAN_H),
                            fin(f.droite, f.c1, c, ECRAN_W), fin(f.bas, f.r1, r, ECRAN_H)};
}

// ---- Actions while the room is chosen ----

enum Action { FIN_SPECIAL, PASSAGE, DRAPEAU };

// On the hero's screen c0..c1 x r0..r1 (a passage's cell and kind, a flag's
// group, index and value in a, b, c).
struct ActionEcran {
    // Matched against the screen the hero stands on, not against the whole room, so a merged room
    // can act from just some of its screens.
    int zone;
    int c0, c1, r0, r1;
    Action action;
    int a, b, c;
};

// Every matching row runs, unlike the blocks, where the first one ends the search. In zone 57,
// column 3 rows 2 and 3 are one room, yet the tune is stopped only when the hero is on row 2 as
// the room is chosen. Passage cells are 16 pixels: cell 89, 60 is pixel 1424, 960, which lies on
// screen 4, 4, the one its row tests.
const ActionEcran ACTIONS[] = {
    {46, 12, 12, 2, 2, FIN_SPECIAL, 0, 0, 0},
    {47, 17, 17, 3, 3, FIN_SPECIAL, 0, 0, 0},
    {48, 0, 0, 3, 3, FIN_SPECIAL, 0, 0, 0},
    {49, 9, 10, 3, 3, FIN_SPECIAL, 0, 0, 0},
    {50, 12, 12, 2, 2, FIN_SPECIAL, 0, 0, 0},
    {51, 12, 12, 3, 3, FIN_SPECIAL, 0, 0, 0},
    {52, 12, 12, 3, 3, FIN_SPECIAL, 0, 0, 0},
    {53, 9, 10, 1, 2, FIN_SPECIAL, 0, 0, 0},
    {54, 9, 10, 2, 3, FIN_SPECIAL, 0, 0, 0},
    {55, 3, 3, 4, 4, FIN_SPECIAL, 0, 0, 0},
    {55, 3, 3, 14, 14, FIN_SPECIAL, 0, 0, 0},
    {56, 8, 8, 2, 2, FIN_SPECIAL, 0, 0, 0},
    {57, 3, 3, 2, 2, FIN_SPECIAL, 0, 0, 0},
    {57, 8, 8, 2, 2, FIN_SPECIAL, 0, 0, 0},
    {58, 3, 3, 3, 3, FIN_SPECIAL, 0, 0, 0},
    {59, 13, 14, 3, 3, FIN_SPECIAL, 0, 0, 0},
    {60, 3, 3, 6, 7, FIN_SPECIAL, 0, 0, 0},
    {137, TOUTE, TOUTE, 2, 2, FIN_SPECIAL, 0, 0, 0},
    {51, 4, 4, 4, 4, PASSAGE, 89, 60, 0},
    {51, 8, 8, 4, 4, PASSAGE, 169, 60, 0},
    {58, TOUTE, TOUTE, TOUTE, TOUTE, DRAPEAU, 12, 13, 0},
};

// ---- Entry events ----

const int PARTOUT = INT_MIN; // any room

// What a condition reads of the hero.
enum Mesure { AUCUNE, AVANCE, EPEE, COFFRE_15, COEUR, BOURSE, CRISTAL };

// Holds when min <= the measure (with its argument) <= max.
struct Test {
    // Both limits are included; INT_MIN or INT_MAX leaves a side open, and equal limits ask for
    // one exact value.
    Mesure mesure;
    int arg, min, max;
};
// Fills the second test of a row that needs only one; tient() accepts it without reading its
// limits.
const Test OUI = {AUCUNE, 0, 0, 0};

// Turns each kind of condition into one int, so that tient() can compare them all by range. arg is
// used only by the measures that take an index.
int mesure(const Joueur& j, Mesure m, int arg) {
    switch (m) {
    case AVANCE:
        return j.getAvancement();
    case EPEE:
        return j.getEpee();
    case COFFRE_15:
        return j.getCoffre(15, arg);
    case COEUR:
        // Reduced to 0 or 1 so that a row can ask for 1..1 whatever non-zero value is stored.
        return j.getCoeur(arg) != 0;
    case BOURSE:
        return j.getRubisMax();
    case CRISTAL:
        return j.hasCristal(arg);
    default:
        return 0;
    }
}

// For example {AVANCE, 0, INT_MIN, 41} holds up to and including 41.
bool tient(const Joueur& j, const Test& t) {
    if (t.mesure == AUCUNE) return true;
    const int v = mesure(j, t.mesure, t.arg);
    return v >= t.min && v <= t.max;
}

// In room (gauche, haut) when both tests hold: place the mine cart, start a
// special tune, open a text, turn the hero; 0 or -1 for none.
struct Entree {
    // gauche and haut are the pixel corner of the chosen room, not the hero's screen. Changing a
    // merged block's first column or row moves that corner, and the entry rows for the room must
    // then follow.
    int zone, gauche, haut;
    Test a, b;
    bool wagon;
    // Direction uses -1 for none because 0 is accepted as a direction.
    int musique, texte, direction;
};

// All rows that hold are applied in order, so alternatives for one room need ranges that don't
// meet: zone 57 at 2560, 0 opens text 1100 up to 43 and text 1113 from 44. Rows can also add up:
// zone 68 at 320, 0 places the cart on each entry, and a second row opens text 339 only at 19.
const Entree ENTREES[] = {
    {9, PARTOUT, PARTOUT, {COFFRE_15, 28, 1, 1}, OUI, false, 0, 924, E},
    {19, PARTOUT, PARTOUT, {EPEE, 0, 5, 5}, {AVANCE, 0, INT_MIN, 41}, false, 0, 1002, -1},
    {56, 2560, 240, {AVANCE, 0, INT_MIN, 40}, OUI, false, 0, 973, -1},
    {56, 2560, 0, {COEUR, 10, 1, 1}, {EPEE, 0, INT_MIN, 4}, false, 4, 981, -1},
    {57, 2560, 240, {AVANCE, 0, INT_MIN, 42}, OUI, false, 0, 1099, -1},
    {57, 2560, 0, {AVANCE, 0, INT_MIN, 43}, OUI, false, 0, 1100, -1},
    {57, 2560, 0, {AVANCE, 0, 44, INT_MAX}, OUI, false, 0, 1113, -1},
    {57, 960, 240, {AVANCE, 0, INT_MIN, 4}, OUI, false, 25, 1014, -1},
    {57, 1280, 240, {BOURSE, 0, 0, 0}, OUI, false, 0, 1034, -1},
    {57, 1280, 0, {BOURSE, 0, 0, 0}, OUI, false, 0, 1035, -1},
    {68, 320, 0, OUI, OUI, true, 0, 0, -1},
    {68, 320, 0, {AVANCE, 0, 19, 19}, OUI, false, 0, 339, -1},
    {70, PARTOUT, PARTOUT, {AVANCE, 0, 29, 29}, OUI, false, 0, 343, -1},
    {137, PARTOUT, PARTOUT, {CRISTAL, 3, 1, 1}, {AVANCE, 0, INT_MIN, 39}, false, 0, 801, -1},
    {155, 960, 240, {AVANCE, 0, INT_MIN, 26}, OUI, false, 4, 1071, -1},
};

// ---- Floors ----

// Which bound a floor rule reads.
enum Bord { L, T };
enum Comparaison { TOUJOURS, EGAL, MOINS, AU_MOINS };

// The first rule of a zone whose test holds gives the floor:
// signe * ((bound + decalage) / pas) + ajout, or ajout alone when pas is 0.
struct RegleEtage {
    // Zones sharing the rule, padded with 0.
    int zones[3];
    // Kept apart from the bound used in the formula: zone 53 tests the top but counts floors from
    // the left.
    Bord bordTest;
    Comparaison comparaison;
    int seuil;
    Bord bord;
    // The division is on integers, so the floor changes in steps of pas pixels; decalage moves
    // where those steps fall.
    int signe, decalage, pas, ajout;
};

// Order matters within a zone, since later rows rely on earlier ones having failed. For zones 50
// to 52, left 0 gives 2, then anything under 1280 gives 1, under 2880 gives 0, and the rest -1. If
// the MOINS 1280 row came first, floor 2 would never be reached.
const RegleEtage ETAGES[] = {
    {{46, 59, 0}, L, TOUJOURS, 0, L, 1, 0, 1280, -1},
    {{47, 0, 0}, L, TOUJOURS, 0, L, -1, 0, 1920, 0},
    {{48, 0, 0}, L, TOUJOURS, 0, L, -1, 0, 2240, 0},
    {{49, 54, 0}, L, TOUJOURS, 0, L, -1, 1600, 1920, 0},
    {{50, 51, 52}, L, EGAL, 0, L, 0, 0, 0, 2},
    {{50, 51, 52}, L, MOINS, 1280, L, 0, 0, 0, 1},
    {{50, 51, 52}, L, MOINS, 2880, L, 0, 0, 0, 0},
    {{50, 51, 52}, L, TOUJOURS, 0, L, 0, 0, 0, -1},
    {{53, 0, 0}, T, AU_MOINS, 960, L, 1, 0, 1280, -2},
    {{53, 0, 0}, L, TOUJOURS, 0, L, 1, 0, 1280, 0},
    {{55, 0, 0}, T, TOUJOURS, 0, T, 1, 0, 1200, -2},
    {{56, 0, 0}, L, TOUJOURS, 0, L, 1, 0, 2240, 0},
    {{57, 0, 0}, T, AU_MOINS, 1680, T, -1, 0, 1680, 0},
    {{57, 0, 0}, L, TOUJOURS, 0, L, 1, 0, 2240, 0},
    {{60, 0, 0}, T, TOUJOURS, 0, T, 1, 0, 1200, -1},
    {{63, 78, 0}, L, TOUJOURS, 0, L, 1, 0, 960, -1},
    {{67, 0, 0}, L, TOUJOURS, 0, L, 1, 0, 640, -1},
    {{68, 0, 0}, L, EGAL, 0, L, 0, 0, 0, 0},
    {{68, 0, 0}, T, AU_MOINS, 480, L, 0, 0, 0, 1},
    {{68, 0, 0}, L, AU_MOINS, 1280, L, 0, 0, 0, 1},
    {{68, 0, 0}, L, TOUJOURS, 0, L, 0, 0, 0, 0},
    {{137, 0, 0}, T, MOINS, 960, L, 0, 0, 0, -1},
    {{137, 0, 0}, L, TOUJOURS, 0, L, 0, 0, 0, 0},
    {{150, 0, 0}, L, TOUJOURS, 0, L, -1, 0, 960, 1},
    {{154, 0, 0}, L, EGAL, 0, L, 0, 0, 0, 1},
    {{154, 0, 0}, T, EGAL, 0, L, 0, 0, 0, 0},
    {{154, 0, 0}, L, TOUJOURS, 0, L, 0, 0, 0, -1},
};

// Skips the padding, which would otherwise make zone 0 match every rule with an empty place.
bool concerne(const RegleEtage& r, int zone) {
    for (int z : r.zones)
        if (z != 0 && z == zone) return true;
    return false;
}

// TOUJOURS takes the default branch and ignores the threshold, which makes it the closing rule of
// a zone.
bool compare(Comparaison c, int v, int seuil) {
    switch (c) {
    case EGAL:
        return v == seuil;
    case MOINS:
        return v < seuil;
    case AU_MOINS:
        return v >= seuil;
    default:
        return true;
    }
}

// ---- Liftable tiles ----

// n cells from (x, y) in steps of (dx, dy), every one given the tile.
struct Suite {
    // x and y are pixels. The step can be 0 when n is 1.
    int zone, tile, x, y, dx, dy, n;
};

// The first row puts tile 30 at x 1920, 1936 and 1952 on y 272; a dy of 16 makes a column instead.
// Both soulevables() and replace() expand these rows, so a change here reaches both.
const Suite SOULEVABLES[] = {
    {46, 30, 1920, 272, 16, 0, 3},  {46, 30, 4720, 448, 0, 16, 4},  {46, 30, 1008, 48, 16, 0, 3},
    {46, 30, 864, 656, 16, 0, 3},   {46, 30, 2608, 48, 16, 0, 3},   {46, 30, 2464, 656, 16, 0, 3},
    {46, 30, 4208, 48, 16, 0, 3},   {46, 30, 4064, 656, 16, 0, 3},  {46, 30, 48, 288, 16, 0, 3},
    {46, 30, 5664, 656, 16, 0, 3},  {46, 30, 1648, 288, 16, 0, 3},  {46, 30, 1504, 896, 16, 0, 3},
    {46, 30, 3248, 288, 16, 0, 3},  {46, 30, 3104, 896, 16, 0, 3},  {46, 30, 4848, 288, 16, 0, 2},
    {47, 30, 1008, 48, 16, 0, 3},   {47, 30, 5024, 1136, 16, 0, 3}, {47, 30, 2928, 768, 16, 0, 3},
    {47, 30, 1184, 656, 16, 0, 3},  {47, 30, 4848, 48, 16, 0, 3},   {47, 30, 3104, 1376, 16, 0, 3},
    {47, 30, 1008, 1008, 16, 0, 3}, {47, 30, 5024, 656, 16, 0, 3},  {47, 30, 2928, 288, 16, 0, 1},
    {48, 30, 1008, 48, 16, 0, 3},   {48, 30, 224, 896, 16, 0, 3},   {48, 30, 3888, 48, 16, 0, 3},
    {48, 30, 3104, 896, 16, 0, 3},  {48, 30, 4208, 288, 16, 0, 3},  {48, 30, 3424, 1136, 16, 0, 3},
    {48, 30, 2288, 528, 16, 0, 3},  {48, 30, 1504, 176, 16, 0, 3},  {48, 30, 2608, 768, 16, 0, 3},
    {48, 30, 1824, 416, 16, 0, 3},  {48, 30, 688, 1008, 16, 0, 3},  {48, 30, 4704, 416, 16, 0, 2},
    {49, 31, 1008, 48, 16, 0, 3},   {49, 31, 2144, 896, 16, 0, 3},  {49, 31, 2928, 48, 16, 0, 3},
    {49, 31, 4064, 896, 16, 0, 3},  {49, 31, 688, 288, 16, 0, 3},   {49, 31, 1824, 1136, 16, 0, 3},
    {49, 31, 2608, 288, 16, 0, 3},  {49, 31, 3744, 1136, 16, 0, 3}, {49, 31, 368, 528, 16, 0, 3},
    {49, 31, 1504, 1376, 16, 0, 3}, {49, 31, 2288, 528, 16, 0, 3},  {49, 31, 3424, 1376, 16, 0, 3},
    {49, 31, 48, 768, 16, 0, 1},    {50, 31, 1008, 48, 16, 0, 3},   {50, 31, 3104, 1136, 16, 0, 3},
    {50, 31, 4848, 288, 16, 0, 3},  {50, 31, 1824, 1616, 16, 0, 3}, {50, 31, 3568, 768, 16, 0, 3},
    {50, 31, 544, 416, 16, 0, 3},   {50, 31, 4528, 1248, 16, 0, 3}, {50, 31, 1504, 896, 16, 0, 3},
    {50, 31, 3248, 48, 16, 0, 3},   {50, 31, 224, 1376, 16, 0, 3},  {50, 31, 1968, 528, 16, 0, 1},
    {51, 30, 1008, 48, 16, 0, 3},   {51, 30, 1824, 1616, 16, 0, 3}, {51, 30, 2288, 1248, 16, 0, 3},
    {51, 30, 3104, 1136, 16, 0, 3}, {51, 30, 3568, 768, 16, 0, 3},  {51, 30, 4384, 656, 16, 0, 3},
    {51, 30, 4848, 288, 16, 0, 3},  {51, 30, 544, 416, 16, 0, 1},   {52, 30, 1008, 48, 16, 0, 3},
    {52, 30, 2784, 656, 16, 0, 3},  {52, 30, 4208, 1008, 16, 0, 3}, {52, 30, 864, 416, 16, 0, 3},
    {52, 30, 2288, 768, 16, 0, 2},  {53, 30, 1008, 48, 16, 0, 3},   {53, 30, 3424, 176, 16, 0, 3},
    {53, 30, 688, 528, 16, 0, 3},   {53, 30, 1824, 896, 16, 0, 3},  {53, 30, 2608, 1008, 16, 0, 3},
    {53, 30, 224, 1616, 16, 0, 3},  {54, 30, 1008, 48, 16, 0, 3},   {54, 30, 2464, 1136, 16, 0, 3},
    {54, 30, 1648, 768, 16, 0, 3},  {54, 30, 1184, 656, 16, 0, 3},  {54, 30, 2288, 48, 16, 0, 3},
    {54, 30, 1824, 1376, 16, 0, 3}, {54, 30, 1008, 1008, 16, 0, 3}, {54, 30, 2464, 656, 16, 0, 3},
    {54, 30, 1648, 288, 16, 0, 3},  {55, 30, 1008, 48, 16, 0, 3},   {55, 30, 1184, 2576, 16, 0, 3},
    {55, 30, 1008, 1488, 16, 0, 3}, {55, 30, 1184, 416, 16, 0, 3},  {55, 30, 1008, 2928, 16, 0, 3},
    {55, 30, 1184, 1856, 16, 0, 3}, {55, 30, 1008, 768, 16, 0, 3},  {55, 30, 1184, 3296, 16, 0, 3},
    {55, 30, 1008, 2208, 16, 0, 3}, {55, 30, 1184, 1136, 16, 0, 2}, {56, 30, 1008, 48, 16, 0, 3},
    {56, 30, 864, 1376, 16, 0, 3},  {56, 30, 2608, 768, 16, 0, 3},  {56, 30, 2464, 416, 16, 0, 2},
    {57, 30, 1008, 48, 16, 0, 3},   {57, 30, 1184, 3056, 16, 0, 3}, {57, 30, 1008, 1968, 16, 0, 3},
    {57, 30, 1184, 1136, 16, 0, 1}, {58, 30, 1008, 48, 16, 0, 2},   {137, 30, 48, 768, 16, 0, 3},
    {137, 30, 224, 176, 16, 0, 3},  {137, 30, 208, 1152, 16, 0, 3}, {52, 3997, 4240, 96, 0, 16, 3},
    {140, 30, 544, 64, 0, 16, 4},   {154, 30, 64, 304, 16, 0, 2},   {155, 31, 752, 1472, 0, 0, 1},
    {155, 31, 2304, 544, 16, 0, 3},
};

// ---- Colour blocks, rails and gates ----

const int A_BAS = 1345, B_BAS = 1346, A_HAUT = 1347, B_HAUT = 1348;

enum Couleur { COULEUR_A, COULEUR_B };

// Stepped like Suite, but with a colour in place of a tile, because the tile depends on the state.
// Steps may skip cells: dx 80 with n 2 from x 112 fills 112 and 192 only.
struct SuiteCouleur {
    int zone;
    Couleur couleur;
    int x, y, dx, dy, n;
};

const SuiteCouleur COULEURS[] = {
    {24, COULEUR_B, 272, 496, 0, 16, 5},   {47, COULEUR_B, 2992, 176, 16, 0, 6},
    {47, COULEUR_B, 2992, 192, 0, 0, 1},   {47, COULEUR_B, 3072, 192, 0, 0, 1},
    {47, COULEUR_B, 4608, 416, 16, 0, 4},  {47, COULEUR_B, 4912, 688, 0, 16, 4},
    {47, COULEUR_B, 4912, 1312, 0, 0, 1},  {47, COULEUR_B, 4992, 560, 16, 0, 4},
    {47, COULEUR_B, 5248, 656, 16, 0, 4},  {47, COULEUR_B, 4304, 1312, 0, 0, 1},
    {47, COULEUR_B, 4336, 1312, 0, 0, 1},  {47, COULEUR_B, 2800, 336, 0, 16, 3},
    {47, COULEUR_A, 2384, 1072, 16, 0, 2}, {47, COULEUR_A, 3024, 112, 16, 0, 2},
    {47, COULEUR_A, 3664, 592, 16, 0, 2},  {47, COULEUR_A, 4464, 352, 0, 16, 2},
    {47, COULEUR_A, 4784, 720, 0, 0, 1},   {47, COULEUR_A, 4960, 736, 16, 0, 2},
    {47, COULEUR_A, 5040, 1216, 0, 0, 1},  {47, COULEUR_A, 5168, 576, 0, 16, 3},
    {47, COULEUR_A, 5248, 384, 16, 0, 4},  {47, COULEUR_A, 5520, 1056, 0, 16, 3},
    {62, COULEUR_B, 128, 80, 16, 0, 5},    {62, COULEUR_A, 112, 176, 16, 0, 6},
    {62, COULEUR_A, 112, 192, 80, 0, 2},
};

// The cell each zone's flip reads, and the tile that means state 1 now.
struct Bascule {
    // The tile is the one found before the flip, and state 1 is what the flip then applies. The
    // cell has to be among those permuteBlocs() rewrites, or the zone would get the same state
    // each time. In zone 62, cell 128, 80 holds B_HAUT, so state 1 lowers it to B_BAS, and the
    // next call gives 0.
    int zone, x, y, tile;
};
const Bascule BASCULES[] = {
    {24, 272, 512, B_HAUT}, {47, 2992, 192, B_HAUT}, {62, 128, 80, B_HAUT},
    {68, 656, 144, 2368},   {154, 864, 128, 2714},
};

// Rails of zone 68, by cell: the tile for state 1 and for state 0.
struct Rail {
    // i and j are map cells, not pixels.
    int i, j, un, zero;
};
// The first rail is also the cell read for zone 68: 41 * 16 = 656 and 9 * 16 = 144. Its state 1
// tile must therefore differ from the 2368 that BASCULES looks for.
const Rail RAILS[] = {{41, 9, 2367, 2368}, {34, 13, 2368, 2367}, {45, 13, 2369, 2367}};

// Gates of zone 154: the top row of each (columns 40 and 41, three rows).
const int GRILLES[] = {6, 21};
// LEVIER_X is in pixels and GRILLE_I in cells. Each lever sits two rows below its gate's top row:
// gate 6 has it at y 16 * 6 + 32 = 128, the cell BASCULES reads for zone 154. The lever of gate 21
// is written but not read, so both gates follow the first.
const int LEVIER_X = 864, GRILLE_I = 40;
const int LEVIER_BAS = 2638, LEVIER_HAUT = 2714, GRILLE_TUILE = 2720;

// Colour A starts low and colour B high, the same layout as state 0, so the first flip from it
// gives state 1.
int etatInitialDe(Couleur c) {
    return c == COULEUR_A ? A_BAS : B_HAUT;
}

} // namespace

// ---- Rooms ----

Monde::Rectangle Monde::salle(int zone, int x, int y) {
    // From here on the hero counts by screen, so every position on one screen gets the same room.
    const int c = x / ECRAN_W, r = y / ECRAN_H;
    for (const Fusion& f : FUSIONS)
        if (lit(zone, f.groupe) && dans(c, f.c0, f.c1) && dans(r, f.r0, f.r1))
            return rectangle(f, c, r);
    // With no block, the room is the single screen the hero is on.
    return Rectangle{c * ECRAN_W, r * ECRAN_H, (c + 1) * ECRAN_W, (r + 1) * ECRAN_H};
}

// Lists the merged rooms whose bounds are fixed, one entry per zone reading them: a G56 block
// yields three, for 56, 57 and 155.
std::vector<Monde::Salle> Monde::salles() {
    std::vector<Salle> v;
    for (const Fusion& f : FUSIONS) {
        // An open column or row has no single rectangle, as it depends on where the hero is.
        if (f.c0 == TOUTE || f.r0 == TOUTE) continue;
        // This range has to contain every zone that reads a block with fixed screens; one added
        // outside it would be missing from the list though salle() would still use it.
        for (int zone = 46; zone <= 155; zone++)
            if (lit(zone, f.groupe))
                v.push_back(Salle{zone, f.c0, f.c1, f.r0, f.r1, rectangle(f, f.c0, f.r0)});
    }
    return v;
}

// Sets the region from the hero's position, runs the screen actions, marks the map as explored,
// then fires the entry events. The region must come before the events, which are matched by its
// corner.
void Monde::detRegion(int zone) {
    // Outdoors the whole map stays the region; indoors the room replaces it below.
    setRegion(0, 0, largeur, hauteur);
    if (Jeu::isDehorsZone(zone)) {
        entreeSalle(zone);
        return;
    }
    Joueur* j = jeu->getJoueur();
    const Rectangle s = salle(zone, j->getX(), j->getY());
    setRegion(s.gauche, s.haut, s.droite, s.bas);
    // Taken again from the hero, because the room's corner may be on another screen of a merged
    // room.
    const int c = j->getX() / ECRAN_W, r = j->getY() / ECRAN_H;
    for (const ActionEcran& a : ACTIONS) {
        if (a.zone != zone || !dans(c, a.c0, a.c1) || !dans(r, a.r0, a.r1)) continue;
        // Audio may be absent, so it is tested before use.
        if (a.action == FIN_SPECIAL && jeu->getAudio()) jeu->getAudio()->stopSpecial();
        if (a.action == PASSAGE) passage(a.a, a.b, a.c);
        if (a.action == DRAPEAU) j->setCoffre(a.a, a.b, a.c);
    }
    // Zones 46 to 60 map to indexes 0 to 14. Every screen the room touches is marked, not just the
    // hero's: 3040 to 3360 marks columns 9 and 10. The - 1 is needed because the end bound is
    // exclusive; without it a room ending at 320 would also mark column 1.
    if (zone >= 46 && zone <= 60 && jeu->isDonjon())
        for (int ec = s.gauche / ECRAN_W; ec <= (s.droite - 1) / ECRAN_W; ec++)
            for (int er = s.haut / ECRAN_H; er <= (s.bas - 1) / ECRAN_H; er++)
                j->setExplore(zone - 46, ec, er);
    // During construction the region, screen actions and exploration are still done, but nothing
    // is put back and no entry event fires.
    if (construction) return;
    jeu->replace();
    jeu->testAnim();
    entreeSalle(zone);
}

// Expects the region to be set already, since rows naming a room are compared with its top left
// corner. A merged room therefore reacts the same from any of its screens: zone 68's block over
// columns 1..2, rows 0..1 has corner 320, 0 throughout.
void Monde::entreeSalle(int zone) {
    Joueur* j = jeu->getJoueur();
    for (const Entree& e : ENTREES) {
        if (e.zone != zone) continue;
        if (e.gauche != PARTOUT && (e.gauche != region[0] || e.haut != region[1])) continue;
        // Checked just before the effects of each row, so a row sees what earlier rows have done.
        if (!tient(*j, e.a) || !tient(*j, e.b)) continue;
        if (e.wagon) wagon(j->getPosWagon(), true);
        if (e.musique && jeu->getAudio()) jeu->getAudio()->playSpecial(e.musique);
        if (e.texte) jeu->ecrit(e.texte);
        if (e.direction >= 0) j->setDirection(static_cast<Direction>(e.direction));
    }
}

// ---- Floors ----

int Monde::etage() {
    const int zone = jeu->getZone();
    for (const RegleEtage& r : ETAGES) {
        if (!concerne(r, zone)) continue;
        if (!compare(r.comparaison, r.bordTest == L ? region[0] : region[1], r.seuil)) continue;
        // Returns before the division, which a pas of 0 would break.
        if (r.pas == 0) return r.ajout;
        const int v = r.bord == L ? region[0] : region[1];
        return r.signe * ((v + r.decalage) / r.pas) + r.ajout;
    }
    // Zones without a rule are on floor 0.
    return 0;
}

// ---- Liftable tiles ----

std::vector<Monde::PlaceTuile> Monde::soulevables() {
    // Covers all zones at once, one entry per cell, unlike replace(), which writes only the
    // current zone's cells.
    std::vector<PlaceTuile> v;
    for (const Suite& s : SOULEVABLES)
        for (int k = 0; k < s.n; k++)
            v.push_back(PlaceTuile{s.zone, s.x + k * s.dx, s.y + k * s.dy, s.tile});
    return v;
}

// Writes each cell without looking at what it holds, so a tile already lifted comes back and one
// still there is unchanged.
void Monde::replace() {
    const int zone = jeu->getZone();
    for (const Suite& s : SOULEVABLES)
        if (s.zone == zone)
            for (int k = 0; k < s.n; k++)
                setValeur(s.x + k * s.dx, s.y + k * s.dy, s.tile, 1);
}

// ---- Colour blocks, rails and gates ----

std::vector<Monde::PlaceTuile> Monde::blocsCouleur() {
    // Gives each block its starting tile, whatever the current state in play.
    std::vector<PlaceTuile> v;
    for (const SuiteCouleur& s : COULEURS)
        for (int k = 0; k < s.n; k++)
            v.push_back(
                PlaceTuile{s.zone, s.x + k * s.dx, s.y + k * s.dy, etatInitialDe(s.couleur)});
    return v;
}

// Flips the current zone between two states. The state isn't stored here: it is worked out from
// the tile on the map, then written back through the blocks, rails or gates, so each call undoes
// the one before.
void Monde::permuteBlocs() {
    const int zone = jeu->getZone();
    // Leaves before the final call too, so in this zone nothing at all happens.
    if (zone == 90) return;
    int etat = 0;
    // Must run before the loops below, which overwrite the very cell read here. A zone with no row
    // keeps state 0.
    for (const Bascule& b : BASCULES)
        if (b.zone == zone) etat = motifValue(b.x, b.y) == b.tile ? 1 : 0;
    for (const SuiteCouleur& s : COULEURS) {
        if (s.zone != zone) continue;
        // State 1 lowers colour B and raises colour A; state 0 the reverse.
        const bool haut = (s.couleur == COULEUR_A) == (etat == 1);
        // In state 1, A compares true with true and is raised to A_HAUT, while B compares false
        // with true and drops to B_BAS.
        const int tile = s.couleur == COULEUR_A ? (haut ? A_HAUT : A_BAS) : (haut ? B_HAUT : B_BAS);
        // The last argument follows the height: 2 for a raised block, 0 for a lowered one.
        for (int k = 0; k < s.n; k++)
            setValeur(s.x + k * s.dx, s.y + k * s.dy, tile, haut ? 2 : 0);
    }
    if (zone == 68) {
        // Rails are set by cell with setMap, while the blocks above go through setValeur by pixel.
        for (const Rail& r : RAILS)
            setMap(r.i, r.j, etat ? r.un : r.zero);
        // Keeps the hero's record of the rails in step with the tiles just set.
        jeu->getJoueur()->setPosRails(etat);
    }
    if (zone == 154) {
        jeu->son(20);
        for (int v : GRILLES) {
            // State 0 raises the lever and hands the gate's cells to passage(); state 1 lowers it
            // and draws the gate itself.
            if (etat == 0) {
                setValeur(LEVIER_X, 16 * v + 32, LEVIER_HAUT, 1);
                passage(GRILLE_I, v, 1);
                continue;
            }
            setValeur(LEVIER_X, 16 * v + 32, LEVIER_BAS, 0);
            // Lays six consecutive tiles in two columns and three rows: k % 2 picks the column and
            // k / 2 the row. For gate 6, k = 3 puts tile 2723 at cell 41, 7.
            for (int k = 0; k < 6; k++)
                setMap(GRILLE_I + k % 2, v + k / 2, GRILLE_TUILE + k);
            for (int qi = 2 * GRILLE_I; qi <= 2 * GRILLE_I + 2; qi++)
                for (int qj = 2 * v; qj <= 2 * v + 5; qj++)
                    setMurs(qi, qj, 1);
        }
    }
    // Comes last, once the map shows the new state, and is reached even by zones with no blocks,
    // which pass 0.
    jeu->permuteBloc(etat);
}
