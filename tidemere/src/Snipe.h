#ifndef SNIPE_H
#define SNIPE_H

#include "Listable.h"
#include <SDL.h>

class Jeu;

class Snipe : public Listable {
  public:
    Snipe(Jeu* jeu, int type, double x, double y, double dirx, double diry);
    ~Snipe() override;

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
