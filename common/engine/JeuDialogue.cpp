#include "Jeu.h"

#include "Audio.h"
#include "Joueur.h"
#include "Menu.h"
#include "Texte.h"

// The dialogue box, the pause menu and the sounds as play opens them, the
// same in brenmoor and caldrith (tidemere keeps its own): a text or the menu
// stops the game; the menu's slide-out gives it back once out of sight.

void Jeu::ecrit(int id, bool cadre, bool defil, int x, int y, int w, int h) {
    setText(true);
    texte->setTexte(id, x, y, w, h, cadre, defil, 30);
}

void Jeu::setText(bool b) {
    text = b;
    stop = b;
}

void Jeu::setMenu(bool b) {
    menu = b;
    if (b) stop = true;
    if (menuPause) {
        if (b)
            menuPause->menuIn();
        else
            menuPause->menuOut();
    }
}

void Jeu::trouve(int id) {
    ecrit(id);
    joueur->setTrouve(id);
    son(19);
}

void Jeu::affiche(SDL_Surface* screen, std::string s, int x, int y) {
    texte->affiche(screen, s, x, y);
}

void Jeu::son(int id) {
    if (audio) audio->playSound(id);
}
