#ifndef BRENMOOR_JEUOUTCOMES_H
#define BRENMOOR_JEUOUTCOMES_H

#include "IssueFormes.h"

// What closing a dialogue does, shared by the files of Jeu::finTexte.

// Shops, fees, the chest game and the potions (JeuOutcomesBoutiques.cpp).
bool issueBoutique(Jeu& j, Joueur& h, int id, Suite& s);

#endif
