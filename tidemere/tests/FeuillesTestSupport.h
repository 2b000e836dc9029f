#ifndef FEUILLES_TEST_SUPPORT_H
#define FEUILLES_TEST_SUPPORT_H

// tidemere's status bar and pause menu sheets, coded by place.

#include "FeuillesCodees.h"

// Every sheet of the status bar and the pause menu, with the dialogue font.
inline void ecritFeuillesCodees(const TempDataDir& dir) {
    ecritFeuilleCodee(dir, "data/images/statut/statut.png", 202, 55, STATUT);
    ecritFeuilleCodee(dir, "data/images/statut/chiffres.png", 48, 32, CHIFFRES);
    ecritFeuilleCodee(dir, "data/images/statut/inventaire.png", 48, 169, INVENTAIRE);
    ecritFeuilleCodee(dir, "data/images/statut/objets.png", 194, 64, EQUIPEMENT);
    ecritFeuilleCodee(dir, "data/images/objet/troc.png", 112, 128, TROC);
    ecritFeuilleCodee(dir, "data/images/objet/gemmes.png", 144, 64, GEMMES);
    ecritFeuilleCodee(dir, "data/images/objet/objets.png", 256, 169, OBJETS);
    ecritFeuilleCodee(dir, "data/images/menu/bord.png", 112, 48, BORD);
    ecritFeuilleCodee(dir, "data/images/menu/coeur.png", 80, 16, COEUR);
    ecritFeuilleCodee(dir, "data/images/texte/font.png", 158, 167, POLICE);
}

#endif
