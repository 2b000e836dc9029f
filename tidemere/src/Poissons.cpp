#include "Poissons.h"

Poissons::Poissons(Jeu* jeu) : gpJeu(jeu), page(0) {}

Poissons::~Poissons() {}

void Poissons::init() {}
void Poissons::setPage(int p) {
    page = p;
}
void Poissons::moveL() {}
void Poissons::moveR() {}
void Poissons::draw(SDL_Surface*) {}
