#ifndef CAISSE_H
#define CAISSE_H

#include "Personnage.h"
#include <SDL.h>

class Jeu;

class Caisse : public Personnage {
  public:
    Caisse(Jeu* jeu, int type, int x, int y, int a, int b);
    ~Caisse() override;

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
