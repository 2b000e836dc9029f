/*
 * Declares an object built for one Jeu that draws onto an SDL surface.
 */
#ifndef TEXTE_H
#define TEXTE_H

#include <SDL.h>

class Jeu;

class Texte {
  public:
    Texte(Jeu* jeu);
    ~Texte();

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
