#include "Projectile.h"

Projectile::Projectile(Jeu* jeu, int type, Direction d, int i, int j, int v)
    : gpJeu(jeu), id(type), direction(d), x(i), y(j), vitesse(v), vie(1) {}

Projectile::~Projectile() {}

void Projectile::draw(SDL_Surface*) {}
