// The room events: the current room and the map's tiles checked against the
// rows of the zone. Every effect rewrites the tile its row tests, so a second
// check changes nothing.
#include "JeuEvents.h"
#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Statut.h"

namespace {

constexpr int kDonjonChateau = 8; // the castle's keys
constexpr int kCleBoss = 2, kClesPetites = 3;

// The wildcard is tested first because kPartout in gaucheMin also switches off the right bound and
// the top. Both ends of the range count as inside.
bool dansLaSalle(Monde* m, const EvenementSalle& e) {
    if (e.gaucheMin == kPartout) return true;
    const int g = m->regionValue(0), h = m->regionValue(1);
    return g >= e.gaucheMin && g <= e.gaucheMax && (e.haut == kPartout || h == e.haut);
}

// A row without torches passes at once. The bound of 4 is the size of the row's array, whatever
// nbTorches says.
bool torches(Monde* m, const EvenementSalle& e, int tuile) {
    for (int k = 0; k < e.nbTorches && k < 4; k++)
        if (m->motifValue(e.torches[k].x, e.torches[k].y) != tuile) return false;
    return true;
}

bool gardeTient(Jeu& jeu, const EvenementSalle& e) {
    Joueur* j = jeu.getJoueur();
    switch (e.garde) {
    case G_TOUJOURS:
        return true;
    case G_CRISTAL:
        return j->hasCristal(e.valeur);
    case G_SANS_CRISTAL:
        return !j->hasCristal(e.valeur);
    case G_NETTOYEE:
        return jeu.nbEnnemis() == 0;
    case G_AU_PLUS_UN:
        return jeu.nbEnnemis() <= 1;
    case G_PEUPLEE:
        return jeu.nbEnnemis() >= 1;
    case G_EPEE:
        return j->getEpee() == e.valeur;
    case G_CLE_BOSS:
        return j->getCle(kDonjonChateau, kCleBoss) != 0;
    case G_CLE:
        return j->getCle(kDonjonChateau, kClesPetites) > 0;
    case G_ALLUMEES:
        return torches(jeu.getMonde(), e, kTorcheAllumee);
    case G_ETEINTES:
        return torches(jeu.getMonde(), e, kTorcheEteinte);
    }
    return false;
}

void passages(Monde* m, const EvenementSalle& e) {
    for (const Ouverture* o : {&e.p1, &e.p2})
        if (o->kind >= 0) m->passage(o->i, o->j, o->kind);
}

void effet(Jeu& jeu, const EvenementSalle& e) {
    Monde* m = jeu.getMonde();
    Joueur* j = jeu.getJoueur();
    switch (e.effet) {
    case E_OUVRE:
        jeu.son(kSonPorte);
        passages(m, e);
        break;
    case E_OUVRE_MUET:
        passages(m, e);
        break;
    case E_ENFERME:
        jeu.son(kSonPorte);
        if (jeu.getAudio()) jeu.getAudio()->playSpecial(e.special);
        if (jeu.getStatut()) jeu.getStatut()->setJauge(true);
        // The hero goes up 16 pixels before the door tiles are laid, so the door does not close on
        // the spot where he stood.
        j->moveY(-16);
        fermePorte(m, porteCarree(e.x, e.y, e.ferme));
        break;
    case E_RALLUME:
        passages(m, e);
        for (int k = 0; k < e.nbTorches && k < 4; k++)
            m->setValeur(e.torches[k].x, e.torches[k].y, kTorcheAllumee, -1, 1, 0);
        break;
    case E_FERME: {
        const Table<PorteFermante> portes = portesFermantes();
        // Here ferme is an index into portesFermantes(), while in E_ENFERME it is a tile. An index
        // outside the table leaves hero and map as they are.
        if (e.ferme < 0 || e.ferme >= portes.count) break;
        const PorteFermante& p = portes[e.ferme];
        jeu.son(kSonPorte);
        if (p.reculX) j->moveX(p.reculX);
        if (p.reculY) j->moveY(p.reculY);
        fermePorte(m, p.forme);
        break;
    }
    }
}

} // namespace

// Tiles and guards are read afresh for each row, so a later row sees what an earlier one has just
// done in the same pass. Without a map or a hero nothing is tested.
void Jeu::testAnim() {
    if (!monde || !joueur) return;
    for (const EvenementSalle& e : evenementsSalles()) {
        if (e.zone != zone || !dansLaSalle(monde, e) || !gardeTient(*this, e)) continue;
        // Fires when the comparison gives what egal asks. Cave 23's door has tile 1860 with egal
        // false: it shuts while the ground is anything else, then rests once 1860 is there.
        if ((monde->motifValue(e.x, e.y) == e.tuile) != e.egal) continue;
        effet(*this, e);
        // Only a row that has fired can end the list; one that was skipped lets the next rows be
        // tried.
        if (e.arret) return;
    }
}

void Jeu::permuteBloc(int etat) {
    if (ennemis) ennemis->permute(etat);
}
