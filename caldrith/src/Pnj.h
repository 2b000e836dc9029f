#ifndef PNJ_H
#define PNJ_H

#include "Personnage.h"

#include <SDL.h>

class Jeu;

// A character of the zone: its kind (0 the list's head), its place and the text it says.
// Its behaviour and pictures come with its kinds: none is drawn yet.
class Pnj : public Personnage {
  public:
    Pnj(Jeu* jeu, int kind, int x, int y, int message);
    int getType() const { return kind; }
    int getMessage() const { return message; }
    void setMessage(int m) { message = m; }
    // Draws every actor of the chain after this one.
    void draw(SDL_Surface* screen);
    // Every actor of the chain from this one back at its start.
    void revie();

    // Stand-ins until the characters' behaviour lands.
    void setImmo(bool) {}
    void setTypeIA(int) {}
    void setVie(int v) { vie = v; }

  private:
    Jeu* jeu;
    int kind;
    int message;
};

#endif
