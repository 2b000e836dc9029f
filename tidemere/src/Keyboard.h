#ifndef KEYBOARD_H
#define KEYBOARD_H

#include <SDL.h>

class Jeu;
class Carte;
class Encyclopedie;
class Poissons;

// Input and the mode machine.
class Keyboard {
  public:
    Keyboard(Jeu* jeu, Carte* carte, Encyclopedie* encyclopedie, Poissons* poissons,
             SDL_Surface* screen, int mode, bool etire);
    ~Keyboard();

    int gererClavier();
    int getMode() const { return mode; }
    void setMode(int m) { mode = m; }

  private:
    Jeu* gpJeu;
    Carte* gpCarte;
    Encyclopedie* gpEncyclopedie;
    Poissons* gpPoissons;
    SDL_Surface* gpScreen;
    int mode;
    bool etire;
};

#endif
