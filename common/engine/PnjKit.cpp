#include "Pnj.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Random.h"

#include <algorithm>
#include <cstdlib>

// The characters' steps that every program takes the same: the walk of the
// chain, turning to a hero who comes close, the guarded steps, wandering and
// following. Each
// program's Pnj has the members used here (jeu, zoneBase, direction, x, y,
// w, h, listId), its own frame (etape) and what bars its steps (barre).

void Pnj::draw(SDL_Surface* screen) {
    // A walk rather than a call per node: the chain may be long.
    for (Pnj* p = this; p; p = p->getSuivant())
        p->etape(screen);
}

bool Pnj::parle() {
    Joueur* j = jeu->getJoueur();
    if (!j) return false;
    const int dx = (j->getX() + 8) - (x + w / 2), dy = (j->getY() + 16) - (y + h / 2);
    if (std::abs(dx) > 23 || std::abs(dy) > 23) return false;
    if (std::abs(dx) < std::abs(dy))
        direction = dy < 0 ? N : S;
    else
        direction = dx < 0 ? W : E;
    return true;
}

void Pnj::bouge() {
    // Rolls 1 to 4 turn left, right, up or down; 5 to 8 stand still; the
    // rest walk on the same way.
    static const Direction TOURNE[4] = {W, E, N, S};
    const int r = randomScaled(100);
    if (r >= 5 && r <= 8) return;
    if (r >= 1 && r <= 4) direction = TOURNE[r - 1];
    if (direction == N || direction == S)
        moveY(direction == N ? -1 : 1);
    else
        moveX(direction == W ? -1 : 1);
}

bool Pnj::moveX(int d) {
    const SDL_Rect* b = zoneBase->getZone();
    if (barre(x + b->x + d, y + b->y, b->w, b->h)) return false;
    x += d;
    return true;
}

bool Pnj::moveY(int d) {
    const SDL_Rect* b = zoneBase->getZone();
    if (barre(x + b->x, y + b->y + d, b->w, b->h)) return false;
    y += d;
    return true;
}

void Pnj::suit() {
    Joueur* j = jeu->getJoueur();
    if (!j) return;
    const SDL_Rect* b = zoneBase->getZone();
    const int dx = (x + b->x + b->w / 2) - (j->getX() + 8);
    const int dy = (y + b->y + b->h) - (j->getY() + 24);
    if (std::max(std::abs(dx), std::abs(dy)) <= 128) {
        if (j->getAvancement() == 5) j->setAvancement(6);
        if (std::abs(dy) < std::abs(dx))
            direction = dx > 0 ? W : E;
        else
            direction = dy > 0 ? N : S;
        if (dx > 0) moveX(-1);
        if (dx < 0) moveX(1);
        if (dy > 0) moveY(-1);
        if (dy < 0) moveY(1);
    } else if (j->getAvancement() == 6) {
        j->setAvancement(5);
    }
}
