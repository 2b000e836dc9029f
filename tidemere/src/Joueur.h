#ifndef JOUEUR_H
#define JOUEUR_H

#include "Personnage.h"
#include <SDL.h>

class Jeu;

class Joueur : public Personnage {
  public:
    Joueur(Jeu* jeu, int slot);
    ~Joueur() override;

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
