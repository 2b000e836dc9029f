#ifndef STATUT_H
#define STATUT_H

#include <SDL.h>

class Jeu;

// The status bar.
class Statut {
  public:
    explicit Statut(Jeu* jeu);
    ~Statut();
    Statut(const Statut&) = delete;
    Statut& operator=(const Statut&) = delete;

    void draw(SDL_Surface* screen);

    // Sheets lent to the pause menu, the found-item drawing and the pickups.
    SDL_Surface* getImageTroc() { return imageTroc; }
    SDL_Surface* getImageGemmes() { return imageGemmes; }

  private:
    Jeu* gpJeu;
    SDL_Surface* imageTroc;
    SDL_Surface* imageGemmes;
};

#endif
