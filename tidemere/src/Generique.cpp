#include "Generique.h"

Generique::Generique(Jeu* jeu) : gpJeu(jeu) { }

Generique::~Generique() {}

void Generique::draw(SDL_Surface*) {}
