#ifndef OBJET_H
#define OBJET_H

#include "Listable.h"

#include <SDL.h>

class Jeu;

// A pickup lying on the map; type 0 is a list head. Taking it applies its
// effect to the hero; it is removed at the next walk of the list.
class Objet : public Listable {
  public:
    static const int NB_TYPES = 36;

    Objet(Jeu* jeu, int x, int y, int type, int indice, int persistant);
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
    void setVie(int v) { vie = v; }
    int getType() const { return type; }
    int getIndice() const { return indice; }
    Objet* getSuivant();

    // Read-only views for tests.
    int getAnim() const { return anim; }
    int getAnimMax() const { return animMax; }
    int getPersistant() const { return persistant; }
    // Whether a ground tile of that value hides a pickup.
    static bool couvre(int motif);

  private:
    void dessine(SDL_Surface* screen);
    void son(int n);

    Jeu* jeu;
    int vie;
    int x, y;
    int type;
    int indice;
    int vanim;
    int anim;
    int w, h;
    int animMax;
    int persistant;
    Uint32 ticks;
    SDL_Surface* image;
};

#endif
