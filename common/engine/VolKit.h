#ifndef VOLKIT_H
#define VOLKIT_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// What the projectiles and the aimed shots of every program share in flight:
// the height level over the map's ledges, the leading point of a box, and the
// pictures that trail behind the ice bolt and the grapple.

// A hit on the hero over the box (Jeu::testDegat), pushed `recul` pixels
// where the program's hero takes the push from the blow (caldrith's has its
// own); each program's content/TirTables.cpp.
bool blesseHeros(Jeu& jeu, int x, int y, int w, int h, int degat, int force, Direction d,
                 int recul);

// A walk code that stops a flight on the ground.
bool codeMur(int code);

// The change of height level on walk code `code` when moving by (sx, sy),
// read by their signs; a diagonal move counts both axes.
int niveauRebord(int code, double sx, double sy);

// The point of a box's leading edge when moving in d, `dedans` pixels inside it.
void pointeAvant(Direction d, int dedans, int bx, int by, int bw, int bh, int& px, int& py);

// The ice bolt's trail at screen point (ex, ey), after `vol` pixels flown.
void dessineTrainee(SDL_Surface* image, SDL_Surface* screen, Direction d, int ex, int ey, int vol);

// The grapple's chain behind the tip at screen point (ex, ey), after `vol` pixels flown.
void dessineChaine(SDL_Surface* image, SDL_Surface* screen, Direction d, int ex, int ey, int vol);

#endif
