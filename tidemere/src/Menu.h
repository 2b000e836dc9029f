#ifndef MENU_H
#define MENU_H

#include <SDL.h>

class Jeu;

// The pause menu.
class Menu {
  public:
    explicit Menu(Jeu* jeu);
    ~Menu();

    void draw(SDL_Surface* screen);
    void menuIn();
    void menuOut();
    // Non-zero while the menu is shown or still sliding.
    int getVal() const { return val; }

  private:
    Jeu* gpJeu;
    int val;
};

#endif
