#include "Projectile.h"

Projectile::Projectile(Jeu* j, int t, Direction d, int px, int py, int v)
    : jeu(j), type(t), vitesse(v) {
    x = px;
    y = py;
    direction = d;
}

void Projectile::draw(SDL_Surface*) {}
