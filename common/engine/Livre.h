#ifndef LIVRE_H
#define LIVRE_H

#include <SDL.h>

#include <functional>

// A book of pages (the monster books, tidemere's fish book): the page shown,
// its composed picture, and turning past the pages that hold nothing found
// yet. The search stops after one round: when no page holds anything the
// book stays where it was.
class Livre {
  public:
    using Vide = std::function<bool(int page)>;

    // setPage brings its page into 0 to pageMax; a pageMax below 0 takes the
    // page as it comes (an unknown page is empty and the search leaves it).
    Livre(int nbPages, int pageMax, Vide vide);
    ~Livre();
    Livre(const Livre&) = delete;
    Livre& operator=(const Livre&) = delete;

    int getPage() const { return page; }
    // Nothing found on the current page, or no such page.
    bool isVide() const;
    // The page, then forwards to the first one that is not empty.
    void setPage(int p);
    void suivante();
    void precedente();

    SDL_Surface* getImage() { return image; }
    void draw(SDL_Surface* screen);

  private:
    void tourne(int pas);

    int nbPages;
    int pageMax;
    Vide vide;
    int page;
    SDL_Surface* image;
};

#endif
