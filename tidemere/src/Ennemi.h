#ifndef ENNEMI_H
#define ENNEMI_H

#include "Personnage.h"
#include <SDL.h>

class Jeu;

class Ennemi : public Personnage {
  public:
    Ennemi(Jeu* jeu, int type, int x, int y, bool p);
    ~Ennemi() override;

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
