#ifndef STATUT_H
#define STATUT_H

#include <SDL.h>

class Jeu;
class Joueur;

// The status bar over play: magic and the selected item, the counters, the
// hearts and the boss gauge. It owns the digit sheet and lends the barter and
// gem sheets.
class Statut {
  public:
    explicit Statut(Jeu* jeu);
    ~Statut();
    Statut(const Statut&) = delete;
    Statut& operator=(const Statut&) = delete;

    void draw(SDL_Surface* screen);
    // Values outside what the digits can show draw the nearest value they can.
    void drawNombre(SDL_Surface* screen, int val, int max, int x, int y, int nb);
    void drawSeparateur(SDL_Surface* screen, int x, int y, int hl);

    bool getJauge() const { return jauge; }
    void setJauge(bool b) { jauge = b; }
    void setValJauge(int i) { valJauge = i; }
    void setMaxJauge(int i) { maxJauge = i; }
    int getValJauge() const { return valJauge; }
    int getMaxJauge() const { return maxJauge; }

    SDL_Surface* getImageTroc() { return imageTroc; }
    SDL_Surface* getImageGemmes() { return imageGemmes; }

  private:
    void drawBoss(SDL_Surface* screen);
    void drawItems(SDL_Surface* screen);
    void drawMunitions(SDL_Surface* screen, Joueur* joueur);
    void drawCles(SDL_Surface* screen, Joueur* joueur);
    void drawVie(SDL_Surface* screen);
    void drawMagie(SDL_Surface* screen);
    // dx moves it right (brenmoor's demon gauge stands left of it).
    void drawFioleMagie(SDL_Surface* screen, Joueur* joueur, int dx = 0);
    void drawCompteurs(SDL_Surface* screen, Joueur* joueur);
    void pose(SDL_Surface* screen, int sx, int sy, int w, int h, int x, int y);
    // The gauges move on a running frame only (see kJaugesMarchentTexte).
    bool jaugeMarche() const;
    // One pixel up into place (down to 0) or down out of sight (up to cache).
    void glisseJauge(int& pos, bool monte, int cache) const;
    // A maximum of 0 becomes 1 and a value above the maximum is cut to it.
    void drawJauge(SDL_Surface* screen, int& val, int& max, int x, int y);

    SDL_Surface* image;
    SDL_Surface* imageChiffres;
    SDL_Surface* imageInventaire;
    SDL_Surface* imageTroc;
    SDL_Surface* imageGemmes;
    Jeu* gpJeu;
    bool jauge;
    int valJauge;
    int maxJauge;
    int posJauge;
};

#endif
