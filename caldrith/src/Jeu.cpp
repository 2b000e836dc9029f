#include "Jeu.h"

#include "Joueur.h"
#include "Monde.h"

Jeu::Jeu(Audio* a) : audio(a) {}

Jeu::~Jeu() {
    delete monde;
    delete joueur;
}
