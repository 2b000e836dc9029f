#include "Texte.h"

#include "Jeu.h"
#include "Joueur.h"
#include "TexteMontants.h"
#include "TexteTable.h"
#include "ValeursTexte.h"

#include <string>

// The dialogue box's page from caldrith's text table: rows chosen by the
// hero's state, redirects, numbers and prices.

namespace {

// By Options: the line a question ends with, two lines under it.
const char* const kLignesOptions[] = {
    "",
    "**              YES ?            no  ",
    "**              yes              NO ?",
};

const int kCristaux = 7, kParCadeau = 7;
const int kPremierCadeau = 38, kDernierCadeau = 43;

// The scholar's gift: the first heart piece not yet given, if the kinds
// defeated have earned it.
int cadeau(const Joueur& j) {
    for (int i = kPremierCadeau; i <= kDernierCadeau; i++)
        if (!j.getCoeur(i)) return i <= kPremierCadeau - 1 + j.nbEnnemis() / kParCadeau;
    return 0;
}

// Without a game or a hero (a box on its own) every state value reads 0.
int valeurEtat(Jeu* jeu, Terme t) {
    int r = 0;
    if (valeurCommune(jeu, t, r)) return r;
    const Joueur* j = jeu->getJoueur();
    switch (t.v) {
    case Valeur::Cristaux:
        return j->nbCristaux();
    case Valeur::CristauxRestants:
        return kCristaux - j->nbCristaux();
    case Valeur::Coeur:
        return j->getCoeur(t.arg);
    case Valeur::VaincusRestants:
        return kParCadeau - j->nbEnnemis() % kParCadeau;
    case Valeur::Cadeau:
        return cadeau(*j);
    case Valeur::ObjetCourant:
        return j->getObjet();
    case Valeur::VieManque:
        return j->getVieMax() - j->getVie() - j->getBoostVie();
    case Valeur::MagieManque:
        return j->getMagieMax() - j->getMagie() - j->getBoostMagie();
    default:
        return 0;
    }
}

bool estQuestion(const LigneTexte& l) {
    return l.options == Options::Oui;
}

std::string nombre(Jeu* jeu, Terme t) {
    return t.v == Valeur::Aucune ? std::string() : std::to_string(valeurEtat(jeu, t));
}

// The longest chain of redirects is 165 to 166.
const int kChaineMax = 4;

} // namespace

void Texte::chercheText() {
    auto lire = [this](Terme t) { return valeurEtat(jeu, t); };
    const LigneTexte* l =
        suitRedirections(lignesTexte(), id, kPremierTexte, kDernierTexte, kChaineMax, idSuiv, lire);
    if (!l) return;
    const std::string n1 = nombre(jeu, l->nombres[0]), n2 = nombre(jeu, l->nombres[1]);
    texteAffiche = compose(pageDe(lignesTexte(), l, estQuestion), n1, n2, "") +
                   kLignesOptions[(int)l->options];
    if (l->suite) suiteTexte = compose(l->suite, n1, n2, "");
    if (l->suiv) idSuiv = l->suiv;
}
