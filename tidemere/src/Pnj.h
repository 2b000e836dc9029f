#ifndef PNJ_H
#define PNJ_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// A non-player character; kind 0 is a list head. It stands or wanders, turns
// to the hero, blocks the way and holds the text said when talked to.
class Pnj : public Personnage {
  public:
    // One row of the set-up table by kind.
    struct Genre {
        int ids[8]; // the kinds of the row, 0 ends the list
        int w, h;
        int animMax;
        bool immo;
        int disposition;
        int typeIA;
        int boiteW, boiteH; // hit box size; 0 keeps the sprite's
        int boitePlusH;     // pixels added below the hit box
    };
    static const int NB_KINDS = 114;
    // The row of a kind, or nullptr outside 1..114.
    static const Genre* genre(int id);

    Pnj(Jeu* jeu, int type, int x, int y, int message);
    ~Pnj() override;

    void init();
    // Per-frame step and drawing of the chain from this node on.
    void draw(SDL_Surface* screen);
    void IA();
    // True when the hero is close enough to talk; the character then faces him.
    bool parle();
    void bouge();
    void suit();
    // Blocking one-pixel steps; true when the step was taken.
    bool moveX(int d);
    bool moveY(int d);
    // Room re-entry for the chain from this node on.
    void revie();
    bool isActif();

    Pnj* getSuivant() { return static_cast<Pnj*>(suivant); }
    int getId() const { return id; }
    int getMessage() const { return message; }
    void setMessage(int m) { message = m; }
    int getTypeIA() const { return typeIA; }
    void setTypeIA(int t) { typeIA = t; }
    bool getImmo() const { return immo; }
    void setImmo(bool b) { immo = b; }
    int getAnimmax() const { return animMax; }
    void setAnimmax(int i) { animMax = i; }
    int getAnim() const { return anim; }
    void setVie(int v) { vie = v; }
    int getDisposition() const { return disposition; }
    int getTour() const { return tour; }
    SDL_Surface* getImage() { return image; }

  private:
    void etape(SDL_Surface* screen);
    // Something in that box stops a step.
    bool barre(int bx, int by, int bw, int bh);
    void dessine(SDL_Surface* screen);
    void charge();
    void scripts();
    void scriptGuide();
    void scriptAide();
    void scriptMarcheur();
    void des();
    void desLancer(bool (*choix)(int x, int y), int fin);
    // A scripted walk step: taken when free; a hero who stands in the way
    // long enough is walked through, so a scene cannot stall for good.
    void marche(int dx, int dy);
    // Walks along x then along y towards (tx, ty), facing the way it goes.
    void marcheVers(int tx, int ty, bool yDabord);
    void boite(int bx, int by, int bw, int bh);
    void tire33();
    void son(int n);
    class Ennemi* premierEnnemi();

    Jeu* jeu;
    int id;
    int message;
    int disposition;
    bool immo;
    int typeIA;
    int attente;
    int tour;
    int bloque; // frames a scripted walk has been held up by the hero
};

#endif
