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
    case CLE_BOSS:
        return !j->getCle(d, 2);
    case COFFRE:
        return !j->getCoffre(m.a, m.b);
    case OBJET:
        return j->hasObjet(m.a) == 0;
    case CRISTAL:
        return !j->hasCristal(m.a);
    case EPEE_AU_PLUS:
        return j->getEpee() <= m.a;
    }
    return false;
}

bool Carte::planSuivi() {
    return true;
}

// Beside the floor column the boss shows as long as on his floor's plan.
bool Carte::bossLa(const DonjonCarte& d) {
    for (const MarqueCarte& m : tablesCarte().marques)
        if (m.zone == d.zone && m.forme == FORME_BOSS) return encoreLa(m, indexDonjon());
    return false;
}

// A floor key sounds as it is pressed, and again when the floor changes; in a
// dungeon of one floor neither.
void Carte::avantEtage() {
    for (const DonjonCarte& d : tablesCarte().donjons)
        if (d.zone == jeu->getZone() && d.bas != d.haut) jeu->son(3);
}
