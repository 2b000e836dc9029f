#include "Jeu.h"

#include "Clock.h"
#include "Joueur.h"
#include "JoueurTables.h"
#include "Lieux.h"
#include "Monde.h"
#include "Pnj.h"

namespace {

const int SON_MONTE = 10, SON_DESCEND = 11, SON_REFUS = 5;
const int MARGE_HAUT = 6, MARGE_BAS = 28, MARGE_GAUCHE = 6, MARGE_DROITE = 24;
const int RECUL = 4;

// The progress word where the princess follows the hero closely.
const int AV_ESCORTE = 6;
// One room further while she follows: the hero's extra step and her place
// beside him, by the scroll's direction (N, S, W, E).
const int PAS_ESCORTE = 16;
const struct {
    int dx, dy;
} SUIVANTE[4] = {{0, -8}, {0, -13}, {-6, 1}, {-10, 1}};

// Zone 9: the way down to the castle, where the princess waits at progress
// 6, and the barrier that holds until all seven crystals are found.
const int ZONE_CHAMP = 9, TEXTE_ATTENTE = 96;
const int VERS_CHATEAU_X = 1432, VERS_CHATEAU_Y = 136, ZONE_CHATEAU = 20;
const int BARRIERE_X0 = 992, BARRIERE_X1 = 1071, BARRIERE_Y0 = 496, BARRIERE_Y1 = 511;
const int CRISTAUX_BARRIERE = 6;
const Uint32 ATTENTE_BARRIERE = 1500;

// Zone 20, the castle: the way out the hero may not take while the villain
// or the princess is inside, the princess he may not leave behind, and the
// stairs she takes with him.
const int AV_PRINCESSE_LIBRE = 5, AV_OUBLIEE = 4;
const int SORTIE_GARDEE_G = 320, SORTIE_GARDEE_H = 720, TEXTE_MECHANT = 93;
const int OUBLI_G = 2240, OUBLI_H = 240, OUBLI_X = 2536, TEXTE_OUBLIEE = 95;
const int TEXTE_ATTENDS = 94, SORTIE_X = 1256, SORTIE_Y = 256;
// A castle stair's landing: 16 pixels past its foot; with the princess she
// stands at the foot and the hero one step further.
const int HAUT_LOIN = 960, TRAJET_LOIN = 1280, TRAJET_PRES = 320, TRAJET_V = 480;

bool entre(int v, int de, int a) {
    return v >= de && v <= a;
}

} // namespace

// What the hero's new place sets off: the water, the holes, the doors and
// edges of the table of places, and the rooms of dungeons and caves.
void Jeu::testFin() {
    if (transition || !monde) return;
    testRamasse(joueur->getX(), joueur->getY() + 8, 16, 16);
    if (isWater(joueur->getX(), joueur->getY() + 8, 16, 16)) {
        joueur->bigPlouf();
    } else {
        joueur->antiPlouf();
        if (joueur->getTypeAnim() == ANIM_FLOTTE || joueur->getTypeAnim() == ANIM_NAGE)
            joueur->setTypeAnim(ANIM_IMMO);
    }
    if (isVide(joueur->getX(), joueur->getY() + 8, 16, 16)) {
        son(kSonChute);
        joueur->setTypeAnim(ANIM_CHUTE);
    }
    if (zone == ZONE_CHATEAU)
        sortiesDuChateau();
    else
        sortiesDuLieu();
    if (zone == ZONE_CHAMP) gardesDuChamp();
    if (transition || (!isDonjon() && !isGrotte())) return;
    const int x = joueur->getX(), y = joueur->getY();
    Direction d;
    if (y < monde->regionValue(1) + MARGE_HAUT)
        d = N;
    else if (y > monde->regionValue(3) - MARGE_BAS)
        d = S;
    else if (x < monde->regionValue(0) + MARGE_GAUCHE)
        d = W;
    else if (x > monde->regionValue(2) - MARGE_DROITE)
        d = E;
    else
        return;
    monde->transitSalle(d);
    if (!transition || joueur->getAvancement() != AV_ESCORTE) return;
    joueur->setX(joueur->getX() + (d == W ? -PAS_ESCORTE : d == E ? PAS_ESCORTE : 0));
    joueur->setY(joueur->getY() + (d == N ? -PAS_ESCORTE : d == S ? PAS_ESCORTE : 0));
    placeSuivante(joueur->getX() + SUIVANTE[d].dx, joueur->getY() + SUIVANTE[d].dy);
}

void Jeu::refoule(int texte, Direction face, int dx, int dy) {
    joueur->setX(joueur->getX() + dx);
    joueur->setY(joueur->getY() + dy);
    joueur->setDirection(face);
    ecrit(texte);
}

void Jeu::placeSuivante(int x, int y) {
    Pnj* p = pnjs ? static_cast<Pnj*>(pnjs->getSuivant()) : nullptr;
    if (!p) return;
    p->setX(x);
    p->setY(y);
}

void Jeu::sortiesDuChateau() {
    sortiesDuLieu();
    if (transition) return;
    const int x = joueur->getX(), y = joueur->getY(), av = joueur->getAvancement();
    const int haut = monde->regionValue(1);
    if (x > OUBLI_X && monde->regionValue(0) == OUBLI_G && haut == OUBLI_H && av <= AV_OUBLIEE) {
        refoule(TEXTE_OUBLIEE, W, -RECUL, 0);
        return;
    }
    const int montee = monde->motifValue(x, y + 15), descente = monde->motifValue(x, y + 16);
    if (montee == kTuileSortieChateau) {
        if (av == AV_PRINCESSE_LIBRE) {
            refoule(TEXTE_ATTENDS, S, 0, RECUL);
        } else {
            son(SON_MONTE);
            monde->transitFull(9, SORTIE_X, SORTIE_Y);
        }
        return;
    }
    for (const MarcheChateau& m : marchesChateau()) {
        if ((m.monte ? montee : descente) != m.tuile) continue;
        int dx = m.dx, dy = m.dy;
        if (dx == kTrajetSelonHaut) {
            dx = -(haut == HAUT_LOIN ? TRAJET_LOIN : TRAJET_PRES);
            dy = haut <= HAUT_LOIN ? TRAJET_V : -TRAJET_V;
        }
        const int pas = m.monte ? -16 : 16;
        son(m.monte ? SON_MONTE : SON_DESCEND);
        int ty = y + dy + pas;
        if (av == AV_ESCORTE) {
            placeSuivante(x + dx, y + dy);
            ty += pas;
        }
        monde->transitFull(zone, x + dx, ty);
        return;
    }
}

void Jeu::gardesDuChamp() {
    if (transition) return;
    const int x = joueur->getX(), y = joueur->getY();
    if (monde->motifValue(x, y + 16) == kTuilePassageChamp) {
        if (joueur->getAvancement() == AV_ESCORTE) {
            refoule(TEXTE_ATTENTE, N, 0, -RECUL);
            return;
        }
        son(SON_DESCEND);
        monde->transitFull(ZONE_CHATEAU, VERS_CHATEAU_X, VERS_CHATEAU_Y);
        return;
    }
    if (entre(x, BARRIERE_X0, BARRIERE_X1) && entre(y, BARRIERE_Y0, BARRIERE_Y1) &&
        joueur->nbCristaux() <= CRISTAUX_BARRIERE) {
        son(SON_REFUS);
        // The whole frame waits, as the barrier's sound plays.
        clockDelay(ATTENTE_BARRIERE);
        joueur->restoreSemiEmpl();
    }
}

void Jeu::sortiesDuLieu() {
    for (const Bord& b : bords()) {
        if (b.zone != zone || transition) continue;
        const int x = joueur->getX(), y = joueur->getY();
        const bool vertical = b.bord == N || b.bord == S;
        const int p = vertical ? y : x, autre = vertical ? x : y;
        const bool passe = (b.bord == N || b.bord == W) ? p < b.seuil : p > b.seuil;
        if (passe && entre(autre, b.de, b.a)) monde->transitZone(b.cible, b.dx, b.dy, b.bord);
    }
    for (const Porte& p : portes()) {
        if (p.zone != zone || transition) continue;
        if (entre(joueur->getX(), p.x0, p.x1) && entre(joueur->getY(), p.y0, p.y1))
            monde->transitFull(p.cible, p.versX, p.versY);
    }
    for (const SortieSalle& s : sortiesSalles()) {
        if (s.zone != zone || transition) continue;
        if (s.gauche != kToute &&
            (monde->regionValue(0) != s.gauche || monde->regionValue(1) != s.haut))
            continue;
        const int y = joueur->getY();
        const bool passe = s.cote == N ? y < monde->regionValue(1) + MARGE_HAUT
                                       : y > monde->regionValue(3) - MARGE_BAS;
        if (!passe || !entre(joueur->getX(), s.de, s.a)) continue;
        const int av = joueur->getAvancement();
        if (zone == ZONE_CHATEAU && s.gauche == SORTIE_GARDEE_G && s.haut == SORTIE_GARDEE_H &&
            (av == AV_PRINCESSE_LIBRE || av == AV_ESCORTE))
            refoule(TEXTE_MECHANT, N, 0, -RECUL);
        else
            monde->transitFull(s.cible, s.versX, s.versY);
    }
    for (const Marche& m : marches()) {
        if (m.zone != zone || transition) continue;
        const int x = joueur->getX(), y = joueur->getY();
        if (monde->motifValue(x, y + (m.monte ? 15 : 16)) != m.tuile) continue;
        bool tient = true;
        switch (m.condition) {
        case Condition::Toujours:
            break;
        case Condition::GaucheAuPlus:
            tient = monde->regionValue(0) <= m.seuil;
            break;
        case Condition::HautAuPlus:
            tient = monde->regionValue(1) <= m.seuil;
            break;
        case Condition::HautEgal:
            tient = monde->regionValue(1) == m.seuil;
            break;
        }
        son(m.monte ? SON_MONTE : SON_DESCEND);
        monde->transitFull(zone, x + (tient ? m.dx : m.dxSinon), y + (tient ? m.dy : m.dySinon));
    }
}
