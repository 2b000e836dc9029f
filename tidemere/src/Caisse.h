#ifndef CAISSE_H
#define CAISSE_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// A pushable block; kind 0 is a list head.
class Caisse : public Personnage {
  public:
    Caisse(Jeu* jeu, int type, int x, int y, int a, int b);
    ~Caisse() override;

    void draw(SDL_Surface* screen);
    void revie();
    int getType() const { return id; }
    int getNombre() const { return nombre; }
    void setNombre(int n) { nombre = n; }
    Caisse* getSuivant() { return static_cast<Caisse*>(suivant); }

  private:
    Jeu* gpJeu;
    int id;
    int nombre = 0;
};

#endif
