#include "Statut.h"

#include "Jeu.h"
#include "Joueur.h"

// The counters of the status bar as brenmoor and caldrith draw them: money
// against its purse, the bombs and arrows once their item is owned, and the
// dungeon's small keys.

void Statut::drawItems(SDL_Surface* screen) {
    Joueur* j = gpJeu->getJoueur();
    pose(screen, 52, 0, 8, 8, 129, 10);
    drawNombre(screen, j->getRubis(), j->getRubisMax(), 121, 20, j->getRubisMax() > 99 ? 3 : 2);
    drawMunitions(screen, j);
    if (gpJeu->isDonjon()) drawCles(screen, j);
}
