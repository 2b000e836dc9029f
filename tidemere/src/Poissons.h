#ifndef POISSONS_H
#define POISSONS_H

#include <SDL.h>

class Jeu;

class Poissons {
  public:
    explicit Poissons(Jeu* jeu);
    ~Poissons();
    Poissons(const Poissons&) = delete;
    Poissons& operator=(const Poissons&) = delete;

    void init();
    void setPage(int p);
    void moveL();
    void moveR();
    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
    int page;
};

#endif
