#include "Texte.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "TexteMontants.h"
#include "TexteTable.h"
#include "ValeursTexte.h"

#include <cstdlib>
#include <string>

// The dialogue box's page from brenmoor's text table: rows chosen by the
// hero's state, redirects, numbers and prices.

namespace {

// By Options: the line a question ends with, two lines under it.
const char* const kLignesOptions[] = {
    "",
    "**              YES ?            no  ",
    "**              yes              NO ?",
};

int bourse(const Joueur& j) {
    return j.getRubis() + j.getBoostRubis();
}

// Without a game or a hero (a box on its own) every state value reads 0.
int valeurEtat(Jeu* jeu, Terme t) {
    if (jeu && (t.v == Valeur::SalleGauche || t.v == Valeur::SalleHaut))
        return jeu->getMonde() ? jeu->getMonde()->regionValue(t.v == Valeur::SalleGauche ? 0 : 1)
                               : 0;
    int r = 0;
    if (valeurCommune(jeu, t, r)) return r;
    const Joueur* j = jeu->getJoueur();
    switch (t.v) {
    case Valeur::Melodie:
        return j->hasMelodie(t.arg) ? 1 : 0;
    case Valeur::Cristal:
        return j->hasCristal(t.arg) ? 1 : 0;
    case Valeur::Bouclier:
        return j->getBouclier();
    case Valeur::Vael:
        return j->getVael() ? 1 : 0;
    case Valeur::Asile:
        return j->getAsile();
    case Valeur::Raplaplat:
        return j->getRaplaplat();
    case Valeur::Tutoriel:
        return j->getTutoriel();
    case Valeur::Solde:
        return j->getSolde();
    case Valeur::Vaincu:
        return j->getEnnemi(t.arg);
    case Valeur::Coffre:
        return j->getCoffre(t.arg / 64, t.arg % 64);
    case Valeur::Bourse:
        return bourse(*j);
    case Valeur::VieManque:
        return j->getVieMax() - j->getVie();
    case Valeur::MagieManque:
        return j->getMagieMax() - j->getMagie();
    case Valeur::MagieMax:
        return j->getMagieMax();
    case Valeur::FlecheMax:
        return j->getFlecheMax();
    case Valeur::BombeMax:
        return j->getBombeMax();
    case Valeur::X:
        return j->getX();
    default:
        return 0;
    }
}

bool estQuestion(const LigneTexte& l) {
    return l.options == Options::Oui;
}

// The write a row makes to the hero; the next id it drew, if any.
int effet(Jeu* jeu, const LigneTexte& l) {
    Joueur* joueur = jeu ? jeu->getJoueur() : nullptr;
    if (!joueur) return 0;
    switch (l.effet) {
    case Effet::Tutoriel:
        joueur->setTutoriel(l.effetArg);
        return 0;
    case Effet::Encyclopedie:
        joueur->trouveObjet(12, l.effetArg);
        return 0;
    case Effet::Hasard:
        return std::rand() % 2 == 0 ? 237 : 238;
    default:
        return 0;
    }
}

std::string nombre(Jeu* jeu, Terme t) {
    return t.v == Valeur::Aucune ? std::string() : std::to_string(valeurEtat(jeu, t));
}

// The longest chain of redirects is 16, 17, 19, 22.
const int kChaineMax = 8;

} // namespace

void Texte::chercheText() {
    auto lire = [this](Terme t) { return valeurEtat(jeu, t); };
    const LigneTexte* l =
        suitRedirections(lignesTexte(), id, kPremierTexte, kDernierTexte, kChaineMax, idSuiv, lire);
    if (!l) return;
    const int tiree = effet(jeu, *l);
    const std::string n1 = nombre(jeu, l->nombres[0]), n2 = nombre(jeu, l->nombres[1]);
    texteAffiche = compose(pageDe(lignesTexte(), l, estQuestion), n1, n2, "") +
                   kLignesOptions[(int)l->options];
    if (l->suite) suiteTexte = compose(l->suite, n1, n2, "");
    if (l->suiv) idSuiv = l->suiv;
    if (tiree) idSuiv = tiree;
}
