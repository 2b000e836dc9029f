#include "Ennemi.h"

Ennemi::Ennemi(Jeu* j, int kind, int x, int y, bool flag) : jeu(j), kind(kind), flag(flag) {
    this->x = x;
    this->y = y;
    saveEmpl();
}

void Ennemi::draw(SDL_Surface*) {}

void Ennemi::drawSpecial(SDL_Surface*) {}

void Ennemi::revie() {
    for (Ennemi* e = this; e; e = static_cast<Ennemi*>(e->suivant)) {
        e->x = e->xDep;
        e->y = e->yDep;
        e->direction = e->dirDep;
    }
}
