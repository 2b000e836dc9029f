#ifndef STATUT_H
#define STATUT_H

#include <SDL.h>

class Jeu;

class Statut {
  public:
    Statut(Jeu* jeu);
    ~Statut();

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
