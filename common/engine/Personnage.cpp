/*
 * Sets up a character, frees the hit box and sheet it owns, and records its restart place.
 */
#include "Personnage.h"

#include "Clock.h"

Personnage::Personnage()
    : x(0), y(0), xDep(0), yDep(0), oldXDep(0), oldYDep(0), vie(1), vieMax(1), invincible(0),
      direction(S), h(0), w(0), anim(0), animMax(0), dirDep(S), image(nullptr),
      ticks(clockTicks()), zoneBase(new ZoneRect(0, 0, 0, 0)) {}

Personnage::~Personnage() {
    if (image) SDL_FreeSurface(image);
    delete zoneBase;
}

void Personnage::saveEmpl() {
    // The old pair must be saved before xDep and yDep are overwritten.
    oldXDep = xDep;
    oldYDep = yDep;
    xDep = x;
    yDep = y;
    dirDep = direction;
}
