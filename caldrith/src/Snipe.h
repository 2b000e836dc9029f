#ifndef SNIPE_H
#define SNIPE_H

#include "Listable.h"
#include "Personnage.h"

#include <SDL.h>

class Jeu;

// An enemy's shot, aimed or straight, with its centre and speed in double
// precision; kind 0 is a list head. The hero's sword may send some back, and
// then they hurt the enemies. The engine's kit (SnipeVol.cpp) holds its set-up
// from caldrith's kinds (content/TirTables.cpp), flight, end, return and
// pictures; the member vanim is the animation period, id the kind.
class Snipe : public Listable {
  public:
    static const int TRAINEE = 8;

    Snipe(Jeu* jeu, int type, double x, double y, double dx, double dy);
    ~Snipe() override;

    // Moves, draws, applies and retires every shot of the chain from this one.
    void draw(SDL_Surface* screen);
    void depl();
    void fin();
    void attaque();
    void dessin(SDL_Surface* screen);
    bool renvoit(Direction d);

    int getX() const { return static_cast<int>(x); }
    int getY() const { return static_cast<int>(y); }
    int getW() const { return w; }
    int getH() const { return h; }
    Snipe* getSuivant() { return static_cast<Snipe*>(suivant); }

    int getType() const { return id; }
    double getDx() const { return dx; }
    double getDy() const { return dy; }
    int getVie() const { return vie; }
    int getNiveau() const { return niveau; }
    int getAnimMax() const { return animMax; }
    int getForce() const { return force; }
    int getDegat() const { return degat; }
    bool isRenvoye() const { return renvoye; }
    bool isRenvoyable() const { return renvoyable; }
    bool hasImage() const { return image != nullptr; }

  private:
    void taille();
    void etape(SDL_Surface* screen);
    bool mur(double px, double py);
    static int bord(double c, int n);

    Jeu* jeu;
    int id;
    double x, y;
    double dx, dy;
    int anim;
    int animMax;
    int vanim;
    int vie;
    int niveau;
    SDL_Surface* image;
    int w, h;
    bool renvoye;
    int force;
    bool renvoyable;
    int degat;
    double trainee[TRAINEE][2];
    Uint32 ticks;
};

#endif
