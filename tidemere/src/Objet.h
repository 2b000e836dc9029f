#ifndef OBJET_H
#define OBJET_H

#include "Listable.h"

#include <SDL.h>

class Jeu;

// A pickup lying on the map; kind 0 is a list head.
class Objet : public Listable {
  public:
    Objet(Jeu* jeu, int x, int y, int type, int n, int flag);
    ~Objet() override;

    void draw(SDL_Surface* screen);
    void revie();
    int getType() const { return id; }
    int getX() const { return x; }
    int getY() const { return y; }
    Objet* getSuivant() { return static_cast<Objet*>(suivant); }

  private:
    Jeu* gpJeu;
    int x, y;
    int id;
    int num;
    int flag;
};

#endif
