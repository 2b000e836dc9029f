#ifndef PROJECTILETABLES_H
#define PROJECTILETABLES_H

#include "Boite.h"

class Jeu;

// What the projectiles' kit (ProjectileKit.cpp) reads of each program: its
// kinds, in the program's content/TirTables.cpp.

// How a projectile reaches what it touches.
enum class Coup {
    Aucun,  // nothing
    Pointe, // the 1 by 1 point on the box's leading edge
    Boite,  // the whole box
};

// What a hit does to the projectile.
enum class ApresVol { Rien, Retire, Retour, Feu, Casse };

struct GenreProjectile {
    int premier, dernier;       // the kinds of the row
    const char* image;          // below data/images/
    int w, h;                   // one frame
    Boite vertical, horizontal; // box flying up or down, left or right
    int animMax;
    int vanim; // 0 keeps the current one
    int portee;
    int porteeHaut; // the range when flying up; 0 for the same as portee
    int son;        // played when the kind is set; 0 for none
    Coup coup;
    int arme, force;              // Jeu::testEpee; arme -1 for none
    int degat, forceDegat, recul; // Jeu::testDegat on the hero; degat -1 for none
    ApresVol suite;
};
// The row of a kind, or null for the kinds that have none.
const GenreProjectile* genreProjectile(int kind);

// The boxes that the programs' kinds share.
constexpr Boite kBoite16 = {0, 0, 16, 16};
constexpr Boite kBoite17 = {0, 0, 17, 17};
constexpr Boite kBoite28 = {0, 0, 28, 28};
constexpr Boite kBoite32 = {0, 0, 32, 32};
constexpr Boite kFlecheVerticale = {4, 0, 7, 16};
constexpr Boite kFlecheHorizontale = {0, 4, 16, 7};
constexpr Boite kBoiteBuisson = {0, 0, 27, 43};
constexpr Boite kBoiteGel = {0, 0, 42, 36};

// The arrows, which stick where their flight ends.
bool estFleche(int kind);
// The objects thrown or put down, which break where they lie when put down
// and splash or fall at the end of their range.
bool estLance(int kind);

// The weapon kind that a hit of the kind deals where the game stands, from
// its row's.
int armeProjectile(Jeu& jeu, int kind, int arme);

#endif
