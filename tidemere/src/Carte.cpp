#include "Carte.h"

Carte::Carte(Jeu* jeu) : gpJeu(jeu) {}

Carte::~Carte() {}

void Carte::init() {}
void Carte::moveLevel(Direction) {}
void Carte::draw(SDL_Surface*) {}
