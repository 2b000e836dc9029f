#ifndef BOUCLIER_H
#define BOUCLIER_H

#include <SDL.h>

class ZoneRect;

// The hero's shield sprite: one sheet with the four views side by side, and
// the box it was last drawn into.
class Bouclier {
  public:
    // Takes ownership of the sheet; niveau is the shield level (1 to 4), or 10
    // for the demon form's shield.
    Bouclier(SDL_Surface* image, int niveau);
    ~Bouclier();
    Bouclier(const Bouclier&) = delete;
    Bouclier& operator=(const Bouclier&) = delete;

    // Takes ownership of the box, freeing the one held before (unless it is the same).
    void setZone(ZoneRect* z);
    ZoneRect* getZone() { return zone; }
    int getNiveau() const { return niveau; }

    // Keeps box as its zone, fits it and the source x to the level's sheet and
    // draws (sx, sy, box w, box h) at the box. Box in screen pixels; side 0 up,
    // 1 down, 2 left, 3 right (other values take no correction).
    void draw(SDL_Surface* screen, int sx, int sy, ZoneRect* box, int side);

  private:
    ZoneRect* zone;
    SDL_Surface* image;
    int niveau;
};

#endif
