/*
 * Puts each block of a chain, from the one called on, back to its saved place and direction.
 */
#include "Caisse.h"

Caisse::Caisse(Jeu* j, int kind, int x, int y) : jeu(j), kind(kind) {
    this->x = x;
    this->y = y;
    saveEmpl();
}

void Caisse::draw(SDL_Surface*) {}

void Caisse::revie() {
    for (Caisse* e = this; e; e = static_cast<Caisse*>(e->suivant)) {
        e->x = e->xDep;
        e->y = e->yDep;
        e->direction = e->dirDep;
    }
}
