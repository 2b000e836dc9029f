#ifndef PROJECTILE_H
#define PROJECTILE_H

#include "Listable.h"
#include "Personnage.h"
#include <SDL.h>

class Jeu;

class Projectile : public Listable {
  public:
    Projectile(Jeu* jeu, int type, Direction d, int x, int y, int v);
    ~Projectile() override;

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
