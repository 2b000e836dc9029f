#ifndef STATUT_H
#define STATUT_H

#include <SDL.h>

class Jeu;

// The status bar.
class Statut {
  public:
    explicit Statut(Jeu* jeu);
    ~Statut();

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
