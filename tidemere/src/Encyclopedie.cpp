#include "Encyclopedie.h"

Encyclopedie::Encyclopedie(Jeu* jeu) : gpJeu(jeu), page(0) {}

Encyclopedie::~Encyclopedie() {}

void Encyclopedie::init() {}
void Encyclopedie::setPage(int p) {
    page = p;
}
void Encyclopedie::moveL() {}
void Encyclopedie::moveR() {}
void Encyclopedie::draw(SDL_Surface*) {}
