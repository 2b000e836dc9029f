#include "Snipe.h"

Snipe::Snipe(Jeu* jeu, int type, double x, double y, double dirx, double diry) : gpJeu(jeu) { (void)type; (void)x; (void)y; (void)dirx; (void)diry; }

Snipe::~Snipe() {}

void Snipe::draw(SDL_Surface*) {}
