#ifndef PERSONNAGE_H
#define PERSONNAGE_H

#include "Listable.h"
#include "ZoneRect.h"

#include <SDL.h>

enum Direction { N = 0, S = 1, W = 2, E = 3 };

// Base of every character: position, respawn point, size, life, facing,
// animation frame, sprite sheet and hit box.
class Personnage : public Listable {
  public:
    Personnage();
    ~Personnage() override;

    int getX() const { return x; }
    int getY() const { return y; }
    int getW() const { return w; }
    int getH() const { return h; }
    int getXDep() const { return xDep; }
    int getYDep() const { return yDep; }
    Direction getDirDep() const { return dirDep; }
    int getVie() const { return vie; }
    int getVieMax() const { return vieMax; }
    int getInvincible() const { return invincible; }
    ZoneRect* getZoneBase() { return zoneBase; }
    Direction getDirection() const { return direction; }

    void setX(int i) { x = i; }
    void setY(int i) { y = i; }
    void setW(int i) { w = i; }
    void setH(int i) { h = i; }
    void setXDep(int i) { xDep = i; }
    void setYDep(int i) { yDep = i; }
    void setDirDep(Direction d) { dirDep = d; }
    void setInvincible(int i) { invincible = i; }
    void setDirection(Direction d) { direction = d; }

    // Makes the current place the restart place, keeping the old one (tidemere's
    // hero goes back to it; the other programs never read it).
    void saveEmpl();

  protected:
    int x, y;
    int xDep, yDep;
    int oldXDep, oldYDep;
    int vie, vieMax;
    int invincible;
    Direction direction;
    int h, w;
    int anim, animMax;
    Direction dirDep;
    SDL_Surface* image;
    Uint32 ticks;
    ZoneRect* zoneBase;
};

#endif
