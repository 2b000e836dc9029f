#ifndef PNJ_H
#define PNJ_H

#include "Personnage.h"
#include <SDL.h>

class Jeu;

class Pnj : public Personnage {
  public:
    Pnj(Jeu* jeu, int type, int x, int y, int message);
    ~Pnj() override;

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
