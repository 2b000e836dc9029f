/*
 * Describes projectiles, short effects and aimed enemy shots in two constant tables and finds the
 * row for a kind number. A projectile row covers a span of kinds and a shot row a single kind, so
 * the two searches compare differently. Both give a pointer into the table, or null when no row
 * fits. Small helpers group kinds and pass a hit on the hero to the game.
 */
#include "TirTables.h"

#include "Jeu.h"
#include "VolKit.h"

namespace {

// The first two numbers are a span of kinds, ends included: 9 to 12 share the bush row, and 21 and
// 22 share a throwing row. Kinds 13, 14 and 18 have no row. A damage kind of -1 goes with no force
// and no push on the hero; only the bomb, kind 4, has all three set, to 7, 5 and 16. The two boxes
// differ for shapes that turn: the hook swaps its 12 and 8.
const GenreProjectile kProjectiles[] = {
    // clang-format off
    // kinds, picture, frame w h, box up/down and left/right, frames, ms, range, range up,
    // sound, hit, weapon kind and force, damage kind, force and push on the hero, on a hit
    {1,  1,  "objet/projectiles.png",    16, 16, kFlecheVerticale, kFlecheHorizontale, 0,  120, 0,   0,  0,  Coup::Pointe, 2,  2, -1, 0, 0,  ApresVol::Retire},
    {2,  2,  "objet/projectilesarg.png", 16, 16, kFlecheVerticale, kFlecheHorizontale, 0,  120, 0,   0,  0,  Coup::Pointe, 2,  5, -1, 0, 0,  ApresVol::Retire},
    {3,  3,  "objet/grappin.png",        12, 12, {0, 0, 12, 8},    {0, 0, 8, 12},      0,  120, 208, 0,  0,  Coup::Pointe, 3,  1, -1, 0, 0,  ApresVol::Retour},
    {4,  4,  "objet/bombe.png",          16, 16, kBoite16,         kBoite16,           30, 120, 0,   0,  0,  Coup::Boite,  7,  5, 7,  5, 16, ApresVol::Rien},
    {5,  5,  "objet/magie.png",          17, 17, kBoite17,         kBoite17,           0,  120, 0,   0,  0,  Coup::Boite,  4,  3, -1, 0, 0,  ApresVol::Feu},
    {6,  6,  "objet/magie.png",          17, 17, kBoite17,         kBoite17,           0,  120, 0,   0,  0,  Coup::Boite,  5,  3, -1, 0, 0,  ApresVol::Retire},
    {7,  7,  "objet/feu.png",            16, 16, kBoite16,         kBoite16,           5,  120, 0,   0,  0,  Coup::Boite,  4,  1, -1, 0, 0,  ApresVol::Rien},
    {8,  8,  "objet/plouf.png",          16, 16, kBoite16,         kBoite16,           3,  40,  0,   0,  31, Coup::Aucun,  -1, 0, -1, 0, 0,  ApresVol::Rien},
    {9,  12, "objet/buisson.png",        27, 43, kBoiteBuisson,    kBoiteBuisson,      6,  120, 0,   0,  38, Coup::Aucun,  -1, 0, -1, 0, 0,  ApresVol::Rien},
    {15, 15, "ennemi/explo.png",         28, 28, kBoite28,         kBoite28,           6,  60,  0,   0,  0,  Coup::Aucun,  -1, 0, -1, 0, 0,  ApresVol::Rien},
    {16, 16, "arlen/exploLapin.png",     28, 28, kBoite28,         kBoite28,           3,  60,  0,   0,  0,  Coup::Aucun,  -1, 0, -1, 0, 0,  ApresVol::Rien},
    {17, 17, "arlen/exploVael.png",      28, 28, kBoite28,         kBoite28,           3,  60,  0,   0,  0,  Coup::Aucun,  -1, 0, -1, 0, 0,  ApresVol::Rien},
    {19, 19, "arlen/gel.png",            42, 36, kBoiteGel,        kBoiteGel,          0,  120, 0,   0,  0,  Coup::Aucun,  -1, 0, -1, 0, 0,  ApresVol::Rien},
    {20, 20, "arlen/splash.png",         32, 32, kBoite32,         kBoite32,           4,  120, 0,   0,  0,  Coup::Aucun,  -1, 0, -1, 0, 0,  ApresVol::Rien},
    {21, 22, "arlen/objets.png",         16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  1, -1, 0, 0,  ApresVol::Casse},
    {23, 23, "arlen/objets.png",         16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  2, -1, 0, 0,  ApresVol::Casse},
    {24, 24, "arlen/objets.png",         16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  1, -1, 0, 0,  ApresVol::Casse},
    {25, 25, "arlen/objets.png",         16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  2, -1, 0, 0,  ApresVol::Casse},
    {26, 26, "arlen/objets.png",         16, 16, kBoite16,         kBoite16,           0,  120, 64,  56, 0,  Coup::Boite,  9,  4, -1, 0, 0,  ApresVol::Casse},
    // clang-format on
};

// The picture number is not the kind: kind 6 uses picture 8, and kind 8 uses picture 9. Kinds 10
// and 11 share picture 11 and are told apart by row, 0 against 16. Where "by axis" is true the
// size follows the direction: kind 2 is 7 by 16 vertically and 16 by 7 horizontally.
const GenreSnipe kSnipes[] = {
    // clang-format off
    //kind pic  by axis vertical horizontal force dmg frames back   drawing              row  bounces fixed speed
    {1,   2,  false,  7,   7,   7,   7,   2,  4, 0, true,  DessinSnipe::Bille,    0, false, false, 0, 0},
    {2,   3,  true,   7,  16,  16,   7,   4,  4, 1, false, DessinSnipe::Fleche,   0, false, false, 0, 0},
    {3,   4,  true,  16,   8,   8,  16,   4, 12, 1, true,  DessinSnipe::Carreau,  0, false, false, 0, 0},
    {4,   5,  false,  8,  13,   8,  13,   2,  6, 0, false, DessinSnipe::Fixe,     0, false, false, 0, 0},
    {5,   6,  false, 16,  16,  16,  16,   7, 12, 1, true,  DessinSnipe::Boule,    0, false, false, 0, 0},
    {6,   8,  false, 83, 148,  83, 148,   9, 12, 4, false, DessinSnipe::Pendu,    0, false, true,  0, 0},
    {7,   7,  false, 22,  22,  22,  22,   0, 13, 1, false, DessinSnipe::Colonne,  0, true,  false, 0, 0},
    {8,   9,  false,  7,   7,   7,   7,   0, 15, 0, true,  DessinSnipe::Bille,    0, false, false, 0, 0},
    {9,   10, false,  7,   7,   7,   7,   0, 19, 0, true,  DessinSnipe::Bille,    0, false, false, 0, 0},
    {10,  11, false, 16,  16,  16,  16,   8,  4, 1, true,  DessinSnipe::Rangee,   0, false, false, 0, 0},
    {11,  11, false, 16,  16,  16,  16,   6,  5, 1, true,  DessinSnipe::Rangee,  16, false, false, 0, 0},
    {12,  12, false,  7,   7,   7,   7,   0, 21, 0, true,  DessinSnipe::Bille,    0, false, false, 0, 0},
    // clang-format on
};

} // namespace

Table<GenreProjectile> genresProjectiles() {
    return tableOf(kProjectiles);
}

// Takes the first span that holds the kind, so spans must not overlap. Kind 11 lies within 9 to 12
// and gets the bush row; 0, 13 and 27 get null, which the caller has to check.
const GenreProjectile* genreProjectile(int kind) {
    for (const GenreProjectile& g : kProjectiles)
        if (kind >= g.premier && kind <= g.dernier) return &g;
    return nullptr;
}

// The hook, kind 3, also hits as Coup::Pointe but does not count as an arrow.
bool estFleche(int kind) {
    return kind == 1 || kind == 2;
}

// The objects the hero throws or puts down.
bool estLance(int kind) {
    // These are the kinds whose rows end in ApresVol::Casse, so a new throwing kind must widen
    // this range too.
    return kind >= 21 && kind <= 26;
}

// The weapon kind comes back unchanged, whatever the projectile or the state of the game.
int armeProjectile(Jeu&, int, int arme) {
    return arme;
}

// testDegat decides the hit; any result other than zero becomes true.
bool blesseHeros(Jeu& jeu, int x, int y, int w, int h, int degat, int force, Direction d,
                 int recul) {
    return jeu.testDegat(x, y, w, h, degat, force, d, recul) != 0;
}

Table<GenreSnipe> genresSnipes() {
    return tableOf(kSnipes);
}

// Wants an exact match, unlike the spans of genreProjectile: kind 12 gives the last row and 13
// gives null.
const GenreSnipe* genreSnipe(int kind) {
    for (const GenreSnipe& g : kSnipes)
        if (g.kind == kind) return &g;
    return nullptr;
}
