#include "Pnj.h"

Pnj::Pnj(Jeu* j, int kind, int x, int y, int message) : jeu(j), kind(kind), message(message) {
    this->x = x;
    this->y = y;
    saveEmpl();
}

void Pnj::draw(SDL_Surface*) {}

void Pnj::revie() {
    for (Pnj* e = this; e; e = static_cast<Pnj*>(e->suivant)) {
        e->x = e->xDep;
        e->y = e->yDep;
        e->direction = e->dirDep;
    }
}
