#ifndef GENERIQUE_H
#define GENERIQUE_H

#include <SDL.h>

class Jeu;

class Generique {
  public:
    Generique(Jeu* jeu);
    ~Generique();

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
