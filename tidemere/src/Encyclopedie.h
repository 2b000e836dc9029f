#ifndef ENCYCLOPEDIE_H
#define ENCYCLOPEDIE_H

#include <SDL.h>

class Jeu;
class Ennemi;
class Pnj;

// The monster book: twelve pages of frames, one per kind, where every kind the
// hero has beaten stands posed in its frame.
class Encyclopedie {
  public:
    static const int NB_PAGES = 12;

    explicit Encyclopedie(Jeu* jeu);
    ~Encyclopedie();
    Encyclopedie(const Encyclopedie&) = delete;
    Encyclopedie& operator=(const Encyclopedie&) = delete;

    void init();
    void setPage(int p);
    int getPage() const { return page; }
    void moveL();
    void moveR();
    void draw(SDL_Surface* screen);
    // No beaten kind on the current page (or no such page).
    bool isVide();
    // The character that stands for the last boss.
    Pnj* getPnj() { return pnj; }

  private:
    // Steps past empty pages, forwards or backwards, one round at most: false
    // when no page holds a beaten kind.
    bool verif(int forward);
    void fond();
    void placeCadres();
    void cadre(int x, int y, int w, int h, int kind);

    Jeu* jeu;
    int page;
    Ennemi* ennemis;
    Pnj* pnj;
    SDL_Surface* image;
    SDL_Surface* imageCadres;
};

#endif
