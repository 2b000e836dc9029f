// Hits between the hero, the enemies and their drops.
#include "Jeu.h"

#include "Audio.h"
#include "Ennemi.h"
#include "EnnemiKit.h"
#include "JeuEvents.h"
#include "Joueur.h"
#include "Monde.h"
#include "Random.h"
#include "Statut.h"
#include "Table.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int COMMUTATEUR = 20; // the colour switch

// Plants a weapon cuts: the ground, what it becomes, the leaves' projectile
// and the range of the drop draw.
struct Plante {
    int sol, coupe, feuilles, portee;
};
// The first plant has to stay first: coupeBuisson knows it by its address, &PLANTES[0], and gives
// it alone a second outcome.
const Plante PLANTES[] = {{26, 29, 9, 15}, {385, 386, 10, 30}, {48, 49, 11, 45}};
const int kSolTrouBuisson = 25;
const int ARMES_COUPENT[] = {0, 1, 4, 5, 7};
// What a plant's draw 1 to 5 gives.
const int OBJETS_PLANTE[] = {1, 4, 5, 6, 7};

// The weapon kinds with a way of their own over the box.
const int ARME_CROCHET = 17, ARME_CAPTURE = 18;
const int kSolCrochet = 160;
const int kZoneCapture = 26, kCaptureX = 4800, kCaptureY = 480;

} // namespace

// Strikes with the box at x, y and returns 1 as soon as something takes the blow, 0 when nothing
// does. Kinds 17 and 18 have their own tests and leave before the scan. For the others each pixel
// is tried in turn: plants, then the weapon's effect on the map, then the enemies, so one call
// ends at its first success.
int Jeu::testEpee(int x, int y, int w, int h, int type, int force, Direction direction) {
    if (!monde) return 0; // a hero drawn alone strikes nothing
    if (type == ARME_CROCHET) {
        // One point is read every 16 pixels from the box's corner, so a 16 by 16 box reads the map
        // at a single point. The right half of the pair steps back one pixel to name the left
        // cell: i = 176 gives 175, and 175 / 16 is 10.
        for (int i = x; i < x + w; i += 16)
            for (int j = y; j < y + h; j += 16) {
                int colonne = -1;
                if (monde->motifValue(i, j) == kSolCrochet)
                    colonne = i;
                else if (monde->motifValue(i, j) == kSolCrochet + 1)
                    colonne = i - 1;
                if (colonne < 0) continue;
                monde->passage(colonne / 16, j / 16, 4);
                son(9);
                joueur->setCoffre(14, 10, 1);
                return 1;
            }
        return 0;
    }
    if (type == ARME_CAPTURE) {
        Ennemi* premier = ennemis ? ennemis->getSuivant() : nullptr;
        // The capture asks for the exact corner 4800, 480 and for object 14 at value 1. It then
        // takes the first enemy of the list without looking at where it stands.
        if (zone != kZoneCapture || joueur->hasObjet(14) != 1 || x != kCaptureX || y != kCaptureY ||
            !premier)
            return 0;
        premier->capture();
        if (audio) audio->playSpecial(3);
        return 1;
    }
    // The start is brought up to 0 but the end is not: x = -4 with w = 16 scans 0 to 11.
    // coupeBuisson finds its cell with % 16 and counts on positions that are not negative.
    for (int i = std::max(x, 0); i < x + w; i++)
        for (int j = std::max(y, 0); j < y + h; j++) {
            if (coupeBuisson(i, j, type)) return 1;
            int fait = 0;
            switch (type) {
            case 8:
                fait = applatitBloc(i, j);
                break;
            case 4:
                fait = allumeTorche(i, j);
                break;
            // etteintTorche returns 1 for a torch put out but 0 for a tile it froze, so ice
            // carries on over the rest of the box and can still reach an enemy.
            case 5:
                fait = etteintTorche(i, j);
                break;
            case 7:
                fait = exploseMur(i, j);
                break;
            case 0:
            case 1:
                fait = casseBarriere(i, j, type) || renvoieProj(i, j, direction);
                break;
            }
            if (fait || tueEnnemi(i, j, type, force, direction)) return 1;
        }
    return 0;
}

int Jeu::coupeBuisson(int x, int y, int type) {
    if (std::find(std::begin(ARMES_COUPENT), std::end(ARMES_COUPENT), type) ==
        std::end(ARMES_COUPENT))
        return 0;
    const int cx = x - x % 16, cy = y - y % 16;
    const int sol = monde->motifValue(x, y);
    const Plante* p = nullptr;
    for (const Plante& q : PLANTES)
        if (q.sol == sol) p = &q;
    if (!p) return 0;
    if (p == &PLANTES[0] && monde->contenuValue(x, y) == -1)
        monde->setValeur(cx, cy, kSolTrouBuisson, -1, -1, -1);
    else
        monde->setValeur(cx, cy, p->coupe, -1, 0, 0);
    ajouteProjectile(p->feuilles, N, cx - 5, cy - 13, 0);
    const int r = randomScaled(p->portee);
    // The range test also guards the index r - 1 into the five objects.
    if (r >= 1 && r <= 5 && dropUtile(*joueur, OBJETS_PLANTE[r - 1]))
        ajouteObjet(OBJETS_PLANTE[r - 1], cx, cy, 0, 0);
    return 1;
}

int Jeu::testDegat(int x, int y, int w, int h, int type, int force, Direction direction,
                   int recul) {
    // An invincible or dead hero ends the call before the torches are tried. Past this point, fire
    // lights the torches in its box even when it misses him.
    if (joueur->getInvincible() > 0 || joueur->getVie() <= 0) return 0;
    if (type == 4)
        for (int i = x; i < x + w; i++)
            for (int k = y; k < y + h; k++)
                if (i >= 0 && k >= 0) allumeTorche(i, k);
    const SDL_Rect* b = joueur->getZoneBase()->getZone();
    const int bx = joueur->getX() + b->x, by = joueur->getY() + b->y, bw = b->w;
    const int bh = b->h - ((joueur->getTypeAnim() == 4 || joueur->getTypeAnim() == 15) ? 4 : 0);
    if (!(x < bx + bw && bx < x + w && y < by + bh && by < y + h)) return 0;
    if (type != 13 && type != 14) son(33);
    const int vie = joueur->getVie();
    int degats = degatsContre(force, joueur->getDefense());
    // With a life of 7, type 15 costs (7 + 1) / 2 = 4 and type 16 costs 6, leaving 1. At life 1
    // type 16 works out at 0, which the floor below raises to 1 if force is positive.
    if (type == 15) degats = (vie + 1) / 2;
    if (type == 16) degats = vie - 1;
    if (degats < 1 && force > 0) degats = 1;
    // The loss also feeds the demon gauge and may change the hero's form. The defence was read
    // before, so the change does not alter the cost of this blow.
    joueur->setVie(vie - degats);
    if (type == 21) {
        joueur->mortel();
        joueur->setTypeAnim(20);
    } else if (type == 14) {
        int rx = joueur->getXDep(), ry = joueur->getYDep();
        if (zone == 20 && monde->regionValue(0) > 0) {
            rx = 112;
            ry = 1328;
        }
        if (zone == 23 && monde->regionValue(0) == 4800) {
            rx = 3350;
            ry = 816;
        }
        son(5);
        monde->transitFull(zone, rx, ry);
    } else {
        joueur->setTypeAnim(20);
        if (type == 13) joueur->setLapin();
        if (type == 19 && joueur->getVaelarlen()) joueur->setVaeljauge(joueur->getVaeljauge() + 5);
        if (type == 7) {
            // Type 7 ignores the direction it was given and pushes the hero away from the centre
            // of the blow. A centre 20 to his right and 5 below gives W, so he moves left and
            // faces E; a tie counts as vertical.
            const int dx = (x + w / 2 - 8) - joueur->getX(), dy = (y + h / 2 - 16) - joueur->getY();
            if (std::abs(dy) < std::abs(dx))
                direction = dx > 0 ? W : E;
            else
                direction = dy > 0 ? N : S;
        }
        if (type == 5) joueur->geler();
    }
    if (type != 5) joueur->degeler();
    // recul is spent two pixels at a time and rounded up: 5 asks for three steps, or 6 pixels.
    if (type != 5 && type != 13 && type != 14)
        for (int i = 0; i < recul; i += 2) {
            // The hero faces the blow and gives way to it.
            static const Direction FACE[4] = {S, N, E, W};
            static const int DX[4] = {0, 0, -2, 2}, DY[4] = {-2, 2, 0, 0};
            const int d = direction >= N && direction <= E ? direction : S;
            joueur->setDirection(FACE[d]);
            if (DX[d]) joueur->moveX(DX[d], 2);
            if (DY[d]) joueur->moveY(DY[d], 2);
        }
    // The push may have left him on a pickup, in water, over a hole or at a room's edge.
    testFin();
    return 1;
}

int Jeu::tueEnnemi(int x, int y, int type, int force, Direction direction) {
    int touche = 0;
    for (Ennemi* e = ennemis ? ennemis->getSuivant() : nullptr; e; e = e->getSuivant()) {
        // A block touches the hit box; every other weapon each vulnerable box in turn.
        ZoneRect* z = type == 10 ? e->getZoneBase() : e->getZonesVulnerables();
        for (; z && e->getVie() > 0; z = type == 10 ? nullptr : z->getSuivant()) {
            const SDL_Rect* b = z->getZone();
            const int zx = e->getX() + b->x, zy = e->getY() + b->y;
            if (!(zx <= x && x < zx + b->w && zy <= y && y < zy + b->h)) continue;
            touche = 1;
            // Enemy 50 resists the sword in the wrong form: above 100 life it must be struck by
            // the hero as himself, from 100 down by the demon.
            if (e->getEnnId() == 50 && (type == 0 || type == 1) &&
                ((e->getVie() > 100 && joueur->getVael()) ||
                 (e->getVie() <= 100 && !joueur->getVael())))
                return 0;
            frappe(e, type, force, direction);
        }
    }
    return touche;
}

// The effect r decides the blow: 0 is ignored, 2 costs life, and another value still pushes
// without hurting. Type 10 skips the invincibility test and hurts whatever the nonzero effect.
void Jeu::frappe(Ennemi* e, int type, int force, Direction direction) {
    const int r = e->getEffet(type);
    if (r == 0) return;
    const bool invincible = e->getInvincible() > 0;
    if ((r == 2 && !invincible) || type == 10) {
        if (e->getEnnId() == COMMUTATEUR) {
            // The colour switch takes no damage: it swaps the colour blocks, and
            // swaps them again when the hero's body would be caught in a block.
            monde->permuteBlocs();
            if (!verifZoneJoueur(joueur->getX(), joueur->getY() + 8, 16, 16, 2))
                monde->permuteBlocs();
        } else {
            e->setVie(e->getVie() - force);
            if (type == 21) e->mort();
        }
    }
    // The life is already at 0 or less here, so nbEnnemis, asked by objetDonne, no longer counts
    // this enemy.
    if (e->getVie() <= 0) {
        joueur->setEnnemi(e->getEnnId());
        son(8);
        ajouteProjectile(15, direction, e->getX() + e->getW() / 2 - 14,
                         e->getY() + e->getH() / 2 - 14, 0);
        donneObjet(e);
        testAnim();
        return;
    }
    if (e->getEnnId() == 50 && type == 2 && e->getVie() > 100) e->gele();
    if (type == 5 && !invincible && r == 2) e->gele();
    if (type == 4 && !invincible) e->degele();
    if (r == 2 && !invincible) son(7);
    if (!(invincible && e->isBoss())) e->pousse(direction);
    if (!invincible) e->setInvincible(1);
}

void Jeu::donneObjet(Ennemi* e) {
    const int d = objetDonne(e);
    if (d > 0) ajouteObjet(d, e->getX() + e->getW() / 2 - 8, e->getY() + e->getH() / 2 - 8, 0, 0);
}

// Returns the object to drop, or 0 for none, but is more than a question: it can stop or start
// music, hide the gauge and set saved flags. Call it once per death.
int Jeu::objetDonne(Ennemi* e) {
    int d = 0;
    if (e->isBoss()) {
        if (zone == 28 && e->getEnnId() != 50) {
            if (audio) audio->stopSpecial();
            if (statut) statut->setJauge(false);
            joueur->setCoffre(13, 10, 1);
            return 0;
        }
        if (zone == 25 && nbEnnemis() > 0) return 0;
        if (audio) audio->playSpecial(3);
        if (statut) statut->setJauge(false);
        if (zone == 28 && e->getEnnId() == 50)
            d = 14;
        else if (zone <= 27)
            d = 16;
    } else {
        const int r = randomScaled(12);
        const int slot = slotTirage(r);
        d = slot >= 0 ? e->getObjets(slot) : 0;
        if (!dropUtile(*joueur, d)) d = 0;
        const int x1 = monde->regionValue(0), y1 = monde->regionValue(1);
        for (const SalleCle& s : sallesCle()) {
            // The room is known by its zone and its top left corner. A flag already set means that
            // its object 13 has been dealt with.
            if (s.zone != zone || s.x1 != x1 || s.y1 != y1 || joueur->getCoffre(s.fi, s.fj))
                continue;
            const bool vaut = s.condition == Cle::TOUJOURS ||
                              (s.condition == Cle::KIND_8 && e->getEnnId() == 8) ||
                              (s.condition == Cle::AUCUN_RESTANT && nbEnnemis() == 0) ||
                              (s.condition == Cle::QUATRE_RESTANTS && nbEnnemis() == 4);
            if (!vaut) continue;
            // This replaces the drawn object, even when the draw gave nothing.
            d = 13;
            if (s.poseFlag) joueur->setCoffre(s.fi, s.fj, 1);
        }
    }
    return d;
}

void Jeu::poule() {
    for (Ennemi* e = ennemis ? ennemis->getSuivant() : nullptr; e; e = e->getSuivant())
        if (e->getEnnId() == 52) e->enerve();
    // Raised from 0 alone, so a later value is not set back to 1.
    if (joueur->getAsile() == 0) joueur->setAsile(1);
}
