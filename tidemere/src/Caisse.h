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
    // A push request: 0 while sliding or without pushes left, else 1.
    int pousse(Direction d);
    int getNombre() const { return nombre; }
    int getGlisseX() const { return glisseX; }
    int getGlisseY() const { return glisseY; }
    // An ice block melts into a splash; other blocks stay.
    void fond();
    // Alive, of a real type, and within the view.
    bool isActif();
    int getType() const { return id; }
    Caisse* getSuivant() { return static_cast<Caisse*>(suivant); }

  private:
    Jeu* gpJeu;
    int id;
    int glisseX, glisseY;
    int portee;
    Direction sensPoussee;
    int nombre;
};

#endif
