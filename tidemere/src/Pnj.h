#ifndef PNJ_H
#define PNJ_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// A non-player character; kind 0 is a list head.
class Pnj : public Personnage {
  public:
    Pnj(Jeu* jeu, int type, int x, int y, int message);
    ~Pnj() override;

    void draw(SDL_Surface* screen);
    void revie();
    void setAnimmax(int i) { animMax = i; }
    int getAnimmax() const { return animMax; }
    int getId() const { return id; }
    void setImmo(bool b) { immo = b; }
    void setVie(int v) { vie = v; }
    Pnj* getSuivant() { return static_cast<Pnj*>(suivant); }

  private:
    Jeu* gpJeu;
    int id;
    int message;
    bool immo = false;
};

#endif
