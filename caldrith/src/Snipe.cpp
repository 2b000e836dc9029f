#include "Snipe.h"

#include "Jeu.h"

#include <cmath>

// The set-up, flight, end, list walk, return by the sword and pictures are
// the engine's (SnipeVol.cpp); here is what a shot strikes.

void Snipe::attaque() {
    if (niveau != 0) return;
    const Direction d = std::fabs(dx) > std::fabs(dy) ? (dx < 0 ? W : E) : (dy < 0 ? N : S);
    const int gauche = bord(x, w);
    // The kind 6 shot hangs below its point and lasts its whole animation.
    if (id == 6) {
        jeu->testDegat(gauche, static_cast<int>(y), w, h, degat, force, d);
        return;
    }
    const int haut = bord(y, h);
    if (jeu->testDegat(gauche, haut, w, h, degat, force, d))
        vie = 0;
    else if (renvoye && jeu->testEpee(gauche, haut, w, h, degat, force, d))
        vie = 0;
}
