#include "Projectile.h"

Projectile::Projectile(Jeu* jeu, int type, Direction d, int x, int y, int v) : gpJeu(jeu) { (void)type; (void)d; (void)x; (void)y; (void)v; }

Projectile::~Projectile() {}

void Projectile::draw(SDL_Surface*) {}
