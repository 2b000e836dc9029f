#include "Ennemi.h"

Ennemi::Ennemi(Jeu* jeu, int type, int x, int y, bool p) : gpJeu(jeu) { (void)type; (void)x; (void)y; (void)p; }

Ennemi::~Ennemi() {}

void Ennemi::draw(SDL_Surface*) {}
