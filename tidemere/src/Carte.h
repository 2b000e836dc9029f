#ifndef CARTE_H
#define CARTE_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

class Carte {
  public:
    explicit Carte(Jeu* jeu);
    ~Carte();
    Carte(const Carte&) = delete;
    Carte& operator=(const Carte&) = delete;

    void init();
    void moveLevel(Direction dir);
    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
