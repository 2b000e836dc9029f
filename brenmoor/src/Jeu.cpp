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

// ---- stand-ins until the game object lands (its own replace this block)

#include "Joueur.h"

Jeu::JoueurTenu::~JoueurTenu() {
    delete p;
}

void Jeu::init(int save) {
    zone = 29;
    videListes();
    delete joueurTenu.p;
    joueurTenu.p = nullptr;
    joueur = nullptr;
    joueurTenu.p = joueur = new Joueur(this, save);
}

void Jeu::draw(SDL_Surface* screen) {
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    if (text) texte->draw(screen);
}

void Jeu::ecrit(int id, bool cadre, bool defil, int x, int y, int w, int h) {
    setText(true);
    texte->setTexte(id, x, y, w, h, cadre, defil, 30);
}
