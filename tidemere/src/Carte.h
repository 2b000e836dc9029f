#ifndef CARTE_H
#define CARTE_H

#include <SDL.h>

class Jeu;

class Carte {
  public:
    Carte(Jeu* jeu);
    ~Carte();

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
