#ifndef OBJET_H
#define OBJET_H

#include "Listable.h"
#include <SDL.h>

class Jeu;

class Objet : public Listable {
  public:
    Objet(Jeu* jeu, int x, int y, int type, int n, int flag);
    ~Objet() override;

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
