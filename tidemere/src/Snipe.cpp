#include "Snipe.h"

#include "Jeu.h"
#include "Joueur.h"

#include <cmath>

// Setting up a kind, the flight, its end, the list walk, the return by the
// sword and the pictures are the engine's (SnipeVol.cpp); here are the hits.

void Snipe::attaque() {
    if (niveau != 0) return;
    Joueur* j = jeu->getJoueur();
    const int bx = bord(x, w), by = bord(y, h);
    if (id == 15) {
        if (j && j->getTypeAnim() != 23 && j->getX() < bx + w && bx < j->getX() + 16 &&
            j->getY() + 8 < by + h && by < j->getY() + 24) {
            j->moveY(2, 2);
            jeu->testFin();
        }
        return;
    }
    Direction d;
    if (std::fabs(dx) > std::fabs(dy))
        d = dx < 0 ? W : E;
    else
        d = dy < 0 ? N : S;
    const int boiteY = id == 6 ? static_cast<int>(y) : by;
    if (jeu->testDegat(bx, boiteY, w, h, degat, force, d, 16)) {
        if (id != 6) {
            vie = 0;
            return;
        }
    }
    if (id == 6) return;
    if (id == 21 && y < 592) renvoye = true;
    if (renvoye && jeu->testEpee(bx, by, w, h, degat, force, d)) vie = 0;
}
