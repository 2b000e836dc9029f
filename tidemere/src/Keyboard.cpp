#include "Keyboard.h"

Keyboard::Keyboard(Jeu* jeu, Carte* carte, Encyclopedie* encyclopedie, Poissons* poissons,
                   SDL_Surface* screen, int m, bool e)
    : gpJeu(jeu), gpCarte(carte), gpEncyclopedie(encyclopedie), gpPoissons(poissons),
      gpScreen(screen), mode(m), etire(e) {}

Keyboard::~Keyboard() {}

int Keyboard::gererClavier() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) return -1;
    return 0;
}
