#include "Jeu.h"

#include "Audio.h"
#include "Joueur.h"
#include "Monde.h"
#include "Texte.h"

Jeu::Jeu(Audio* a) : audio(a), texte(new Texte(this)) {}

Jeu::~Jeu() {
    delete monde;
    delete joueur;
    delete texte;
}

// ---- stand-in (shell and screens) until the game object's core lands

void Jeu::ecrit(int id, bool cadre, bool defil, int x, int y, int w, int h) {
    setText(true);
    texte->setTexte(id, x, y, w, h, cadre, defil, 30);
}

void Jeu::affiche(SDL_Surface* screen, std::string s, int x, int y) {
    texte->affiche(screen, s, x, y);
}

void Jeu::son(int id) {
    if (audio) audio->playSound(id);
}

int Jeu::finTexte(int) {
    return 0;
}

void Jeu::init(int save) {
    delete joueur;
    joueur = new Joueur(this, save);
    zone = 21;
}

void Jeu::draw(SDL_Surface* screen) {
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    if (text) texte->draw(screen);
}
