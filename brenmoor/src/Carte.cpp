/*
 * Settles this game's own choices for the map screens: the world picture, the hero's mark, and
 * whether a mark or a boss still shows, judged from the hero's progress.
 */
#include "Carte.h"

#include "CarteMarques.h"
#include "CarteTables.h"
#include "Jeu.h"
#include "Joueur.h"

const char* Carte::imageMonde() {
    return "monde.png";
}

const Carte::MarqueHeros& Carte::marqueMonde(const MarqueHeros& usuelle) {
    return usuelle;
}

bool Carte::encoreLa(const MarqueCarte& m, int d) {
    const Joueur* j = jeu->getJoueur();
    switch (m.cond) {
    case TOUJOURS:
        return true;
    case BOSS:
        return !j->getCoeur(d);
    case COFFRE:
        return !j->getCoffre(d, m.a);
    case CLE_BOSS:
        return !j->getCle(d, 2);
    case CRISTAL:
        return !j->hasCristal(m.a);
    case OBJET:
        // A mark with b at 2 stays while the hero holds 0 or 1 of it.
        return j->hasObjet(m.a) < m.b;
    case EPEE:
        return j->getEpee() == 0;
    case BOUCLIER:
        return j->getBouclier() < m.b;
    case AVANCEMENT:
        return j->getAvancement() < m.b;
    }
    return false;
}

bool Carte::planSuivi() {
    return !planEntier(jeu->getZone(), etage);
}

// A negative coeur names no heart to look up, so the boss then shows whatever the hero has won.
bool Carte::bossLa(const DonjonCarte& d) {
    return d.coeur < 0 || !jeu->getJoueur()->getCoeur(d.coeur);
}

void Carte::avantEtage() {}
