#ifndef OBJETRAMASSE_H
#define OBJETRAMASSE_H

#include "Listable.h"

#include <SDL.h>

class Jeu;

// A pickup of brenmoor or caldrith lying on the map (also an enemy's drop);
// type 0 is a list head. Taking it applies its kind's effect to the hero; it
// leaves the chain at the next walk of the list. Each program's Objet.cpp says
// which crystal a zone holds and which flag a small key sets.
class Objet : public Listable {
  public:
    Objet(Jeu* jeu, int x, int y, int type, int index, int persistant);
    ~Objet() override;

    void ramasse();
    // Draws every pickup of the chain from this one, removing taken ones.
    void draw(SDL_Surface* screen);
    // Removes the pickups after this one that do not outlast a room change.
    void revie();

    int getX() const;
    int getY() const;
    int getW() const;
    int getH() const;
    int getVie() const;
    Objet* getSuivant();
    int getType() const { return type; }
    int getIndex() const { return index; }
    int getAnim() const { return anim; }
    int getAnimMax() const { return animMax; }
    int getPersistant() const { return persistant; }

  private:
    void dessine(SDL_Surface* screen);
    // The crystal the zone holds; false when it holds none.
    bool cristalIci(int& c);
    // The flag a small key sets where it lies, so that it is not placed again.
    void marqueCle();

    Jeu* jeu;
    int vie;
    int x, y;
    int type;
    int anim;
    int index;
    int vanim;
    int w, h;
    int animMax;
    int persistant;
    Uint32 ticks;
    SDL_Surface* image;
};

#endif
