#ifndef OBJET_H
#define OBJET_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// A pickup lying on the map: its kind (0 the list's head), its place, the heart-piece number it stands for and whether it stays when the room is entered again.
// Its behaviour and pictures come with its kinds: none is drawn yet.
class Objet : public Personnage {
  public:
    Objet(Jeu* jeu, int kind, int x, int y, int index, int keep);
    int getType() const { return kind; }
    int getIndex() const { return index; }
    int getKeep() const { return keep; }
    // Draws every actor of the chain after this one.
    void draw(SDL_Surface* screen);
    // The pickups of the chain that do not stay leave it; the others stay.
    void revie();

    // Stand-in until the pickups' effects land.
    void ramasse() {}

  private:
    Jeu* jeu;
    int kind;
    int index;
    int keep;
};

#endif
