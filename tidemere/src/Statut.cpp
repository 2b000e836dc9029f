#include "Statut.h"

Statut::Statut(Jeu* jeu) : gpJeu(jeu) {}

Statut::~Statut() {}

void Statut::draw(SDL_Surface*) {}
