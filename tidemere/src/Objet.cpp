#include "Objet.h"

Objet::Objet(Jeu* jeu, int i, int j, int type, int n, int f)
    : gpJeu(jeu), vie(1), x(i), y(j), w(16), h(17), id(type), num(n), flag(f) {}

Objet::~Objet() {}

void Objet::draw(SDL_Surface*) {}
void Objet::revie() {}

// What each type gives the hero comes with the pickups' own table.
void Objet::ramasse() {
    vie = 0;
}
