#ifndef ENCYCLOPEDIE_H
#define ENCYCLOPEDIE_H

#include "Livre.h"

#include <SDL.h>

class Jeu;
class Ennemi;

// The monster book: six pages of frames, one per counted kind, where every
// kind the hero has beaten stands posed in its frame.
class Encyclopedie {
  public:
    static constexpr int NB_PAGES = 6;

    explicit Encyclopedie(Jeu* jeu);
    ~Encyclopedie();
    Encyclopedie(const Encyclopedie&) = delete;
    Encyclopedie& operator=(const Encyclopedie&) = delete;

    void init();
    void setPage(int p);
    int getPage() const { return livre.getPage(); }
    void moveL();
    void moveR();
    void draw(SDL_Surface* screen);
    // No beaten kind on the current page (or no such page).
    bool isVide();

  private:
    bool pageVide(int p) const;
    void fond();
    void placeCadres();
    void cadre(int x, int y, int w, int h, int kind);
    // The program's own: a kind's showing pose, and what it draws besides the
    // posed monsters.
    void pose(Ennemi* e, int kind);
    void drawRemplacant(SDL_Surface* dst);

    Jeu* jeu;
    Livre livre;
    Ennemi* ennemis;
    SDL_Surface* imageCadres;
};

#endif
