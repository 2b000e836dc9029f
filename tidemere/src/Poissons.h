#ifndef POISSONS_H
#define POISSONS_H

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
    int getPage() const { return page; }
    void moveL();
    void moveR();
    void draw(SDL_Surface* screen);
    // No fish of the current page caught (or no such page).
    bool isVide();

  private:
    // Steps past empty pages, forwards or backwards, one round at most: false
    // when no page holds a caught fish.
    bool verif(int forward);
    void fond();
    void placeCadres();
    void cadre(int x, int y, int id);
    void cadre(int x, int y, int w, int h, int id);

    Jeu* jeu;
    int page;
    SDL_Surface* image;
    SDL_Surface* imageCadres;
};

#endif
