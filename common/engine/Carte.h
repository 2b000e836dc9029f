#ifndef CARTE_H
#define CARTE_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;
struct LieuCarte;
struct MarqueCarte;
struct DonjonCarte;

// The map screen: the world map with the hero's place, the plan of a dungeon
// floor by floor, and the choice of a teleport destination. The mechanics are
// the engine's (CarteKit.cpp); each program defines the hooks below.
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

    using PlaceDehors = LieuCarte;
    // The place of outdoor zone 1 to 45 (zones 15 apart share one), or nullptr.
    static const PlaceDehors* placeDehors(int zone);

    // The hero mark on "arlen.png", and how far up and left of the hero's
    // point it is drawn.
    struct MarqueHeros {
        int sx, sy, w, h, dx, dy;
    };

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
    int indexDonjon() const;

    // The program's own: the world map's picture (nullptr: none), the hero's
    // mark on it, whether what a compass mark shows is still there, and
    // whether the shown floor's plan follows the hero (covers, compass marks
    // and his mark) or is shown whole.
    const char* imageMonde();
    const MarqueHeros& marqueMonde(const MarqueHeros& usuelle);
    bool encoreLa(const MarqueCarte& m, int donjon);
    bool planSuivi();
    // Whether the boss mark beside the floor column shows (tidemere, brenmoor:
    // while the dungeon's heart is not taken; caldrith: while its plan's boss
    // mark shows), and what a floor key does before the floor changes
    // (caldrith: sound 3 in a dungeon of several floors; the others nothing).
    bool bossLa(const DonjonCarte& d);
    void avantEtage();

    Jeu* jeu;
    int etage;
    SDL_Surface* image;
};

#endif
