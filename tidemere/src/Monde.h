#ifndef MONDE_H
#define MONDE_H

#include <SDL.h>

class Jeu;

class Monde {
  public:
    Monde(Jeu* jeu);
    ~Monde();

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
