#include "Carte.h"

#include "CarteMarques.h"
#include "CarteTables.h"
#include "Jeu.h"
#include "Joueur.h"

namespace {

// What decides the picture of an era; the first row of the era that holds wins.
enum CondMonde {
    M_TOUJOURS,
    M_COFFRE,     // chest flag (15, a): set when b is 0, else equal to b
    M_AVANCEMENT, // progress from a to b
    M_TROC,       // barter good a held
    M_TRESORS,    // items 21, 22 and 23 and bottle 3 held
};
struct ImageMonde {
    int epoque;
    CondMonde cond;
    int a, b;
    const char* fichier;
};
const ImageMonde kImagesMonde[] = {
    {0, M_COFFRE, 2, 0, "monde1-2.png"},       {0, M_TOUJOURS, 0, 0, "monde1-1.png"},
    {1, M_AVANCEMENT, 31, 32, "monde4-1.png"}, {1, M_AVANCEMENT, 33, 34, "monde4-2.png"},
    {1, M_TROC, 12, 0, "monde2-1.png"},        {1, M_COFFRE, 27, 15, "monde2-3.png"},
    {1, M_TOUJOURS, 0, 0, "monde2-2.png"},     {2, M_TRESORS, 0, 0, "monde3-2.png"},
    {2, M_TOUJOURS, 0, 0, "monde3-1.png"},
};

bool tient(const ImageMonde& m, const Joueur* j) {
    switch (m.cond) {
    case M_TOUJOURS:
        return true;
    case M_COFFRE:
        return m.b == 0 ? j->getCoffre(15, m.a) != 0 : j->getCoffre(15, m.a) == m.b;
    case M_AVANCEMENT:
        return j->getAvancement() >= m.a && j->getAvancement() <= m.b;
    case M_TROC:
        return j->getTroc(m.a) != 0;
    case M_TRESORS:
        return j->hasObjet(21) && j->hasObjet(22) && j->hasObjet(23) && j->hasBouteille(3);
    }
    return false;
}

const Carte::MarqueHeros kMarqueLapin = {14, 0, 16, 15, 8, 9};

} // namespace

const char* Carte::imageMonde() {
    const Joueur* joueur = jeu->getJoueur();
    const int epoque = jeu->getEpoque();
    for (const ImageMonde& m : kImagesMonde)
        if (m.epoque == epoque && tient(m, joueur)) return m.fichier;
    return nullptr;
}

// The rabbit form has a mark of its own.
const Carte::MarqueHeros& Carte::marqueMonde(const MarqueHeros& usuelle) {
    return jeu->getJoueur()->isLapin() ? kMarqueLapin : usuelle;
}

bool Carte::encoreLa(const MarqueCarte& m, int d) {
    const Joueur* j = jeu->getJoueur();
    const int a = m.a, b = m.b;
    switch (m.cond) {
    case TOUJOURS:
        return true;
    case COFFRE:
        return !j->getCoffre(d, a);
    case CLE_BOSS:
        return !j->getCle(d, 2);
    case OBJET:
        return j->hasObjet(a) < b;
    case MEDAILLON:
        return !j->hasMedaillon(a);
    case COEUR:
        return !j->getCoeur(a);
    case TUNIQUE:
        return j->getTunique() < b;
    case BOUCLIER:
        return j->getBouclier() < b;
    case EPEE:
        return j->getEpee() < b;
    case ENNEMI:
        return !j->getEnnemi(a);
    }
    return false;
}

bool Carte::planSuivi() {
    return true;
}

bool Carte::bossLa(const DonjonCarte& d) {
    return d.coeur < 0 || !jeu->getJoueur()->getCoeur(d.coeur);
}

void Carte::avantEtage() {}
