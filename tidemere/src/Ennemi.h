#ifndef ENNEMI_H
#define ENNEMI_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// An enemy, boss or trap; kind 0 is a list head.
class Ennemi : public Personnage {
  public:
    Ennemi(Jeu* jeu, int type, int x, int y, bool p);
    ~Ennemi() override;

    // Draws and runs the list from this node on.
    void draw(SDL_Surface* screen);
    // The traps' first pass.
    void drawSpecial(SDL_Surface* screen);
    // Room re-entry: re-arms or drops the actors of the list.
    void revie();
    // Kind 89 gets up again.
    void releve();
    int getEnnId() const { return id; }
    Ennemi* getSuivant() { return static_cast<Ennemi*>(suivant); }

  private:
    Jeu* gpJeu;
    int id;
};

#endif
