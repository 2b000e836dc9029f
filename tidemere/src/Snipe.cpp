#include "Snipe.h"

Snipe::Snipe(Jeu* jeu, int type, double a, double b, double c, double d)
    : gpJeu(jeu), id(type), x(a), y(b), dirx(c), diry(d) {}

Snipe::~Snipe() {}

void Snipe::draw(SDL_Surface*) {}
