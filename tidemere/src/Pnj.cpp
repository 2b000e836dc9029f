#include "Pnj.h"

Pnj::Pnj(Jeu* jeu, int type, int i, int j, int msg) : gpJeu(jeu), id(type), message(msg) {
    x = i;
    y = j;
}

Pnj::~Pnj() {}

void Pnj::draw(SDL_Surface*) {}
void Pnj::revie() {}
