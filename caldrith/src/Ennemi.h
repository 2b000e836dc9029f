#ifndef ENNEMI_H
#define ENNEMI_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// An enemy or a trap of the zone: its kind (0 the list's head), its place and the flag its adder passes on.
// Its behaviour and pictures come with its kinds: none is drawn yet.
class Ennemi : public Personnage {
  public:
    Ennemi(Jeu* jeu, int kind, int x, int y, bool flag);
    int getEnnId() const { return kind; }
    bool getFlag() const { return flag; }
    // Draws every actor of the chain after this one.
    void draw(SDL_Surface* screen);
    // The traps' first pass, under the other actors: their shadows.
    void drawSpecial(SDL_Surface* screen);
    // Every actor of the chain from this one back at its start.
    void revie();

  private:
    Jeu* jeu;
    int kind;
    bool flag;

  public:
    // Stand-ins until the enemies land.
    void setVie(int v) { vie = v; }
    void permute(int) {}
};

#endif
