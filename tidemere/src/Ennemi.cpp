#include "Ennemi.h"

Ennemi::Ennemi(Jeu* jeu, int type, int i, int j, bool) : gpJeu(jeu), id(type) {
    x = i;
    y = j;
}

Ennemi::~Ennemi() {}

void Ennemi::draw(SDL_Surface*) {}
void Ennemi::drawSpecial(SDL_Surface*) {}
void Ennemi::revie() {}
void Ennemi::releve() {}
