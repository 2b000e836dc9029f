#include "Caisse.h"

#include "Jeu.h"

Caisse::Caisse(Jeu* jeu, int type, int i, int j, int, int) : gpJeu(jeu), id(type) {
    x = i;
    y = j;
    w = h = 16;
}

Caisse::~Caisse() {}

void Caisse::draw(SDL_Surface*) {}
void Caisse::revie() {}

void Caisse::fond() {
    if (id != 6 || vie == 0) return;
    vie = 0;
    if (gpJeu) gpJeu->ajouteProjectile(8, direction, x, y, 0);
}

bool Caisse::isActif() {
    if (vie == 0 || id == 0 || !gpJeu) return false;
    const int cx = gpJeu->getPhg(0), cy = gpJeu->getPhg(1);
    return cx < x + w && x <= cx + 320 && cy < y + h && y <= cy + 240;
}
