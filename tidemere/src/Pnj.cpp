#include "Pnj.h"

Pnj::Pnj(Jeu* jeu, int type, int x, int y, int message) : gpJeu(jeu) { (void)type; (void)x; (void)y; (void)message; }

Pnj::~Pnj() {}

void Pnj::draw(SDL_Surface*) {}
