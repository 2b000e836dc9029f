#ifndef STATUT_H
#define STATUT_H

#include <SDL.h>

class Jeu;
class Joueur;

// The status bar over play: life, magic and the selected item, money, bombs,
// arrows, the dungeon's keys, and the boss gauge that rises into view during
// a fight.
class Statut {
  public:
    explicit Statut(Jeu* jeu);
    ~Statut();
    Statut(const Statut&) = delete;
    Statut& operator=(const Statut&) = delete;

    void draw(SDL_Surface* screen);
    // Values outside what the digits can show draw the nearest value they can.
    void drawNombre(SDL_Surface* screen, int val, int max, int x, int y, int nb);

    bool getJauge() const { return jauge; }
    void setJauge(bool b) { jauge = b; }
    void setValJauge(int i) { valJauge = i; }
    void setMaxJauge(int i) { maxJauge = i; }
    int getPosJauge() const { return posJauge; }

  private:
    void drawBoss(SDL_Surface* screen);
    void drawItems(SDL_Surface* screen);
    void drawVie(SDL_Surface* screen);
    void drawMagie(SDL_Surface* screen);
    void drawFioleMagie(SDL_Surface* screen, Joueur* joueur, int dx);
    void pose(SDL_Surface* screen, int sx, int sy, int w, int h, int x, int y);
    bool jaugeMarche() const;
    void glisseJauge(int& pos, bool monte, int cache) const;
    // A maximum of 0 becomes 1 and a value above the maximum is cut to it.
    void drawJauge(SDL_Surface* screen, int& val, int& max, int x, int y);

    SDL_Surface* image;
    SDL_Surface* imageChiffres;
    SDL_Surface* imageInventaire;
    Jeu* gpJeu;
    bool jauge;
    int valJauge;
    int maxJauge;
    int posJauge;
};

#endif
