#ifndef CAISSEBLOC_H
#define CAISSEBLOC_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// A block of brenmoor or caldrith that the hero pushes a tile at a time; type
// 0 is a list head. Sliding, it strikes what it meets; it falls into a hole at
// the end of a slide.
class Caisse : public Personnage {
  public:
    Caisse(Jeu* jeu, int type, int x, int y);
    ~Caisse() override;

    // 0 while it still slides, else 1 (also when it did not move).
    int pousse(Direction d);
    void bouge();
    // Slides and draws every block of the chain from this one.
    void draw(SDL_Surface* screen);
    void revie();

    void moveX(int d);
    void moveY(int d);
    Caisse* getSuivant();
    int getType() const { return type; }
    int getResteX() const { return resteX; }
    int getResteY() const { return resteY; }
    Direction getSens() const { return sens; }

  private:
    void etape(SDL_Surface* screen);
    // The square next to the block that way is free for it.
    bool libre(int dx, int dy);

    Jeu* jeu;
    int type;
    int resteX, resteY;
    Direction sens;
    int xImage, yImage;
};

#endif
