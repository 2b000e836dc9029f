#include "Joueur.h"

Joueur::Joueur(Jeu* j) : jeu(j) {}
