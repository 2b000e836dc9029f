// A stand-in until the enemies land.
#include "Ennemi.h"

Ennemi::Ennemi(Jeu*, int type, int i, int k, bool) : id(type) {
    x = i;
    y = k;
    w = h = 16;
}

Ennemi::~Ennemi() {}

void Ennemi::draw(SDL_Surface*) {}
