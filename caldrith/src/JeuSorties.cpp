#include "Jeu.h"

#include "Joueur.h"
#include "JoueurTables.h"
#include "Lieux.h"
#include "Monde.h"

namespace {

const int SON_MONTE = 10, SON_DESCEND = 11;
const int MARGE_HAUT = 6, MARGE_BAS = 28, MARGE_GAUCHE = 6, MARGE_DROITE = 24;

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
    sortiesDuLieu();
    if (transition || (!isDonjon() && !isGrotte())) return;
    const int x = joueur->getX(), y = joueur->getY();
    if (y < monde->regionValue(1) + MARGE_HAUT)
        monde->transitSalle(N);
    else if (y > monde->regionValue(3) - MARGE_BAS)
        monde->transitSalle(S);
    else if (x < monde->regionValue(0) + MARGE_GAUCHE)
        monde->transitSalle(W);
    else if (x > monde->regionValue(2) - MARGE_DROITE)
        monde->transitSalle(E);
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
        if (passe && entre(joueur->getX(), s.de, s.a))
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
