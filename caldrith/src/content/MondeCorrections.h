#ifndef MONDE_CORRECTIONS_H
#define MONDE_CORRECTIONS_H

#include "JeuEvents.h"
#include "Table.h"

// What the saved progress rewrites on a zone's freshly read map of caldrith:
// every passage opened before opens again, and the chests lie closed with
// their contents or open. The openers (bombs, keys, the hammer) set the flag
// of the row whose passage they open, and the data set generator shuts each
// row's doorway with the lock or crack its opener looks for.

// Passage kind at cell (i, j) (Ouverture), the same passage.
inline bool memeOuverture(const Ouverture& a, const Ouverture& b) {
    return a.i == b.i && a.j == b.j && a.kind == b.kind;
}

// What opens a passage of the tables below.
enum class Ouvreur {
    MurDehors,  // a bomb on a cracked outdoor wall
    Marteau,    // the hammer on the staircase's stones
    PorteBoss,  // the dungeon's boss key, kept
    PorteCle,   // one small key, spent
    MurDonjon,  // a bomb on a cracked wall between rooms
};

// A passage opened again while flag (groupe, n) of the hero is set: group 0
// outdoors, zone - 11 in the dungeons.
struct PassageCorrige {
    int zone, n;
    Ouverture o;
    Ouvreur par;
};
// In the order the corrections open them.
Table<PassageCorrige> passagesCorriges();

// The flag n of zone's row that opener par opens at o, -1 when no row does.
int drapeauDuPassage(int zone, const Ouverture& o, Ouvreur par);

// A dungeon's chests: map, compass and boss key (kept in its key entries 0
// to 2), and its item chest (item -1: none).
struct CoffresDonjon {
    int zone;
    int carteX, carteY, boussoleX, boussoleY, cleBossX, cleBossY;
    int objet, objetX, objetY, texteObjet;
};
Table<CoffresDonjon> coffresDonjons();

// A small-key chest, opened once flag (zone - 11, n) is set.
struct CoffreCle {
    int zone, n, x, y;
};
Table<CoffreCle> coffresCles();

// Zone 18's cracked floor, a hole once its flag is set: the 2 by 2 cells
// from its top-left corner (pixels).
constexpr int kZoneSolFissure = 18, kDrapeauSolFissure = 4;
constexpr int kSolFissureX = 2688, kSolFissureY = 592;
constexpr int kSolFissure = 1894;
constexpr int kTrou[4] = {1997, 1999, 2003, 2005};
// Zone 20's key block, floor once its flag is set.
constexpr int kZoneBlocCle = 20, kDrapeauBlocCle = 8;
constexpr int kBlocCleX = 2400, kBlocCleY = 368;
constexpr int kBlocCle = 2416, kSolBlocCle = 2304;

#endif
