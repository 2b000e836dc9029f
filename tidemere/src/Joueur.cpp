#include "Joueur.h"

Joueur::Joueur(Jeu* jeu, int slot) : gpJeu(jeu) { (void)slot; }

Joueur::~Joueur() {}

void Joueur::draw(SDL_Surface*) {}
