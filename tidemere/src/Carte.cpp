#include "Carte.h"

Carte::Carte(Jeu* jeu) : gpJeu(jeu) { }

Carte::~Carte() {}

void Carte::draw(SDL_Surface*) {}
