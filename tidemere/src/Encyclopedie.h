#ifndef ENCYCLOPEDIE_H
#define ENCYCLOPEDIE_H

#include <SDL.h>

class Jeu;

class Encyclopedie {
  public:
    explicit Encyclopedie(Jeu* jeu);
    ~Encyclopedie();
    Encyclopedie(const Encyclopedie&) = delete;
    Encyclopedie& operator=(const Encyclopedie&) = delete;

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
