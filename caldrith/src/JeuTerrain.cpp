#include "Jeu.h"

#include "Ennemi.h"
#include "HerosKit.h"
#include "JeuSol.h"
#include "Joueur.h"
#include "JeuTables.h"
#include "JoueurTables.h"
#include "Monde.h"
#include "ZoneRect.h"

#include <algorithm>

namespace {

const int SON_PORTE = 20, SON_DANGER = 33;
const int DEGATS_SOL = 4, DEGATS_SOL_DEFENSE = 2, PAS_REPOUSSE = 8;
const int SOLS_DANGEREUX[] = {830, 1892};

// The dungeons' floor switches: the passage each opens and the content left
// on the pressed switch. The castle's opens one of two doors by the room's
// side of the map.
struct Interrupteur {
    int zone;
    int i, j, kind;
    int iGauche; // the door's column when the room's left is 0; -1: the same
    int contenu;
};
const Interrupteur INTERRUPTEURS[] = {
    {16, 129, 15, 0, -1, 0},
    {17, 69, 75, 0, -1, 51},
    {20, 80, 51, 1, 20, 51},
};

} // namespace

// ------------------------------------------------------------ the ground

// Unlike the other two, only the room's pixels count, and a box with none
// counts as water.
bool Jeu::isWater(int x, int y, int w, int h) {
    const int right = monde->regionValue(2), bottom = monde->regionValue(3);
    return partout(x, y, w, h, [this, right, bottom](int i, int j) {
        return !(i > 0 && i < right && j > 0 && j < bottom) || monde->murValue(i, j) == 12;
    });
}

// -------------------------------------------------------- the hero's move

bool Jeu::verifZoneJoueur(int x, int y, int w, int h, int n) {
    ouvrePorteMaison(x + 8, y);
    ouvrePorteDonjon(x, y);
    testInterrupteur(x + 8, y + 4);
    if (isDangereux(x, y)) return false;
    if (isNotFull(x, y, w, h)) return true;
    const SDL_Rect* b = joueur->getZoneBase()->getZone();
    glisseCoin(
        x, y, w, h, joueur->getX() + b->x, joueur->getY() + b->y, n, joueur->getDirection(),
        [this](int px, int py) { return isMarchable(px, py, 1, 1, 0); },
        [this](int dx, int dy) {
            if (dx) joueur->moveX(dx);
            if (dy) joueur->moveY(dy);
        });
    return false;
}

bool Jeu::isDangereux(int x, int y) {
    if (joueur->getInvincible() > 0 || joueur->getVie() <= 0) return false;
    bool danger = false;
    for (int px : {x, x + 15})
        for (int py : {y, y + 15})
            danger = danger || std::find(std::begin(SOLS_DANGEREUX), std::end(SOLS_DANGEREUX),
                                         monde->motifValue(px, py)) != std::end(SOLS_DANGEREUX);
    if (!danger) return false;
    son(SON_DANGER);
    const int defense = joueur->getDefense();
    joueur->setVie(joueur->getVie() -
                   (defense == 0 ? DEGATS_SOL : std::max(1, DEGATS_SOL_DEFENSE / defense)));
    joueur->setTypeAnim(19);
    // Backwards from his facing, which he keeps.
    static const int recul[4][2] = {{0, 2}, {0, -2}, {2, 0}, {-2, 0}};
    const Direction d = joueur->getDirection();
    for (int i = 0; i < PAS_REPOUSSE; i++) {
        if (recul[d][0]) joueur->moveX(recul[d][0], 2);
        if (recul[d][1]) joueur->moveY(recul[d][1], 2);
    }
    testFin();
    return true;
}

void Jeu::testInterrupteur(int x, int y) {
    if (monde->motifValue(x, y) != kSolInterrupteur) return;
    for (const Interrupteur& s : INTERRUPTEURS) {
        if (s.zone != zone) continue;
        son(SON_PORTE);
        const int i = s.iGauche >= 0 && monde->regionValue(0) == 0 ? s.iGauche : s.i;
        monde->passage(i, s.j, s.kind);
        monde->setValeur(x, y, kSolPresse, -1, 0, s.contenu);
        return;
    }
}

// Only the ground pictures change: the door's walls stay as they are.
void Jeu::ouvrePorteMaison(int x, int y) {
    const int t = monde->motifValue(x, y);
    for (const PorteMaison& p : portesMaison()) {
        if (t != p.gauche && t != p.droite) continue;
        const int ci = x / 16 - (t == p.droite ? 1 : 0), cj = y / 16;
        son(SON_PORTE);
        for (int k = 0; k < 2; k++) {
            monde->setMap(ci + k, cj, p.ouverte[k]);
            if (p.dessus[k]) monde->setMap(ci + k, cj - 1, p.dessus[k]);
        }
        return;
    }
}

// ------------------------------------------------------------- lifting

namespace {

const int SON_LEVE = 34;
const int GANTS_FORTS = 2;
const int ZONE_SOLS_SOMBRES = 5;

// A liftable tile: the gloves it needs, the ground left under it (in zone 5
// the darker one when it has one) and the kind carried.
struct Soulevable {
    int tuile;
    int gants;
    int sol, solZone5;
    int porte;
};
const Soulevable SOULEVABLES[] = {
    {30, 1, 40, 40, 1}, {31, 1, 40, 40, 2}, {32, 1, 41, 41, 3}, {33, 1, 42, 42, 4},
    {34, 1, 43, 43, 4}, {35, 1, 44, 46, 3}, {36, 1, 45, 47, 4}, {37, 1, 44, 44, 5},
    {38, 2, 41, 41, 6}, {39, 2, 44, 46, 6},
};
// A switch under a pot: content 51 pressed, 50 not.
const int CONTENU_PRESSE = 51, CONTENU_INTERRUPTEUR = 50;

const Soulevable* soulevable(int tuile) {
    for (const Soulevable& s : SOULEVABLES)
        if (s.tuile == tuile) return &s;
    return nullptr;
}

} // namespace

bool Jeu::isRamassable(int x, int y, int gants) {
    const Soulevable* s = soulevable(monde->motifValue(x, y));
    return s && gants >= s->gants;
}

void Jeu::pointDevant(int& px, int& py) {
    const int x = joueur->getX(), y = joueur->getY();
    static const int devant[4][2] = {{8, 5}, {8, 26}, {-3, 16}, {18, 16}};
    const Direction d = joueur->getDirection();
    px = x + devant[d][0];
    py = y + devant[d][1];
}

void Jeu::ramasse() {
    int px, py;
    pointDevant(px, py);
    const int g = joueur->hasObjet(8);
    if (isRamassable(px, py, g))
        joueur->setTypeAnim(ANIM_SOULEVE);
    else if (g < GANTS_FORTS && isRamassable(px, py, GANTS_FORTS))
        joueur->setTypeAnim(ANIM_TROP_LOURD);
}

int Jeu::enleve() {
    int px, py;
    pointDevant(px, py);
    if (!isRamassable(px, py, joueur->hasObjet(8))) return 0;
    const Soulevable* s = soulevable(monde->motifValue(px, py));
    monde->setValeur(px, py, zone == ZONE_SOLS_SOMBRES ? s->solZone5 : s->sol, 0);
    if (isDonjon()) {
        const int c = monde->contenuValue(px, py);
        if (c == CONTENU_PRESSE) monde->setValeur(px, py, kSolPresse, 0);
        if (c == CONTENU_INTERRUPTEUR) monde->setValeur(px, py, kSolInterrupteur, 0);
    }
    son(SON_LEVE);
    return s->porte;
}
