#ifndef PROJECTILE_H
#define PROJECTILE_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// A projectile of the hero or of an enemy: its type (0 the list's head), its
// direction, its place and its speed. Its flight and pictures come with its
// types: none is drawn yet.
class Projectile : public Personnage {
  public:
    Projectile(Jeu* jeu, int type, Direction d, int x, int y, int vitesse);
    int getType() const { return type; }
    int getVitesse() const { return vitesse; }
    void draw(SDL_Surface* screen);

  private:
    Jeu* jeu;
    int type;
    int vitesse;
};

#endif
