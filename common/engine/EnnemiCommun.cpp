// The members of Ennemi that brenmoor and caldrith take the same: the walk of
// the chain, the room test, the reaction and drop reads, the moves, the
// behaviour modes, the colour switches' state, the falling trap's shadow and
// the cannon boss's volleys, the start of the set-up. Each program's Ennemi has the members used here
// (jeu, id, typeIA, vitesse, vol, nage, spectre, special1, special2, effets,
// objets, NB_EFFETS, NB_OBJETS, recul, dureeGel, gel, force, zonesAttaque,
// zonesVulnerables) and its own step (drawNode), other-enemy test for a move
// (autreEnnemi) and behaviours (bouge, regard, attend, deplace, hautbas, special).
#include "Ennemi.h"

#include "EnnemiKit.h"
#include "Jeu.h"
#include "Monde.h"
#include "Picture.h"

#include <algorithm>
#include <iterator>

void Ennemi::place(int i, int k, bool& propre) {
    image = feuilleEnnemi(jeu ? jeu->getEnnemi() : nullptr, this, id, propre);
    x = i;
    y = k;
    saveEmpl();
    special1 = 0;
    init();
}

void Ennemi::remet() {
    delete zonesAttaque;
    delete zonesVulnerables;
    zonesAttaque = zonesVulnerables = nullptr;
    x = xDep;
    y = yDep;
    dureeGel = 60;
    recul = 16;
    direction = S;
    anim = 0;
    if (id != 20) special1 = 0; // the colour switch keeps its state
    special2 = vol = nage = spectre = typeIA = force = gel = 0;
    vitesse = 1;
    std::fill(std::begin(effets), std::end(effets), 2);
    std::fill(std::begin(objets), std::end(objets), 0);
}

void Ennemi::draw(SDL_Surface* screen) {
    // A loop, not one call per node: a long chain cannot exhaust the stack.
    for (Ennemi* e = this; e; e = e->getSuivant())
        if (!e->drawNode(screen)) return;
}

void Ennemi::drawSpecial(SDL_Surface* screen) {
    for (Ennemi* e = this; e; e = e->getSuivant())
        if (e->id == 51 && e->vie > 0 && e->dansSalle() && e->anim > 20)
            blitInside(e->image, 2, 22, 20, 6, screen, e->x - jeu->getPhg(0) + 2,
                       e->y - jeu->getPhg(1) + 18);
}

bool Ennemi::dansSalle() const {
    Monde* m = jeu ? jeu->getMonde() : nullptr;
    if (!m) return false;
    return m->regionValue(0) < x + w && x < m->regionValue(2) && m->regionValue(1) < y + h &&
           y < m->regionValue(3);
}

int Ennemi::getEffet(int i) const {
    return i >= 0 && i < NB_EFFETS ? effets[i] : 0;
}

int Ennemi::getObjets(int i) const {
    return i >= 0 && i < NB_OBJETS ? objets[i] : 0;
}

int Ennemi::moveX(int d) {
    return pas(d, 0, vol, nage, spectre);
}

int Ennemi::moveY(int d) {
    return pas(0, d, vol, nage, spectre);
}

int Ennemi::moveX(int d, int v, int n, int p) {
    return pas(d, 0, v, n, p);
}

int Ennemi::moveY(int d, int v, int n, int p) {
    return pas(0, d, v, n, p);
}

int Ennemi::pas(int dx, int dy, int v, int n, int p) {
    // Kind 21 never leaves deep water; no one walks into another living enemy
    // or a character.
    const SDL_Rect* b = zoneBase->getZone();
    const int tx = x + b->x + dx, ty = y + b->y + dy;
    if (id == 21 && !jeu->isWater(tx, ty, b->w, b->h)) return 0;
    if (autreEnnemi(tx, ty, b->w, b->h)) return 0;
    if (jeu->isPnj(tx, ty, b->w, b->h, 0)) return 0;
    if (!jeu->isNotFull(tx, ty, b->w, b->h, v, n, p)) return 0;
    x += dx;
    y += dy;
    return 1;
}

void Ennemi::comportement() {
    switch (typeIA) {
    case 1:
        for (int i = 0; i < vitesse; i++)
            bouge();
        break;
    case 2:
        regard();
        break;
    case 3:
        attend();
        break;
    case 4:
        deplace();
        break;
    case 6:
        for (int i = 0; i < vitesse; i++)
            hautbas();
        break;
    case 7:
        special();
        break;
    default:
        break;
    }
}

void Ennemi::permute(int etat) {
    for (Ennemi* e = this; e; e = e->getSuivant())
        if (e->id == 20) e->special1 = etat;
}

void Ennemi::voleeCanon(int& shot, int& son) {
    // After its k-th hit the cannon boss fires one heavy shot, then k volleys.
    if (special1 == 0) {
        shot = 5;
    } else if (special1 == special2 + 1) {
        shot = 7;
        son = 28;
        special1 = special2;
    } else {
        shot = 6;
        son = 28;
        special1--;
    }
}
