#include "Caisse.h"

// The blocks' steps that every program takes the same: the slide's moves and
// the walk of the chain. Each program's Caisse has its own push, slide and
// frame (pousse, bouge, etape).

void Caisse::moveX(int d) {
    x += d;
}

void Caisse::moveY(int d) {
    y += d;
}

Caisse* Caisse::getSuivant() {
    return static_cast<Caisse*>(suivant);
}

void Caisse::draw(SDL_Surface* screen) {
    // A walk rather than a call per node: the chain may be long.
    for (Caisse* c = this; c; c = c->getSuivant())
        c->etape(screen);
}
