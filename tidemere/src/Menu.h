#ifndef MENU_H
#define MENU_H

#include <SDL.h>

class Jeu;
class Joueur;

// The pause menu: six panels that slide in over the frozen game with the item
// grid, the selected item's name, the equipment, the statistics, the gems and
// the heart quarters.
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

    // The sheets a slot icon comes from.
    enum Feuille { INVENTAIRE, TROC, GEMMES };
    struct Icone {
        Feuille feuille;
        int x, y, w, h;
    };
    // What a slot of the item grid shows: its icons in drawing order and the
    // item's name (nullptr: none). The status bar shows the same slot with a
    // few differences of its own (barre true).
    struct ContenuSlot {
        int nb = 0;
        Icone icones[2];
        const char* nom = nullptr;
    };
    static ContenuSlot contenuSlot(const Joueur& joueur, int slot, bool barre);
    // Whether the selection may move: the cursor's look and the slot keys.
    static bool selectionMobile(const Joueur& joueur);

  private:
    // The program's panels, drawn each frame at the slide's place.
    void drawPanneaux(SDL_Surface* screen);
    void drawCadres(SDL_Surface* screen);
    void drawEquipe(SDL_Surface* screen);
    void drawGemme(SDL_Surface* screen);
    void drawCoeur(SDL_Surface* screen);
    void drawCristaux(SDL_Surface* screen);
    void drawStatut(SDL_Surface* screen);
    void drawInventaire(SDL_Surface* screen);
    void drawCurseur(SDL_Surface* screen);

    void cadre(SDL_Surface* screen, int x, int y, int w, int h);
    void pose(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* screen, int x, int y);
    bool gemmesRestantes();

    SDL_Surface* imageBord;
    SDL_Surface* imageCoeur;
    SDL_Surface* imageStatut;
    SDL_Surface* imageInventaire;
    SDL_Surface* imageObjets;
    Jeu* gpJeu;
    int sens;
    int val;
    int anim;
    Uint32 lastAnimTime;
};

#endif
