#include "HerosKit.h"
#include "Jeu.h"
#include "Joueur.h"
#include "JoueurTables.h"
#include "Monde.h"
#include "Programme.h"
#include "ZoneRect.h"

#include <cstdlib>

// The hero's steps, the same in brenmoor and caldrith: the raw step
// (Joueur::moveX, moveY with one argument), the checked step with the room's
// bounds, the characters, the walls and the push count, Joueur::verifZone and
// the glide on ice (Joueur::glisseDepuis, from the program's drift fields and
// the place the hero stood at the end of the last frame).
// A program's Joueur has the members they use: jeu, pas, pousse, charge,
// porte, lapin, typeAnim; its Programme.h says whether a push starts only
// with one direction key held (kPousseUneTouche).

void Joueur::moveX(int dx) {
    x += dx;
    pas = std::abs(dx);
}

void Joueur::moveY(int dy) {
    y += dy;
    pas = std::abs(dy);
}

void Joueur::moveX(int dx, int n) {
    deplace(true, dx, n);
}

void Joueur::moveY(int dy, int n) {
    deplace(false, dy, n);
}

void Joueur::deplace(bool horizontal, int d, int n) {
    Monde* monde = jeu ? jeu->getMonde() : nullptr;
    if (!monde) return;
    const int p = (horizontal ? x : y) + d;
    if (p <= monde->regionValue(horizontal ? 0 : 1) ||
        p + 16 >= monde->regionValue(horizontal ? 2 : 3))
        return;
    const SDL_Rect* b = zoneBase->getZone();
    const int bx = x + b->x + (horizontal ? d : 0), by = y + b->y + (horizontal ? 0 : d);
    if (jeu->isPnj(bx, by, b->w, b->h, 0)) return;
    if (jeu->verifZoneJoueur(bx, by, b->w, b->h, n)) {
        if (horizontal)
            moveX(d);
        else
            moveY(d);
        pousse = 0;
        return;
    }
    // Against the obstacle: on ice or in deep water nothing pushes.
    if (jeu->isGlace(x, y + 8, 16, 16) || jeu->isWater(x, y + 8, 16, 16)) return;
    if (pousse == 0 && charge == 0 && porte == 0 && !lapin && (!kPousseUneTouche || n == 1) &&
        typeAnim != kAnimTouche)
        pousse = 1;
}

bool Joueur::verifZone() {
    if (!jeu || !jeu->getMonde()) return false;
    const SDL_Rect* b = zoneBase->getZone();
    return jeu->isNotFull(x + b->x, y + b->y, b->w, b->h);
}

void Joueur::glisseDepuis(int& sens, int& garde, int refX, int refY) {
    if (!jeu || !jeu->getMonde() || jeu->getStop()) return;
    if ((typeAnim != ANIM_IMMO && typeAnim != ANIM_MARCHE) || !jeu->isGlace(x, y, 16, 16)) {
        glisseElan = 0;
        glisseReste = 0;
        return;
    }
    int sx, sy;
    if (!pasGlisse(sens, garde, glisseElan, glisseReste, x - refX, y - refY, sx, sy)) return;
    const int p = pas;
    if (sx) moveX(sx * p, 2);
    if (sy) moveY(sy * p, 2);
    jeu->testFin();
}
