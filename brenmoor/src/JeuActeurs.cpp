// The game's characters, pickups and blocks: adding them; the enemies' box query.
#include "Jeu.h"

#include "Caisse.h"
#include "Ennemi.h"
#include "Joueur.h"
#include "Objet.h"
#include "Pnj.h"

namespace {

// Strict comparisons, so boxes that merely touch do not overlap: with x = 0 and w = 16, a box
// starting at 16 is clear.
bool chevauche(int x, int y, int w, int h, int ox, int oy, int ow, int oh) {
    return x < ox + ow && ox < x + w && y < oy + oh && oy < y + h;
}

} // namespace

void Jeu::ajoutePnj(int type, int x, int y, int message) {
    ajoute(pnjs, new Pnj(this, type, x, y, message));
}

void Jeu::ajouteObjet(int type, int x, int y, int index, int persistant) {
    ajoute(objets, new Objet(this, x, y, type, index, persistant));
}

void Jeu::ajouteCaisse(int type, int x, int y) {
    ajoute(caisses, new Caisse(this, type, x, y));
}

// The walk starts at the head, which its kind 0 rules out. The dead and the enemy numbered listId
// are skipped too, so a walker can test its own path without meeting itself.
bool Jeu::isEnnemi(int x, int y, int w, int h, int listId, int type) {
    for (Ennemi* e = ennemis; e; e = e->getSuivant()) {
        if (e->getEnnId() == 0 || e->getVie() < 1 || e->getListId() == listId) continue;
        if (type != 0 && e->getEnnId() != type) continue;
        // The base box is relative to the enemy, hence the added position.
        const SDL_Rect* b = e->getZoneBase()->getZone();
        if (chevauche(x, y, w, h, e->getX() + b->x, e->getY() + b->y, b->w, b->h)) return true;
    }
    return false;
}
