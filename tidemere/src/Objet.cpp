#include "Objet.h"

Objet::Objet(Jeu* jeu, int i, int j, int type, int n, int f)
    : gpJeu(jeu), x(i), y(j), id(type), num(n), flag(f) {}

Objet::~Objet() {}

void Objet::draw(SDL_Surface*) {}
void Objet::revie() {}
