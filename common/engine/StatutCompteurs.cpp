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
    if (j->hasObjet(2)) {
        pose(screen, 80, 0, 8, 8, 157, 10);
        drawNombre(screen, j->getBombe(), j->getBombeMax(), 153, 20, 2);
    }
    if (j->hasObjet(0)) {
        pose(screen, 101, j->hasObjet(0) == 5 ? 21 : 0, 14, 8, 178, 10);
        drawNombre(screen, j->getFleche(), j->getFlecheMax(), 177, 20, 2);
    }
    if (gpJeu->isDonjon()) {
        pose(screen, 50, 28, 8, 8, 89, 10);
        const int cles = j->getCle();
        if (cles < 10)
            drawNombre(screen, cles, 99, 89, 20, 1);
        else
            drawNombre(screen, cles, 99, 81, 20, 2);
    }
}
