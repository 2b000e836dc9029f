#ifndef POISSONS_H
#define POISSONS_H

#include <SDL.h>

class Jeu;

class Poissons {
  public:
    Poissons(Jeu* jeu);
    ~Poissons();

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
