#include "Monde.h"

Monde::Monde(Jeu* jeu) : gpJeu(jeu) { }

Monde::~Monde() {}

void Monde::draw(SDL_Surface*) {}
