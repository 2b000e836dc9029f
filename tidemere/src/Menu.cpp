#include "Menu.h"

Menu::Menu(Jeu* jeu) : gpJeu(jeu), val(0) {}

Menu::~Menu() {}

void Menu::draw(SDL_Surface*) {}
void Menu::menuIn() {}
void Menu::menuOut() {}
