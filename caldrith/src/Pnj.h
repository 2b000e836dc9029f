#ifndef PNJ_H
#define PNJ_H

#include "Personnage.h"
#include "Table.h"

#include <SDL.h>

class Jeu;

// A character of the zone; kind 0 is a list head. It stands or wanders,
// turns to the hero who comes close, follows him when told, blocks the way,
// walks its story scripts and holds the text said when talked to.
class Pnj : public Personnage {
  public:
    // One row of the set-up table: the kinds that share it and their values.
    struct Genre {
        int ids[5]; // 0 ends the list
        int w, h;
        int animMax;
        int disposition; // 0 a column per facing, 1 one column, 2 two columns
        bool immo;
        int boiteY, boiteW, boiteH; // hit box (0, boiteY, boiteW, boiteH); boiteW 0: (0, 0, w, h)
    };
    static const int NB_KINDS = 32;
    static Table<Genre> genres();
    // The row of a kind, or nullptr outside 1..32.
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
    void initPropre() {}
    int ligneImage() { return h * anim; }
    // Something in that box stops a step.
    bool barre(int bx, int by, int bw, int bh);
    // Kind 3 at story step 4 walks down, then left.
    void marche3();
    // The companion's walk in zone 9 at story step 6; true while it walks.
    bool marche15();

    Jeu* jeu;
    int id;
    int message;
    int disposition;
    bool immo;
    int typeIA;
};

#endif
