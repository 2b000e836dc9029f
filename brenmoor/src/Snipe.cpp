#include "Snipe.h"

#include "Jeu.h"

#include <cmath>

// Setting up a kind, the flight, its end, the list walk, the return by the
// sword and the pictures are the engine's (SnipeVol.cpp); here are the hits.

void Snipe::attaque() {
    if (niveau != 0) return;
    Direction d;
    if (std::fabs(dx) - std::fabs(dy) > 0)
        d = dx < 0 ? W : E;
    else
        d = dy < 0 ? N : S;
    const int bx = bord(x, w), by = bord(y, h);
    if (id == 6) {
        // Its box hangs down from the centre.
        jeu->testDegat(bx, static_cast<int>(y), w, h, degat, force, d, 16);
        return;
    }
    if (jeu->testDegat(bx, by, w, h, degat, force, d, 16)) {
        vie = 0;
        return;
    }
    if (renvoye && jeu->testEpee(bx, by, w, h, degat, force, d)) vie = 0;
}
