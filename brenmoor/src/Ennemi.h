#ifndef ENNEMI_H
#define ENNEMI_H

// A stand-in until the enemies land: a bare chain node of the kind, 16 by 16,
// that draws nothing. Only the monster book uses it.
#include "Personnage.h"

#include <SDL.h>

class Jeu;

class Ennemi : public Personnage {
  public:
    Ennemi(Jeu* jeu, int type, int x, int y, bool p);
    ~Ennemi() override;

    void draw(SDL_Surface* screen);
    int getEnnId() const { return id; }
    Ennemi* getSuivant() { return static_cast<Ennemi*>(suivant); }

  private:
    int id;
};

#endif
