#ifndef CALDRITH_JEUOUTCOMES_H
#define CALDRITH_JEUOUTCOMES_H

#include "IssueFormes.h"

class Pnj;

// What closing a dialogue does, shared by the files of Jeu::finTexte.

// The first character of the zone, if any.
Pnj* premierPnj(Jeu& j);

// Shops, the chest game and the potions (JeuOutcomesBoutiques.cpp).
bool issueBoutique(Jeu& j, Joueur& h, int id, Suite& s);

#endif
