/*
 * A crate that is pushed in whole 16-pixel cells and slides there over several frames. pousse only
 * plans the slide, as pixels left in glisseX and glisseY; etape then calls bouge, which works them
 * off and settles what happens where the crate stops. revie resets a list of crates.
 */
#include "Caisse.h"

#include "Audio.h"
#include "Jeu.h"
#include "Picture.h"
#include "Statut.h"

namespace {

const int NB_TYPES = 6;
const int GLACE = 6;

} // namespace

// n is the number of pushes allowed, and a negative n never runs down. t picks a cell in a sheet
// of three columns: type 5 gives imgX 16 and imgY 16.
Caisse::Caisse(Jeu* j, int t, int i, int k, int n, int r)
    : jeu(j), type(t), glisseX(0), glisseY(0), portee(t == GLACE ? 5 : 1), sensPoussee(N),
      nombre(n), renait(r), nombreInit(n), imgX(16 * ((t - 1) % 3)), imgY(16 * ((t - 1) / 3)) {
    x = i;
    y = k;
    xDep = i;
    yDep = k;
    w = h = 16;
    // Unknown types have no cell of the sheet and are never drawn.
    if (type >= 1 && type <= NB_TYPES) image = loadPicture("data/images/objet/caisse.png");
}

Caisse::~Caisse() {}

void Caisse::son(int n) {
    jeu->son(n);
}

// Returns 0 while the crate still slides or has no push left, otherwise 1, even if it is blocked
// and stays put.
int Caisse::pousse(Direction d) {
    if (glisseX != 0 || glisseY != 0 || nombre == 0) return 0;
    const int ux = d == W ? -1 : (d == E ? 1 : 0), uy = d == N ? -1 : (d == S ? 1 : 0);
    const int camX = jeu->getPhg(0), camY = jeu->getPhg(1);
    for (int k = 0; k < portee; k++) {
        const int tx = x + glisseX, ty = y + glisseY;
        bool marge = false;
        switch (d) {
        case N:
            marge = camY + 32 < ty;
            break;
        case S:
            marge = ty < camY + 208;
            break;
        case W:
            marge = camX + 32 < tx;
            break;
        case E:
            marge = tx < camX + 288;
            break;
        }
        // Each pass tries one more cell from the planned stop. With camX 0, a push east from 272
        // can reach 288, where the margin test fails.
        if (!marge) continue;
        const int nx = tx + 16 * ux, ny = ty + 16 * uy;
        if (!jeu->isMarchable(nx, ny, 1, 1, 0, 1) || !jeu->isMarchable(nx + 15, ny, 1, 1, 0, 1) ||
            !jeu->isMarchable(nx, ny + 15, 1, 1, 0, 1) ||
            !jeu->isMarchable(nx + 15, ny + 15, 1, 1, 0, 1))
            continue;
        glisseX += 16 * ux;
        glisseY += 16 * uy;
    }
    if (glisseX == 0 && glisseY == 0) return 1;
    sensPoussee = d;
    son(39);
    if (nombre > 0) nombre--;
    return 1;
}

void Caisse::bouge() {
    if (glisseX == 0 && glisseY == 0) return;
    if (glisseX > 0) {
        x += 2;
        glisseX -= 2;
    } else if (glisseX < 0) {
        x -= 2;
        glisseX += 2;
    }
    if (glisseY > 0) {
        y += 2;
        glisseY -= 2;
    } else if (glisseY < 0) {
        y -= 2;
        glisseY += 2;
    }
    // The slide is a multiple of 16 taken off 2 at a time, so it reaches 0 exactly, after 8 calls
    // per cell. The ground is checked only at this stop.
    if (glisseX == 0 && glisseY == 0) {
        if (jeu->isVide(x, y, 16, 16)) {
            vie = 0;
            son(6);
        } else if (jeu->isWater(x, y, 16, 16)) {
            vie = 0;
            jeu->ajouteProjectile(8, sensPoussee, x, y, 0);
        }
        jeu->testAnim();
    }
    if (vie != 0) jeu->testEpee(x, y, w, h, 10, 999, sensPoussee);
}

bool Caisse::isActif() {
    const int camX = jeu->getPhg(0), camY = jeu->getPhg(1);
    return vie != 0 && type != 0 && camX < x + w && x <= camX + 320 && camY < y + h &&
           y <= camY + 240;
}

void Caisse::etape(SDL_Surface* screen) {
    // Out of view the crate does not move either: a slide pauses and goes on once the crate is
    // back in view.
    if (!isActif()) return;
    bouge();
    if (type < 1 || type > NB_TYPES || !image) return;
    const int sx = x - jeu->getPhg(0), sy = y - jeu->getPhg(1);
    blitInside(image, imgX, imgY, 16, 16, screen, sx, sy);
    if (nombre >= 0 && jeu->getStatut())
        jeu->getStatut()->drawNombre(screen, nombre, -1, sx + 4, sy + 4, 1);
}

void Caisse::fond() {
    if (type != GLACE || vie == 0) return;
    vie = 0;
    jeu->ajouteProjectile(8, sensPoussee, x, y, 0);
}

void Caisse::revie() {
    // Only this crate and those after it are reached. Position and life come back where renait is
    // set, the push count everywhere.
    for (Caisse* c = this; c; c = c->getSuivant()) {
        if (c->renait) {
            c->vie = 1;
            c->x = c->xDep;
            c->y = c->yDep;
            c->glisseX = c->glisseY = 0;
        }
        c->nombre = c->nombreInit;
    }
}
