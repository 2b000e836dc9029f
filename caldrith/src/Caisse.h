#ifndef CAISSE_H
#define CAISSE_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// A pushable block of 16 by 16 pixels: its kind (0 the list's head) and its place.
// Its behaviour and pictures come with its kinds: none is drawn yet.
class Caisse : public Personnage {
  public:
    Caisse(Jeu* jeu, int kind, int x, int y);
    int getType() const { return kind; }
    // Draws every actor of the chain after this one.
    void draw(SDL_Surface* screen);
    // Every actor of the chain from this one back at its start.
    void revie();

  private:
    Jeu* jeu;
    int kind;
};

#endif
