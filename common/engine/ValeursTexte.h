#ifndef VALEURSTEXTE_H
#define VALEURSTEXTE_H

#include "Jeu.h"
#include "Joueur.h"
#include "LignesTexte.h"
#include "Montants.h"

// The state values that brenmoor's and caldrith's text tables read the same
// way. V is the program's enum of values, which names these alike. True when
// t is one of them (or there is no game or no hero to read: then 0), its
// value in r.
template <class V> bool valeurCommune(Jeu* jeu, TermeDe<V> t, int& r) {
    r = 0;
    if (t.v == V::Aucune) return true;
    if (t.v == V::Prix) {
        r = prixDe(t.arg);
        return true;
    }
    if (!jeu) return true;
    if (t.v == V::Zone) {
        r = jeu->getZone();
        return true;
    }
    const Joueur* j = jeu->getJoueur();
    if (!j) return true;
    switch (t.v) {
    case V::Avancement:
        r = j->getAvancement();
        return true;
    case V::Objet:
        r = j->hasObjet(t.arg);
        return true;
    case V::Bouteille:
        r = j->hasBouteille(t.arg);
        return true;
    case V::BouteilleVide:
        for (int b = 0; b < 3; b++)
            if (j->hasBouteille(b) == 1) r = 1;
        return true;
    case V::Epee:
        r = j->getEpee();
        return true;
    case V::QuartsRestants:
        r = 4 - j->nbQuarts() % 4;
        return true;
    case V::Vaincus:
        r = j->nbEnnemis();
        return true;
    case V::Manque:
        r = prixDe(t.arg) - j->getRubis() - j->getBoostRubis();
        return true;
    case V::FlechesManque:
        r = j->getFlecheMax() - j->getFleche();
        return true;
    case V::BombesManque:
        r = j->getBombeMax() - j->getBombe();
        return true;
    default:
        return false;
    }
}

#endif
