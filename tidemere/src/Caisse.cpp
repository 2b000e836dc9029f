#include "Caisse.h"

Caisse::Caisse(Jeu* jeu, int type, int x, int y, int a, int b) : gpJeu(jeu) { (void)type; (void)x; (void)y; (void)a; (void)b; }

Caisse::~Caisse() {}

void Caisse::draw(SDL_Surface*) {}
