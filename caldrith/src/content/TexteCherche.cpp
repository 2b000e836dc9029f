#include "Texte.h"

#include "Jeu.h"
#include "Joueur.h"
#include "TexteMontants.h"
#include "TexteTable.h"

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

int bourse(const Joueur& j) {
    return j.getRubis() + j.getBoostRubis();
}

// The scholar's gift: the first heart piece not yet given, if the kinds
// defeated have earned it.
int cadeau(const Joueur& j) {
    for (int i = kPremierCadeau; i <= kDernierCadeau; i++)
        if (!j.getCoeur(i)) return i <= kPremierCadeau - 1 + j.nbEnnemis() / kParCadeau;
    return 0;
}

// Without a game or a hero (a box on its own) every state value reads 0.
int valeurEtat(Jeu* jeu, Terme t) {
    if (t.v == Valeur::Aucune) return 0;
    if (t.v == Valeur::Prix) return prixDe(t.arg);
    if (!jeu) return 0;
    if (t.v == Valeur::Zone) return jeu->getZone();
    const Joueur* j = jeu->getJoueur();
    if (!j) return 0;
    switch (t.v) {
    case Valeur::Avancement:
        return j->getAvancement();
    case Valeur::Objet:
        return j->hasObjet(t.arg);
    case Valeur::Bouteille:
        return j->hasBouteille(t.arg);
    case Valeur::BouteilleVide:
        for (int b = 0; b < 3; b++)
            if (j->hasBouteille(b) == 1) return 1;
        return 0;
    case Valeur::Epee:
        return j->getEpee();
    case Valeur::Cristaux:
        return j->nbCristaux();
    case Valeur::CristauxRestants:
        return kCristaux - j->nbCristaux();
    case Valeur::QuartsRestants:
        return 4 - j->nbQuarts() % 4;
    case Valeur::Coeur:
        return j->getCoeur(t.arg);
    case Valeur::Vaincus:
        return j->nbEnnemis();
    case Valeur::VaincusRestants:
        return kParCadeau - j->nbEnnemis() % kParCadeau;
    case Valeur::Cadeau:
        return cadeau(*j);
    case Valeur::ObjetCourant:
        return j->getObjet();
    case Valeur::Manque:
        return prixDe(t.arg) - bourse(*j);
    case Valeur::VieManque:
        return j->getVieMax() - j->getVie() - j->getBoostVie();
    case Valeur::MagieManque:
        return j->getMagieMax() - j->getMagie() - j->getBoostMagie();
    case Valeur::FlechesManque:
        return j->getFlecheMax() - j->getFleche();
    case Valeur::BombesManque:
        return j->getBombeMax() - j->getBombe();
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
