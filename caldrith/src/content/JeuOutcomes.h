#ifndef CALDRITH_JEUOUTCOMES_H
#define CALDRITH_JEUOUTCOMES_H

#include "IssueTexte.h"

class Jeu;
class Joueur;
class Pnj;

// What closing a dialogue does, shared by the files of Jeu::finTexte.

constexpr Suite DEFAUT = {Fin::Defaut, 0};
constexpr Suite FERME = {Fin::Ferme, 0};
constexpr Suite ouvre(int texte) {
    return {Fin::Ouvre, texte};
}
constexpr Suite trouve(int texte) {
    return {Fin::Trouve, texte};
}

// The row of id in a table of outcomes, or null.
template <class T, int N> const T* ligne(const T (&table)[N], int id) {
    for (const T& t : table)
        if (t.id == id) return &t;
    return nullptr;
}

// One kind of outcome: true when id is one of its rows, its ending in s.
using Forme = bool (*)(Jeu& j, Joueur& h, int id, Suite& s);

// The first character of the zone, if any.
Pnj* premierPnj(Jeu& j);
// The price of the offer idPrix (the figure its question shows), paid from the purse.
void paye(Joueur& h, int idPrix);

// Shops, the chest game and the potions (JeuOutcomesBoutiques.cpp).
bool issueBoutique(Jeu& j, Joueur& h, int id, Suite& s);

#endif
