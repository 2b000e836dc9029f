#include "Encyclopedie.h"

Encyclopedie::Encyclopedie(Jeu* jeu) : gpJeu(jeu) { }

Encyclopedie::~Encyclopedie() {}

void Encyclopedie::draw(SDL_Surface*) {}
