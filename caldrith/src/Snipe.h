#ifndef SNIPE_H
#define SNIPE_H

#include "Listable.h"

#include <SDL.h>

class Jeu;

// An aimed enemy shot: its kind (0 the list's head), its place and its
// velocity in pixels a frame. Its flight and pictures come with its kinds:
// none is drawn yet.
class Snipe : public Listable {
  public:
    Snipe(Jeu* jeu, int kind, double x, double y, double dx, double dy);
    int getType() const { return kind; }
    double getX() const { return x; }
    double getY() const { return y; }
    void draw(SDL_Surface* screen);

  private:
    Jeu* jeu;
    int kind;
    double x, y, dx, dy;
};

#endif
