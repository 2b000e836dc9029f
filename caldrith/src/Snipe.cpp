#include "Snipe.h"

Snipe::Snipe(Jeu* j, int k, double px, double py, double vx, double vy)
    : jeu(j), kind(k), x(px), y(py), dx(vx), dy(vy) {}

void Snipe::draw(SDL_Surface*) {}
