#ifndef CARTE_H
#define CARTE_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// The map screen: the world map of the era with the hero's place, the plan of
// a dungeon floor by floor, and the choice of a teleport destination.
class Carte {
  public:
    explicit Carte(Jeu* jeu);
    ~Carte();
    Carte(const Carte&) = delete;
    Carte& operator=(const Carte&) = delete;

    void init();
    void moveLevel(Direction dir);
    void draw(SDL_Surface* screen);
    int getEtage() const { return etage; }

    // Where an outdoor map lies on the world map: the hero at world pixel
    // (X, Y) stands at ((X / 16) * a / b + x0, (Y / 16) * c / e + y0).
    struct PlaceDehors {
        int a, b, x0;
        int c, e, y0;
    };
    // The place of outdoor zone 1 to 45 (zones 15 apart share one), or nullptr.
    static const PlaceDehors* placeDehors(int zone);

  private:
    void initMonde();
    void initDonjon();
    void initName();
    void initItems();
    void initEtage();
    void initCarte();
    void initBoussole();
    void colle(SDL_Surface* src, int sx, int sy, int w, int h, int x, int y);
    void collePicture(const char* path, int x, int y);
    int modeCourant();

    Jeu* jeu;
    int etage;
    SDL_Surface* image;
};

#endif
