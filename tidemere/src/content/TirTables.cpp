/*
 * Describes projectiles and aimed enemy shots as two constant tables, and answers questions about
 * a kind number from them. A caller holds only the number and asks for its row, which comes back
 * as a pointer into the table, or null when no row covers it. The small predicates and the weapon
 * override work on kind numbers written here a second time, without reading the rows, so a kind
 * added or renumbered in a table has to be carried over to them by hand.
 */
#include "Jeu.h"
#include "ProjectileTables.h"
#include "SnipeTables.h"
#include "VolKit.h"

// The kinds of the projectiles and of the aimed enemy shots.

namespace {

// Each row starts with the first and last kind it covers, both included: 9 to 12 share one row,
// while 13, 14 and 18 have none. The ranges do not overlap, so the order of the rows does not
// affect a lookup. The values are matched to fields by position. A -1 as weapon or damage kind
// goes with a force of 0: kind 1 has weapon kind 2 but damage kind -1, kind 29 the reverse, and
// kinds 4 and 140 carry both.
const GenreProjectile GENRES[] = {
    // clang-format off
    // kinds, picture, frame w h, box up/down and left/right, frames, ms, range, range up,
    // sound, hit, weapon kind and force, damage kind, force and push on the hero, on a hit
    {1,   1,   "objet/projectiles.png",      16, 16, kFlecheVerticale, kFlecheHorizontale, 0,  120, 0,   0,  0,  Coup::Pointe, 2,  2,  -1, 0, 0,  ApresVol::Retire},
    {2,   2,   "objet/projectilesarg.png",   16, 16, kFlecheVerticale, kFlecheHorizontale, 0,  120, 0,   0,  0,  Coup::Pointe, 2,  5,  -1, 0, 0,  ApresVol::Retire},
    {3,   3,   "objet/grappin.png",          12, 12, {0, 0, 12, 8},    {0, 0, 8, 12},      0,  120, 208, 0,  0,  Coup::Pointe, 3,  1,  -1, 0, 0,  ApresVol::Retour},
    {4,   4,   "objet/bombe.png",            16, 16, kBoite16,         kBoite16,           30, 120, 0,   0,  0,  Coup::Boite,  7,  5,  7,  5, 16, ApresVol::Rien},
    {5,   5,   "objet/magie.png",            17, 17, kBoite17,         kBoite17,           0,  120, 0,   0,  0,  Coup::Boite,  4,  3,  -1, 0, 0,  ApresVol::Feu},
    {6,   6,   "objet/magie.png",            17, 17, kBoite17,         kBoite17,           0,  120, 0,   0,  0,  Coup::Boite,  5,  3,  -1, 0, 0,  ApresVol::Retire},
    {7,   7,   "objet/feu.png",              16, 16, kBoite16,         kBoite16,           5,  120, 0,   0,  0,  Coup::Boite,  4,  1,  -1, 0, 0,  ApresVol::Rien},
    {8,   8,   "objet/plouf.png",            16, 16, kBoite16,         kBoite16,           3,  40,  0,   0,  31, Coup::Aucun,  -1, 0,  -1, 0, 0,  ApresVol::Rien},
    {9,   12,  "objet/buisson.png",          27, 43, kBoiteBuisson,    kBoiteBuisson,      6,  120, 0,   0,  38, Coup::Aucun,  -1, 0,  -1, 0, 0,  ApresVol::Rien},
    {15,  15,  "ennemi/explo.png",           28, 28, kBoite28,         kBoite28,           6,  60,  0,   0,  0,  Coup::Aucun,  -1, 0,  -1, 0, 0,  ApresVol::Rien},
    {16,  16,  "arlen/exploLapin.png",       28, 28, kBoite28,         kBoite28,           3,  60,  0,   0,  0,  Coup::Aucun,  -1, 0,  -1, 0, 0,  ApresVol::Rien},
    {17,  17,  "arlen/exploVael.png",        28, 28, kBoite28,         kBoite28,           3,  60,  0,   0,  0,  Coup::Aucun,  -1, 0,  -1, 0, 0,  ApresVol::Rien},
    {19,  19,  "arlen/gel.png",              42, 36, kBoiteGel,        kBoiteGel,          0,  120, 0,   0,  0,  Coup::Aucun,  -1, 0,  -1, 0, 0,  ApresVol::Rien},
    {20,  20,  "arlen/splash.png",           32, 32, kBoite32,         kBoite32,           4,  120, 0,   0,  0,  Coup::Aucun,  -1, 0,  -1, 0, 0,  ApresVol::Rien},
    {21,  22,  "arlen/objets.png",           16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  1,  -1, 0, 0,  ApresVol::Casse},
    {23,  23,  "arlen/objets.png",           16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  2,  -1, 0, 0,  ApresVol::Casse},
    {24,  24,  "arlen/objets.png",           16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  1,  -1, 0, 0,  ApresVol::Casse},
    {25,  25,  "arlen/objets.png",           16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  2,  -1, 0, 0,  ApresVol::Casse},
    {26,  27,  "arlen/objets.png",           16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  4,  -1, 0, 0,  ApresVol::Casse},
    {28,  28,  "arlen/objets.png",           16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  2,  -1, 0, 0,  ApresVol::Casse},
    {29,  29,  "arlen/objets.png",           16, 16, kBoite16,         kBoite16,           0,  120, 128, 0,  0,  Coup::Boite,  -1, 0,  9,  2, 16, ApresVol::Casse},
    {30,  30,  "objet/projectilesfeu.png",   16, 16, kFlecheVerticale, kFlecheHorizontale, 0,  120, 0,   0,  0,  Coup::Pointe, 4,  10, -1, 0, 0,  ApresVol::Retire},
    {31,  31,  "objet/projectilesglace.png", 16, 16, kFlecheVerticale, kFlecheHorizontale, 0,  120, 0,   0,  0,  Coup::Pointe, 5,  7,  -1, 0, 0,  ApresVol::Retire},
    {32,  32,  "objet/projectileslum.png",   16, 16, kFlecheVerticale, kFlecheHorizontale, 0,  120, 0,   0,  0,  Coup::Pointe, 11, 20, -1, 0, 0,  ApresVol::Retire},
    {33,  33,  "objet/projectilesor.png",    16, 16, kFlecheVerticale, kFlecheHorizontale, 0,  120, 0,   0,  0,  Coup::Pointe, 21, 1,  -1, 0, 0,  ApresVol::Retire},
    {40,  40,  "objet/Zzzz.png",             8,  16, {0, 0, 8, 16},    {0, 0, 8, 16},      3,  240, 0,   0,  0,  Coup::Aucun,  -1, 0,  -1, 0, 0,  ApresVol::Rien},
    {41,  41,  "objet/naufrage.png",         32, 32, kBoite32,         kBoite32,           3,  60,  0,   0,  0,  Coup::Aucun,  -1, 0,  -1, 0, 0,  ApresVol::Rien},
    {42,  42,  "objet/Wagon.png",            2,  26, {0, 0, 2, 26},    {0, 0, 2, 26},      0,  0,   0,   0,  0,  Coup::Aucun,  -1, 0,  -1, 0, 0,  ApresVol::Rien},
    {130, 130, "arlen/objets.png",           16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  4,  -1, 0, 0,  ApresVol::Casse},
    {140, 140, "objet/bombe.png",            32, 32, kBoite32,         kBoite32,           0,  120, 0,   0,  16, Coup::Boite,  7,  5,  7,  5, 16, ApresVol::Rien},
    // clang-format on
};

// One row per kind, with no ranges. The two size pairs differ only in the rows marked by axis:
// kind 2 is 7 by 16 vertically and 16 by 7 horizontally, while the other rows repeat one pair.
// Several kinds may share a picture: 10 and 11 both use picture 11 and differ in the sheet row, 0
// against 16, as well as in force and damage, and 20 is kind 10 with damage 12 in place of 4. Only
// kind 15 has a speed pair other than 0, 0.
const GenreSnipe SNIPES[] = {
    // clang-format off
    //kind pic by axis vertical  horizontal force dmg frames back drawing              row bounces fixed speed
    {1,  2,  false,   7,   7,   7,   7,   2,  4, 0, true,  DessinSnipe::Bille,     0, false, false, 0, 0},
    {2,  3,  true,    7,  16,  16,   7,   4,  4, 1, false, DessinSnipe::Fleche,    0, false, false, 0, 0},
    {3,  4,  true,   16,   8,   8,  16,   6, 12, 1, true,  DessinSnipe::Carreau,   0, false, false, 0, 0},
    {4,  5,  false,   8,  13,   8,  13,   2,  6, 0, false, DessinSnipe::Fixe,      0, false, false, 0, 0},
    {5,  6,  false,  16,  16,  16,  16,   7, 12, 1, true,  DessinSnipe::Boule,     0, false, false, 0, 0},
    {6,  8,  false,  83, 148,  83, 148,  15, 12, 4, false, DessinSnipe::Pendu,     0, false, true,  0, 0},
    {7,  7,  false,  22,  22,  22,  22,   0, 13, 1, false, DessinSnipe::Colonne,   0, true,  false, 0, 0},
    {8,  9,  false,   7,   7,   7,   7,   0, 15, 0, true,  DessinSnipe::Bille,     0, false, false, 0, 0},
    {9,  10, false,   7,   7,   7,   7,   0, 19, 0, true,  DessinSnipe::Bille,     0, false, false, 0, 0},
    {10, 11, false,  16,  16,  16,  16,   8,  4, 1, true,  DessinSnipe::Rangee,    0, false, false, 0, 0},
    {11, 11, false,  16,  16,  16,  16,   6,  5, 1, true,  DessinSnipe::Rangee,   16, false, false, 0, 0},
    {12, 12, false,   7,   7,   7,   7,   0, 21, 0, true,  DessinSnipe::Bille,     0, false, false, 0, 0},
    {13, 13, false,  22,  22,  22,  22,   0, 22, 1, false, DessinSnipe::Colonne,   0, true,  false, 0, 0},
    {14, 14, false,  28,  16,  28,  16,  35,  4, 4, false, DessinSnipe::Colonne,   0, false, false, 0, 0},
    {15, 15, false,  64,  16,  64,  16,   0, 12, 0, false, DessinSnipe::Fixe,      0, false, true,  0, 2},
    {16, 16, true,    7,  16,  16,   7,   4, 24, 1, false, DessinSnipe::Fleche,    0, false, false, 0, 0},
    {17, 17, true,   16,   8,   8,  16,   6, 24, 1, true,  DessinSnipe::Carreau,   0, false, false, 0, 0},
    {18, 18, false,   7,   7,   7,   7,   5, 24, 0, true,  DessinSnipe::Bille,     0, false, false, 0, 0},
    {19, 19, false,  31,  31,  31,  31,  80,  4, 3, false, DessinSnipe::Pendu,     0, false, false, 0, 0},
    {20, 11, false,  16,  16,  16,  16,   8, 12, 1, true,  DessinSnipe::Rangee,    0, false, false, 0, 0},
    {21, 2,  false,   7,   7,   7,   7,   2,  4, 0, true,  DessinSnipe::Bille,     0, false, false, 0, 0},
    // clang-format on
};

// Must stay equal to the kind of the row whose weapon kind is 21, since armeProjectile compares
// against this number and never looks at the table.
const int kFlecheOr = 33;
// The zone where the gold arrow deals weapon kind 12 instead of its own.
const int kZoneFlecheOr = 60, kArmeFlecheOrZone = 12;

} // namespace

// Scans from the top and returns the first row whose inclusive range holds the kind, so 11 yields
// the row of 9 to 12. The pointer refers to the static table: it stays valid for the whole run and
// must not be deleted.
const GenreProjectile* genreProjectile(int kind) {
    for (const GenreProjectile& g : GENRES)
        if (kind >= g.premier && kind <= g.dernier) return &g;
    // Reached for a kind in a gap between ranges, such as 0 or 13, so the result has to be tested
    // before use.
    return nullptr;
}

// These six kinds are the rows with the two arrow boxes. The hit mode alone would not single them
// out, as kind 3 is also Coup::Pointe but comes back with ApresVol::Retour. A new arrow kind
// outside 30 to 33 needs its own test here.
bool estFleche(int kind) {
    return kind == 1 || kind == 2 || (kind >= 30 && kind <= 33);
}

// The thrown objects and the dropped rock.
bool estLance(int kind) {
    // The same kinds are the ones whose rows end in ApresVol::Casse. Kind 130 lies apart from the
    // run 21 to 29 and is therefore tested alone.
    return (kind >= 21 && kind <= 29) || kind == 130;
}

// Only the weapon kind is replaced, never the force, and both the kind and the zone must match. In
// zone 60 a kind 33 passed with weapon 21 gives 12; in another zone it gives 21 again, and kind 32
// keeps its 11 even in zone 60.
int armeProjectile(Jeu& jeu, int kind, int arme) {
    return kind == kFlecheOr && jeu.getZone() == kZoneFlecheOr ? kArmeFlecheOrZone : arme;
}

// Turns the numeric answer of testDegat into a yes or no: whatever is not zero counts as a hit.
// The damage kind comes before the force, and both are plain ints, so swapping them would still
// compile.
bool blesseHeros(Jeu& jeu, int x, int y, int w, int h, int degat, int force, Direction d,
                 int recul) {
    return jeu.testDegat(x, y, w, h, degat, force, d, recul) != 0;
}

// Matches the number exactly, and returns a pointer into the static table that the caller does not
// own.
const GenreSnipe* genreSnipe(int kind) {
    for (const GenreSnipe& g : SNIPES)
        if (g.kind == kind) return &g;
    // Kinds run from 1 to 21 without a gap, so null means a number outside that range.
    return nullptr;
}
