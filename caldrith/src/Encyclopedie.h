#ifndef ENCYCLOPEDIE_H
#define ENCYCLOPEDIE_H

#include "Livre.h"

#include <SDL.h>

class Jeu;
class Ennemi;

// The monster encyclopedia of mode 13: four pages of frames, each kept for
// one enemy kind, the kinds the hero has defeated posed inside theirs. Its
// pages turn one by one, round from the last to the first.
class Encyclopedie {
  public:
    static constexpr int NB_PAGES = 4;

    explicit Encyclopedie(Jeu* jeu);
    ~Encyclopedie();
    Encyclopedie(const Encyclopedie&) = delete;
    Encyclopedie& operator=(const Encyclopedie&) = delete;

    // Composes the current page.
    void init();
    // The page, clamped to 0..3.
    void setPage(int p);
    int getPage() const { return livre.getPage(); }
    void moveL();
    void moveR();
    void draw(SDL_Surface* screen);
    bool isVide();

  private:
    bool pageVide(int p) const;
    void fond();
    void placeCadres();
    void cadre(int x, int y, int w, int h, int kind);
    // No kind has a pose or a picture of its own here.
    void pose(Ennemi*, int) {}
    void drawRemplacant(SDL_Surface*) {}

    Jeu* jeu;
    Livre livre;
    Ennemi* ennemis;
    SDL_Surface* imageCadres;
};

#endif
