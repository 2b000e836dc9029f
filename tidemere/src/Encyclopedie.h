#ifndef ENCYCLOPEDIE_H
#define ENCYCLOPEDIE_H

#include <SDL.h>

class Jeu;

class Encyclopedie {
  public:
    Encyclopedie(Jeu* jeu);
    ~Encyclopedie();

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
