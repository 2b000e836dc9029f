#ifndef ZONERECT_H
#define ZONERECT_H

#include "Listable.h"

#include <SDL.h>

// A listed rectangle, relative to its owner's position: hit, attack and
// vulnerable boxes.
class ZoneRect : public Listable {
  public:
    explicit ZoneRect(SDL_Rect* z);
    ZoneRect(int x, int y, int w, int h);
    ~ZoneRect() override;

    SDL_Rect* getZone() { return zone; }
    void setZone(SDL_Rect* z);
    ZoneRect* getSuivant() { return static_cast<ZoneRect*>(suivant); }

  private:
    SDL_Rect* zone;
};

#endif
