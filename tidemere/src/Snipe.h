#ifndef SNIPE_H
#define SNIPE_H

#include "Listable.h"

#include <SDL.h>

class Jeu;

// An aimed enemy shot; kind 0 is a list head.
class Snipe : public Listable {
  public:
    Snipe(Jeu* jeu, int type, double x, double y, double dirx, double diry);
    ~Snipe() override;

    void draw(SDL_Surface* screen);
    int getType() const { return id; }

  private:
    Jeu* gpJeu;
    int id;
    double x, y, dirx, diry;
};

#endif
