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
    int getMessage() const { return message; }
    void setMessage(int m) { message = m; }
    Pnj* getSuivant() { return static_cast<Pnj*>(suivant); }

  private:
    Jeu* gpJeu;
    int id;
    int message;
};

#endif
