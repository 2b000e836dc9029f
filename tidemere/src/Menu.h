#ifndef MENU_H
#define MENU_H

#include <SDL.h>

class Jeu;

class Menu {
  public:
    Menu(Jeu* jeu);
    ~Menu();

    void draw(SDL_Surface* screen);

  private:
    Jeu* gpJeu;
};

#endif
