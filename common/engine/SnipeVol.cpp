#include "Snipe.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"
#include "VolKit.h"

#include <cmath>

// The flight of an aimed shot, its list walk and its return by the sword, the
// same in every program. The program's Snipe holds the members jeu, id, x, y,
// dx, dy, anim, animMax, vanim, vie, niveau, image, renvoye, renvoyable,
// trainee[TRAINEE][2] and ticks, and its own fin(), dessin(SDL_Surface*),
// attaque() and taille() (the box by the axis of flight).

Snipe::~Snipe() {
    freePicture(image);
}

void Snipe::draw(SDL_Surface* screen) {
    // A walk rather than a call per node: the chain may be long.
    for (Snipe* s = this; s;) {
        s->etape(screen);
        Snipe* n = s->getSuivant();
        while (n && n->vie == 0) {
            s->enleve(n);
            n = s->getSuivant();
        }
        s = n;
    }
}

void Snipe::etape(SDL_Surface* screen) {
    if (id <= 0 || vie == 0) return;
    const bool stop = jeu->getStop();
    if (!stop) depl();
    if (vie == 0) return;
    dessin(screen);
    attaque();
    if (clockTicks() - ticks > static_cast<Uint32>(vanim) && !stop) {
        ticks = clockTicks();
        anim++;
        if (anim > animMax) {
            anim = 0;
            if (id == 6) vie = 0;
        }
    }
}

bool Snipe::mur(double px, double py) {
    return codeMur(jeu->getMonde()->murValue(static_cast<int>(px), static_cast<int>(py)));
}

void Snipe::depl() {
    Monde* m = jeu->getMonde();
    const double nx = x + dx, ny = y + dy;
    if (nx <= m->regionValue(0) || nx >= m->regionValue(2) || ny <= m->regionValue(1) ||
        ny >= m->regionValue(3)) {
        fin();
        return;
    }
    const int code = m->murValue(static_cast<int>(nx), static_cast<int>(ny));
    const int n = niveau + niveauRebord(code, dx, dy);
    if ((codeMur(code) && n == 0) || n < 0) {
        // The level stays as it was: a bouncing shot turns back on the
        // level it came from instead of sinking below it for good.
        fin();
        return;
    }
    niveau = n;
    for (int k = TRAINEE - 1; k > 0; k--) {
        trainee[k][0] = trainee[k - 1][0];
        trainee[k][1] = trainee[k - 1][1];
    }
    trainee[0][0] = x;
    trainee[0][1] = y;
    x = nx;
    y = ny;
}

bool Snipe::renvoit(Direction d) {
    Joueur* j = jeu->getJoueur();
    if (renvoye || !renvoyable || !j || j->getEpee() < 2) return false;
    if (d == N || d == S) {
        dy = std::fabs(static_cast<float>(dy));
        if (dy == 0) {
            dy = std::fabs(static_cast<float>(dx));
            dx = 0;
        }
        if (d == N) dy = -dy;
    } else {
        dx = std::fabs(static_cast<float>(dx));
        if (dx == 0) {
            dx = std::fabs(static_cast<float>(dy));
            dy = 0;
        }
        if (d == W) dx = -dx;
    }
    if (id == 3) taille();
    renvoye = true;
    return true;
}
