#include "Objet.h"

// The pickups' chain that every program keeps the same: where a pickup lies,
// its size and life, the walk of the chain that drops the taken ones, and
// the room entry that drops those that do not outlast it. Each program's
// Objet has the members used here (x, y, w, h, vie, persistant) and draws one
// pickup its own way (dessine).

int Objet::getX() const {
    return x;
}
int Objet::getY() const {
    return y;
}
int Objet::getW() const {
    return w;
}
int Objet::getH() const {
    return h;
}
int Objet::getVie() const {
    return vie;
}
Objet* Objet::getSuivant() {
    return static_cast<Objet*>(suivant);
}

void Objet::draw(SDL_Surface* screen) {
    // A walk rather than a call per node: the chain may be long.
    for (Objet* o = this; o;) {
        o->dessine(screen);
        Objet* n = o->getSuivant();
        if (n && n->vie == 0) {
            o->enleve(n);
            n = o->getSuivant();
        }
        o = n;
    }
}

void Objet::revie() {
    for (Objet* o = this; o->getSuivant();) {
        Objet* n = o->getSuivant();
        if (n->persistant == 0)
            o->enleve(n);
        else
            o = n;
    }
}
