#ifndef MENU_H
#define MENU_H

#include <SDL.h>

class Jeu;
class Joueur;

// The pause menu: four framed panels that slide in over the stopped game with
// the item grid and its cursor, the hero's status and equipment, the crystals
// and the pieces of heart.
class Menu {
  public:
    explicit Menu(Jeu* jeu);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    void draw(SDL_Surface* screen);
    void menuIn();
    void menuOut();
    // Non-zero while the menu is shown or still sliding.
    int getVal() const { return val; }

    // Three columns by four rows: the nine items, then the three bottles.
    static const int NB_SLOTS = 12;
    static const int OBJET_BOMBES = 2, OBJET_LANTERNE = 5;
    // The 16 by 17 picture of the inventory sheet that slot shows, if it
    // shows one. The status bar (barre true) picks the bow's and the gloves'
    // pictures by other levels.
    struct Icone {
        int x, y;
    };
    static bool iconeSlot(const Joueur& joueur, int slot, bool barre, Icone& icone);

  private:
    // The program's panels, drawn each frame at the slide's place.
    void drawPanneaux(SDL_Surface* screen);
    void drawCadres(SDL_Surface* screen);
    void drawCoeur(SDL_Surface* screen);
    void drawCristaux(SDL_Surface* screen);
    void drawStatut(SDL_Surface* screen);
    void drawEquipement(SDL_Surface* screen, int y);
    void drawInventaire(SDL_Surface* screen);
    void drawCurseur(SDL_Surface* screen);

    void cadre(SDL_Surface* screen, int x, int y, int w, int h);
    void pose(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* screen, int x, int y);

    SDL_Surface* imageBord;
    SDL_Surface* imageCoeur;
    SDL_Surface* imageObjets;
    SDL_Surface* imageInventaire;
    Jeu* gpJeu;
    int sens;
    int val;
    int anim;
    Uint32 lastAnimTime;
};

#endif
