/*
 * Ties the hero to the ground: it decides whether a place can be entered and changes the map when
 * he or a weapon acts on a tile. A move asks verifZoneJoueur, which opens doors and fires switches
 * and teleporters before judging the place, so the question itself has effects. Reading and
 * lifting probe one point chosen by his facing, and lifting takes two steps: ramasse picks the
 * animation, enleve changes the map. The weapon effects at the end take one pixel and return 1
 * when the blow is used up, which ends testEpee's scan.
 */
#include "Jeu.h"

#include "Audio.h"
#include "Ennemi.h"
#include "HerosKit.h"
#include "JeuSol.h"
#include "Joueur.h"
#include "Monde.h"
#include "Pnj.h"
#include "Random.h"
#include "TerrainTables.h"
#include "Texte.h"

#include <algorithm>

namespace {

const int SON_PORTE = 20, SON_ETOILE = 28, SON_TELEPORTE = 5, SON_DANGER = 33, SON_LEVE = 34,
          SON_CASSE = 9;
const int TEXTE_COFFRE_VIDE = 303, TEXTE_JEU_PERDU = 304, COEUR_JEU = 28, OBJET_JEU_GAGNE = 3;
// What the chest game's keeper says once it is lost or won.
const int MESSAGE_JEU_PERDU = 300, MESSAGE_JEU_GAGNE = 299;
const int CONTENU_JEU_PERDU = 0, CONTENU_JEU_GAGNE = 3;
const int CONTENU_ETOILE = 70, CONTENU_ETOILE_USEE = 71;
const int DEGATS_BARRIERE = 8, DEGATS_BARRIERE_DEFENSE = 4;
const int DEGATS_SOL = 4, DEGATS_SOL_DEFENSE = 2;
const int PAS_REPOUSSE = 8;

// Strict comparisons, so boxes that merely share an edge do not overlap. A box of 1 by 1 makes it
// a test of a point, as lire uses it.
bool chevauche(int x, int y, int w, int h, int bx, int by, int bw, int bh) {
    return x < bx + bw && bx < x + w && y < by + bh && by < y + h;
}

// Full damage without defence, otherwise the reduced amount divided by it and never under 1. A
// barrier costs 8 at defence 0, 4 / 2 = 2 at defence 2, and at defence 5 the quotient 0 is raised
// to 1.
int degats(int defense, int plein, int reduit) {
    return defense == 0 ? plein : std::max(1, reduit / defense);
}

} // namespace

// ------------------------------------------------------------ walkability

void Jeu::permuteBloc(int etat) {
    if (ennemis) ennemis->permute(etat);
}

// Counts the living enemies whose box overlaps the current room. An enemy just killed is left out,
// which lets objetDonne read 0 as "that was the last one".
int Jeu::nbEnnemis() {
    const int x1 = monde->regionValue(0), y1 = monde->regionValue(1);
    const int x2 = monde->regionValue(2), y2 = monde->regionValue(3);
    int n = 0;
    for (Ennemi* e = ennemis ? ennemis->getSuivant() : nullptr; e; e = e->getSuivant())
        if (e->getVie() > 0 &&
            chevauche(x1, y1, x2 - x1, y2 - y1, e->getX(), e->getY(), e->getW(), e->getH()))
            n++;
    return n;
}

// -------------------------------------------------------- the hero's move

int Jeu::verifZoneJoueur(int x, int y, int w, int h, int walk) {
    // The doors come first so that the walk test further down judges the map with them already
    // open. The probes are offsets from the top left corner of the hero's body, not of his
    // picture.
    ouvrePorteMaison(x + 8, y);
    ouvrePorteDonjon(x, y);
    testInterrupteur(x + 8, y + 4);
    testInterrupteurEtoile(x + 8, y + 8);
    testTeleporteur(x + 8, y + 8);
    // By now the danger has pushed the hero elsewhere, so the place asked about no longer matters
    // and the move is refused.
    if (isDangereux(x, y)) return 0;
    if (isNotFull(x, y, w, h)) return testVillage(x, y - 8) ? 0 : 1;
    const SDL_Rect* b = joueur->getZoneBase()->getZone();
    // A blocked hero may slide round a corner. glisseCoin gets his present body box, a test for
    // single points and a way to move him; the move first asked for is still refused, since any
    // slide has already been made.
    glisseCoin(
        x, y, w, h, joueur->getX() + b->x, joueur->getY() + b->y, walk, joueur->getDirection(),
        [this](int px, int py) { return isMarchable(px, py, 1, 1, 0); },
        [this](int dx, int dy) {
            if (dx) joueur->moveX(dx, 2);
            if (dy) joueur->moveY(dy, 2);
        });
    return 0;
}

int Jeu::testVillage(int x, int y) {
    if (!isVillage(x, y)) return 0;
    for (const RefusVillage& r : refusVillages()) {
        // A rule applies when the form it refuses is the hero's present one: refuseDemon true
        // stops the demon, false stops the hero as himself.
        if (r.zone != zone || r.refuseDemon != joueur->getVael()) continue;
        // Walking against the limit asks again and again, so nothing is written while a text is
        // already up.
        if (!text) ecrit(kTexteRefusVillage);
        return 1;
    }
    return 0;
}

int Jeu::isDangereux(int x, int y) {
    // The push-back moves the hero through the move check, which asks here
    // again with the invincibility cleared: those nested asks see no danger,
    // so one touch is one hit and not a hit per pushed pixel, without end.
    if (repousse || joueur->getInvincible() > 0 || joueur->getVie() <= 0) return 0;
    bool barriere = false, sol = false;
    // A barrier is looked for in the air layer at six points, the last column at x + 17 being just
    // outside a body 16 wide. The ground is read at the four corners of the body, and not at all
    // once a barrier is found, so the two damages never add up.
    for (int dy : {0, 8})
        for (int dx : {2, 10, 17}) {
            const int v = monde->motifAirValue(x + dx, y + dy);
            barriere = barriere || (v >= kBarriereMin && v <= kBarriereMax);
        }
    if (!barriere)
        for (int dy : {0, 15})
            for (int dx : {0, 15})
                sol = sol || isSolDangereux(monde->motifValue(x + dx, y + dy));
    if (!barriere && !sol) return 0;

    son(SON_DANGER);
    const int d = joueur->getDefense();
    joueur->setVie(joueur->getVie() - (barriere
                                           ? degats(d, DEGATS_BARRIERE, DEGATS_BARRIERE_DEFENSE)
                                           : degats(d, DEGATS_SOL, DEGATS_SOL_DEFENSE)));
    joueur->setTypeAnim(20);
    // Must be set before the first moveX or moveY and cleared after the last, or the nested checks
    // would hurt the hero again. testFin waits until the flag is down.
    repousse = true;
    if (barriere) {
        joueur->setInvincible(0);
        joueur->setDirection(N);
        for (int i = 0; i < PAS_REPOUSSE; i++)
            joueur->moveY(2, 2);
    } else {
        // Away from the facing, which is kept.
        static const int recul[4][2] = {{0, 2}, {0, -2}, {2, 0}, {-2, 0}};
        // The rows follow the order N, S, W, E. Facing N takes the row 0, 2, so eight steps push
        // the hero up to 16 pixels down, one cell.
        const Direction f = joueur->getDirection();
        for (int i = 0; i < PAS_REPOUSSE; i++) {
            if (recul[f][0]) joueur->moveX(recul[f][0], 2);
            if (recul[f][1]) joueur->moveY(recul[f][1], 2);
        }
    }
    repousse = false;
    testFin();
    return 1;
}

void Jeu::ouvrePorteMaison(int x, int y) {
    const int v = monde->motifValue(x, y);
    for (const PorteMaison& p : portesMaison()) {
        if (p.tuile != v) continue;
        // gauche leads from the half that was touched to the door's left cell. At x = 168, cell
        // 10, a gauche of -1 gives cx 9, and cells 9 and 10 are replaced together.
        const int cx = x / 16 + p.gauche, cy = y / 16;
        monde->setMap(cx, cy, p.ouverte1);
        monde->setMap(cx + 1, cy, p.ouverte2);
        son(SON_PORTE);
        return;
    }
}

void Jeu::testInterrupteurEtoile(int x, int y) {
    if (monde->motifValue(x, y) != kEtoileLevee) return;
    if (monde->contenuValue(x, y) == CONTENU_ETOILE)
        monde->setContenu(x / 16, y / 16, CONTENU_ETOILE_USEE);
    son(SON_ETOILE);
    if (zone == kZoneEtoiles) {
        // The room decides the way the switch goes: pressed in kSalleEtoiles it raises one list of
        // stars, lowers the other and swaps the emptied and filled cells; pressed in another room
        // it does the exact reverse. The four loops must therefore stay mirrored.
        const bool salle = monde->regionValue(0) == kSalleEtoiles;
        for (const PointCarte& p : etoilesLevees())
            monde->setValeur(p.x, p.y, salle ? kEtoileLevee : kEtoileBaissee, 0);
        for (const PointCarte& p : etoilesBaissees())
            monde->setValeur(p.x, p.y, salle ? kEtoileBaissee : kEtoileLevee, 0);
        for (const RectCellules& r : etoilesVides())
            salle ? monde->vide(r.cx, r.cy, r.w, r.h) : monde->rempli(r.cx, r.cy, r.w, r.h);
        for (const RectCellules& r : etoilesRemplies())
            salle ? monde->rempli(r.cx, r.cy, r.w, r.h) : monde->vide(r.cx, r.cy, r.w, r.h);
    } else if (zone == kZoneEtoile25) {
        monde->setValeur(kEtoile25.x, kEtoile25.y, kEtoileBaissee, 0);
        monde->vide(kVide25.cx, kVide25.cy, kVide25.w, kVide25.h);
    }
}

void Jeu::testTeleporteur(int x, int y) {
    if (monde->motifValue(x, y) != kTeleporteur) return;
    son(SON_TELEPORTE);
    const int hx = joueur->getX(), hy = joueur->getY();
    if (zone == 26) {
        // With key entry 0 of row 11 set and entry 1 not, the jump is fixed at 432 pixels up.
        // Otherwise one of four places is drawn, each counted from where the hero stands.
        if (joueur->getCle(11, 0) && !joueur->getCle(11, 1)) {
            monde->transitFull(zone, hx, hy - 432);
        } else {
            static const int places[4][2] = {{-960, -1152}, {960, -1152}, {-960, 288}, {960, 288}};
            const int k = randomDraw() % 4;
            monde->transitFull(zone, hx + places[k][0], hy + places[k][1]);
        }
    } else if (zone == 28) {
        monde->transitFull(zone, 2392, 1808);
        if (audio) audio->playSpecial(4);
        ecrit(409);
    } else if (zone == 25) {
        // The two jumps undo each other, and the left edge of the room tells which end the hero is
        // at.
        if (monde->regionValue(0) == 640)
            monde->transitFull(zone, hx + 2240, hy - 1200);
        else
            monde->transitFull(zone, hx - 2240, hy + 1200);
    }
    testAnim();
}

// ---------------------------------------------------------- interactions

void Jeu::lire() {
    // The point probed depends on the facing. A sign is tried first, then a chest, then the
    // characters, and the first match ends the call; signs and chests answer only a hero who faces
    // up.
    const Sonde s = sondeLire(joueur->getDirection());
    const int x = joueur->getX() + s.dx, y = joueur->getY() + s.dy;
    const int c = monde->contenuValue(x, y), g = monde->motifValue(x, y), m = monde->murValue(x, y);
    const bool haut = joueur->getDirection() == N;
    if (m != 0 && c != 0 && haut && isPanneau(g)) {
        ecrit(c);
        return;
    }
    if (m != 0 && g == kCoffreFerme && haut) {
        // This chest shows its text and stays closed, so it can be read again.
        if (c == TEXTE_COFFRE_VIDE) {
            // Contents 0 and 3 belong to the chest game and open the whole grid, the same list
            // serving for columns and rows. A chest outside the game must not hold either value.
            ecrit(TEXTE_COFFRE_VIDE);
        } else if (c == CONTENU_JEU_PERDU || c == CONTENU_JEU_GAGNE) {
            for (int cx : kCoffresJeu)
                for (int cy : kCoffresJeu)
                    monde->setValeur(cx, cy, kCoffreOuvert, -1, 1, 0);
            Pnj* tenancier = pnjs ? pnjs->getSuivant() : nullptr;
            if (c == CONTENU_JEU_PERDU) {
                if (tenancier) tenancier->setMessage(MESSAGE_JEU_PERDU);
                ecrit(TEXTE_JEU_PERDU);
            } else {
                if (tenancier) tenancier->setMessage(MESSAGE_JEU_GAGNE);
                joueur->setCoeur(COEUR_JEU);
                trouve(OBJET_JEU_GAGNE);
            }
        } else {
            monde->setValeur(x, y, kCoffreOuvert, -1, 1, 0);
            trouve(c);
        }
        return;
    }
    for (Pnj* p = pnjs ? pnjs->getSuivant() : nullptr; p; p = p->getSuivant()) {
        const SDL_Rect* b = p->getZoneBase()->getZone();
        if (p->getVie() < 1 ||
            !chevauche(x, y, 1, 1, p->getX() + b->x, p->getY() + b->y, b->w, b->h))
            continue;
        ecrit(p->getMessage());
        return;
    }
}

int Jeu::isRamassable(int x, int y, int force) {
    const Soulevable* s = soulevable(monde->motifValue(x, y));
    return s && force >= s->force;
}

// Nothing is lifted yet: 17 starts the lift, while 16 is for a thing that strength 2 would move
// but the hero's does not. enleve later probes the same way and does the work.
void Jeu::ramasse() {
    const Sonde s = sondeSoulever(joueur->getDirection());
    const int x = joueur->getX() + s.dx, y = joueur->getY() + s.dy;
    const int force = joueur->hasObjet(8);
    if (isRamassable(x, y, force))
        joueur->setTypeAnim(17);
    else if (force < 2 && isRamassable(x, y, 2))
        joueur->setTypeAnim(16);
}

// Takes the thing off the map and returns what the hero now carries, 0 when there is nothing he
// can lift.
int Jeu::enleve() {
    const Sonde s = sondeSoulever(joueur->getDirection());
    const int x = joueur->getX() + s.dx, y = joueur->getY() + s.dy;
    if (!isRamassable(x, y, joueur->hasObjet(8))) return 0;
    if (zone == 15 && monde->regionValue(0) == 1280) monde->setValeur(1552, 432, 1004, 0);
    const int tuile = monde->motifValue(x, y);
    const Soulevable* l = soulevable(tuile);
    const int laisse = l ? l->laisse : tuile + kLaisseAutre;
    const int porte = l ? l->porte : 0;

    if (zone == kZoneLevee) {
        const int cx = x / 16, cy = y / 16;
        // The last lift counts only if the earlier ones brought getUtile to kLeveeFin. It returns
        // at once, because the ordinary replacement below would cover the hole.
        if (cx == kLeveeFinCx && cy == kLeveeFinCy && monde->getUtile() == kLeveeFin) {
            son(SON_CASSE);
            monde->setValeur(x, y, kTuileTrouLevee, -1);
            // A hole of 32 by 32 pixels round the cell.
            for (int k = 43; k <= 46; k++) {
                // Walls are set by quarters of 8 pixels, two to a cell each way. Cell 109, 22
                // holds quarters 218 and 219 by 44 and 45, and these loops set the ring of twelve
                // around them.
                monde->setMurs(217, k, -1);
                monde->setMurs(220, k, -1);
            }
            for (int k = 217; k <= 220; k++) {
                monde->setMurs(k, 43, -1);
                monde->setMurs(k, 46, -1);
            }
            son(SON_LEVE);
            return porte;
        }
        // A lift out of order leaves the progress as it was; a negative avant accepts any
        // progress. The break keeps the new value from matching a later row in the same lift.
        for (const EtapeLevee& e : etapesLevee())
            if (e.cx == cx && e.cy == cy && (e.avant < 0 || e.avant == monde->getUtile())) {
                monde->setUtile(e.apres);
                break;
            }
    }
    monde->setValeur(x, y, laisse, 0);
    if (isDonjon()) {
        const int c = monde->contenuValue(x, y);
        for (const Revele& r : reveles())
            if (r.contenu == c) monde->setValeur(x, y, r.tuile, 0);
    }
    son(SON_LEVE);
    return porte;
}

void Jeu::testTapis() {
    joueur->testTapis();
}

// ------------------------------------------------------------ map effects

int Jeu::allumeTorche(int x, int y) {
    if (monde->motifValue(x, y) != kTorcheEteinte) return 0;
    monde->setValeur(x, y, kTorcheAllumee, 1);
    testAnim();
    return 1;
}

int Jeu::etteintTorche(int x, int y) {
    // A torch ends the blow with 1. Freezing a tile changes the map too but returns 0, so the
    // caller goes on.
    const int v = monde->motifValue(x, y);
    if (v == kTorcheAllumee) {
        monde->setValeur(x, y, kTorcheEteinte, 1);
        testAnim();
        return 1;
    }
    const bool loin = monde->regionValue(0) + kMargeGelHautGauche < x &&
                      monde->regionValue(1) + kMargeGelHautGauche < y &&
                      x < monde->regionValue(2) - kMargeGelBasDroite &&
                      y < monde->regionValue(3) - kMargeGelBasDroite;
    for (const Gelable& g : gelables()) {
        if (v < g.premier || v > g.dernier || (g.loinDesBords && !loin)) continue;
        monde->setValeur(x, y, g.gele, -1, 13, 0);
        // Makes one upper quarter of the frozen cell solid: x = 168, y = 40 is cell 10, 2, so the
        // quarter set is 20 + quartSolide, 4.
        if (g.quartSolide >= 0) monde->setMurs(2 * (x / 16) + g.quartSolide, 2 * (y / 16), 2);
        break;
    }
    return 0;
}

int Jeu::applatitBloc(int x, int y) {
    const int v = monde->motifValue(x, y);
    for (const Piquet& p : piquets())
        if (p.tuile == v) {
            monde->setValeur(x, y, p.aplati, -1, 0, 0);
            return 1;
        }
    return 0;
}

int Jeu::casseBarriere(int x, int y, int type) {
    // Breaking a barrier takes a sword blow of kind 0 or 1, a sword of level 2 or more, and the
    // hero in his own form.
    if ((type != 0 && type != 1) || joueur->getEpee() < 2 || joueur->getVael()) return 0;
    const int v = monde->motifAirValue(x, y);
    for (const BarriereCassable& b : barrieresCassables()) {
        if (b.tuile != v) continue;
        monde->passage(x / 16 - b.colonne, y / 16, 3);
        son(SON_CASSE);
        if (zone == 2) joueur->setCoffre(14, 1, 1);
        return 1;
    }
    return 0;
}
