#include "Snipe.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Picture.h"
#include "SnipeTables.h"

#include <cmath>

// Setting up a kind, the flight, its end, the list walk and the return by the
// sword are the engine's (SnipeVol.cpp); here are the hits and the pictures.

void Snipe::attaque() {
    if (niveau != 0) return;
    Joueur* j = jeu->getJoueur();
    const int bx = static_cast<int>(x - w / 2.0), by = static_cast<int>(y - h / 2.0);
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

void Snipe::dessin(SDL_Surface* screen) {
    const GenreSnipe* g = genreSnipe(id);
    if (!g || !image) return;
    const int cx = jeu->getPhg(0), cy = jeu->getPhg(1);
    // Picture of size pw by ph from (sx, sy) centred on (px, py).
    auto pose = [&](int sx, int sy, int pw, int ph, double px, double py) {
        blitInside(image, sx, sy, pw, ph, screen, static_cast<int>(px - pw / 2.0) - cx,
                   static_cast<int>(py - ph / 2.0) - cy);
    };
    int sx = 0, sy = 0;
    switch (g->dessin) {
    case DessinSnipe::Bille:
        pose(11, 0, 3, 3, trainee[4][0], trainee[4][1]);
        pose(7, 0, 4, 4, trainee[2][0], trainee[2][1]);
        break;
    case DessinSnipe::Fleche:
        if (dy < 0) sx = w * anim;
        if (dy > 0) sx = w * (anim + 2);
        if (dx < 0) {
            sx = 28;
            sy = h * anim;
        }
        if (dx > 0) {
            sx = 44;
            sy = h * anim;
        }
        break;
    case DessinSnipe::Carreau:
        if (dy < 0) sy = h * anim;
        if (dy > 0) {
            sx = w;
            sy = h * anim;
        }
        if (dx < 0) {
            sx = w * anim + 32;
            sy = 0;
        }
        if (dx > 0) {
            sx = w * anim + 48;
            sy = 0;
        }
        break;
    case DessinSnipe::Fixe:
        break;
    case DessinSnipe::Boule:
        pose(28, 16 * anim, 8, 8, trainee[6][0], trainee[6][1]);
        pose(16, 16 * anim, 12, 12, trainee[3][0], trainee[3][1]);
        sy = 16 * anim;
        break;
    case DessinSnipe::Pendu:
        blitInside(image, w * anim, 0, w, h, screen, static_cast<int>(x - w / 2.0) - cx,
                   static_cast<int>(y) - cy);
        return;
    case DessinSnipe::Colonne:
        sy = h * anim;
        break;
    case DessinSnipe::Rangee:
        sx = w * anim;
        sy = g->rangee;
        break;
    }
    pose(sx, sy, w, h, x, y);
}
