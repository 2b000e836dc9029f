#include "Joueur.h"

Joueur::Joueur(Jeu* j, int) : jeu(j) {}

// ---- stand-in (shell and screens) until the hero's state lands

std::string Joueur::fichier(int slot) {
    return "data/save/cdr" + std::to_string(slot) + ".dat";
}
