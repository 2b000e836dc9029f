#include "Jeu.h"

#include "Audio.h"
#include "Texte.h"

// The hero comes with the first game started.
Jeu::Jeu(Audio* a)
    : audio(a), generique(nullptr), keyboard(nullptr), stop(false), zone(29), joueur(nullptr),
      texte(new Texte(this)) {}

Jeu::~Jeu() {
    delete texte;
}

void Jeu::affiche(SDL_Surface* screen, std::string s, int x, int y) {
    texte->affiche(screen, s, x, y);
}

void Jeu::son(int id) {
    if (audio) audio->playSound(id);
}

// The dialogue outcomes come with the texts that lead to them.
int Jeu::finTexte(int) {
    return 0;
}
