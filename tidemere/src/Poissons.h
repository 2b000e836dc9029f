#ifndef POISSONS_H
#define POISSONS_H

#include "Livre.h"

#include <SDL.h>

class Jeu;

// The fish book: six pages of the fish kinds the hero can catch, each in a
// fixed place with its picture box and name plate.
class Poissons {
  public:
    static const int NB_PAGES = 6;

    explicit Poissons(Jeu* jeu);
    ~Poissons();
    Poissons(const Poissons&) = delete;
    Poissons& operator=(const Poissons&) = delete;

    void init();
    void setPage(int p);
    int getPage() const { return livre.getPage(); }
    void moveL();
    void moveR();
    void draw(SDL_Surface* screen);
    // No fish of the current page caught (or no such page).
    bool isVide();

  private:
    bool pageVide(int p) const;
    void fond();
    void placeCadres();
    void cadre(int x, int y, int id);
    void cadre(int x, int y, int w, int h, int id);

    Jeu* jeu;
    Livre livre;
    SDL_Surface* imageCadres;
};

#endif
