#include "Texte.h"

Texte::Texte(Jeu* jeu) : gpJeu(jeu) { }

Texte::~Texte() {}

void Texte::draw(SDL_Surface*) {}
