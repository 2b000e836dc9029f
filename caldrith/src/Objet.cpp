#include "Objet.h"

Objet::Objet(Jeu* j, int kind, int x, int y, int index, int keep) : jeu(j), kind(kind), index(index), keep(keep) {
    this->x = x;
    this->y = y;
    saveEmpl();
}

void Objet::draw(SDL_Surface*) {}

void Objet::revie() {
    while (Objet* s = static_cast<Objet*>(suivant)) {
        if (s->keep != 0) {
            s->revie();
            return;
        }
        enleve(s);
    }
}
