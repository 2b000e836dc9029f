#include "Caisse.h"

Caisse::Caisse(Jeu* jeu, int type, int i, int j, int, int) : gpJeu(jeu), id(type) {
    x = i;
    y = j;
}

Caisse::~Caisse() {}

void Caisse::draw(SDL_Surface*) {}
void Caisse::revie() {}
