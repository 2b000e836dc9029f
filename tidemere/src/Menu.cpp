#include "Menu.h"

Menu::Menu(Jeu* jeu) : gpJeu(jeu) { }

Menu::~Menu() {}

void Menu::draw(SDL_Surface*) {}
