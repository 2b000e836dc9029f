#ifndef PNJGENRE_H
#define PNJGENRE_H

#include "Personnage.h"
#include "Table.h"

#include <SDL.h>

class Jeu;

// A character of brenmoor or caldrith; kind 0 is a list head. It stands or
// wanders, turns to the hero who comes close, follows him when told, blocks
// the way, walks its story scripts and holds the text said when talked to.
// Each program's Pnj.cpp holds its behaviour (IA), its story walks (scripts),
// what bars its steps (barre) and its own steps of set-up and drawing
// (initPropre, ligneImage); its PnjKinds.cpp the table of kinds.
class Pnj : public Personnage {
  public:
    // One row of the set-up table: the kinds that share it and their values.
    struct Genre {
        int ids[8]; // 0 ends the list
        int w, h;
        int animMax;
        int disposition; // 0 a column per facing, 1 one column, 2 two columns
        bool immo;
        int typeIA;
        int boiteY, boiteW, boiteH; // hit box (0, boiteY, boiteW, boiteH); boiteW 0: (0, 0, w, h)
    };
    // Kinds run from 1 to NB_KINDS.
    static const int NB_KINDS;
    static Table<Genre> genres();
    // The row of a kind, or nullptr outside 1..NB_KINDS.
    static const Genre* genre(int id);

    Pnj(Jeu* jeu, int type, int x, int y, int message);
    ~Pnj() override;

    void init();
    // Behaviour and drawing of the chain from this node on.
    void draw(SDL_Surface* screen);
    void IA();
    // True when the hero is close enough to talk; the character then faces him.
    bool parle();
    void bouge();
    void suit();
    // Guarded one-pixel steps; true when the step was taken.
    bool moveX(int d);
    bool moveY(int d);
    // Room entry for the chain from this node on.
    void revie();

    Pnj* getSuivant() { return static_cast<Pnj*>(suivant); }
    int getId() const { return id; }
    int getMessage() const { return message; }
    void setMessage(int m) { message = m; }
    int getTypeIA() const { return typeIA; }
    void setTypeIA(int t) { typeIA = t; }
    bool getImmo() const { return immo; }
    void setImmo(bool b) { immo = b; }
    int getDisposition() const { return disposition; }
    int getAnim() const { return anim; }
    int getAnimMax() const { return animMax; }
    void setVie(int v) { vie = v; }

  private:
    void etape(SDL_Surface* screen);
    // This program's step of the set-up, once the kind's row is applied.
    void initPropre();
    // The row of the sheet this frame shows.
    int ligneImage();
    // Something in that box stops a step.
    bool barre(int bx, int by, int bw, int bh);
    // The story walks of a few kinds; true when the call ends there.
    bool scripts();

    Jeu* jeu;
    int id;
    int message;
    int disposition;
    bool immo;
    int typeIA;
};

#endif
