#ifndef CAISSE_H
#define CAISSE_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// A pushable block; type 0 is a list head. A push slides it a whole tile (an
// ice block up to five); it may carry a count of pushes left.
class Caisse : public Personnage {
  public:
    Caisse(Jeu* jeu, int type, int x, int y, int nombre, int renait);
    ~Caisse() override;

    // 0 when sliding or out of pushes, else 1 (also when it did not move).
    int pousse(Direction d);
    void bouge();
    // Draws (and slides) every block of the chain from this one.
    void draw(SDL_Surface* screen);
    void fond();
    bool isActif();
    void revie();

    int getType() const { return type; }
    int getNombre() const { return nombre; }
    void setNombre(int n) { nombre = n; }
    void moveX(int d);
    void moveY(int d);
    Caisse* getSuivant();

    // Read-only views for tests.
    int getGlisseX() const { return glisseX; }
    int getGlisseY() const { return glisseY; }
    int getPortee() const { return portee; }
    Direction getSensPoussee() const { return sensPoussee; }

  private:
    void etape(SDL_Surface* screen);
    void son(int n);

    Jeu* jeu;
    int type;
    int glisseX, glisseY;
    int portee;
    Direction sensPoussee;
    int nombre;
    int renait;
    int nombreInit;
    int imgX, imgY;
};

#endif
