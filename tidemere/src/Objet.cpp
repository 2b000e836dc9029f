#include "Objet.h"

Objet::Objet(Jeu* jeu, int x, int y, int type, int n, int flag) : gpJeu(jeu) { (void)x; (void)y; (void)type; (void)n; (void)flag; }

Objet::~Objet() {}

void Objet::draw(SDL_Surface*) {}
