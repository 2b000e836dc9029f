#ifndef SNIPE_H
#define SNIPE_H

#include "Listable.h"
#include "Personnage.h"

#include <SDL.h>

class Jeu;

// An aimed enemy shot; kind 0 is a list head.
class Snipe : public Listable {
  public:
    Snipe(Jeu* jeu, int type, double x, double y, double dirx, double diry);
    ~Snipe() override;

    void draw(SDL_Surface* screen);
    // The sword sends the shot back along its axis; false when it refuses.
    bool renvoit(Direction d);

    int getType() const { return id; }
    int getX() const { return static_cast<int>(x); }
    int getY() const { return static_cast<int>(y); }
    int getW() const { return w; }
    int getH() const { return h; }
    double getDirX() const { return dirx; }
    double getDirY() const { return diry; }
    bool isRenvoye() const { return renvoye; }
    Snipe* getSuivant() { return static_cast<Snipe*>(suivant); }

  private:
    // The size by the way the shot moves.
    void taille();

    Jeu* gpJeu;
    int id;
    double x, y, dirx, diry;
    int w, h;
    int force;
    int degat;
    bool renvoyable;
    bool renvoye;
    int animMax;
};

#endif
