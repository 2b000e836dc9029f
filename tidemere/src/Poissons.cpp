#include "Poissons.h"

Poissons::Poissons(Jeu* jeu) : gpJeu(jeu) { }

Poissons::~Poissons() {}

void Poissons::draw(SDL_Surface*) {}
