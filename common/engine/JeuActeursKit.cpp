// The queries of brenmoor and caldrith on the hero and the characters',
// pickups' and blocks' chains: who stands in a box, what the hero picks up,
// the block he pushes.
#include "Jeu.h"

#include "Caisse.h"
#include "Joueur.h"
#include "Objet.h"
#include "Pnj.h"

namespace {

// Edges that only touch do not overlap: a box at x 0, 16 wide, misses one at x 16, since 16 < 16
// fails.
bool chevauche(int x, int y, int w, int h, int ox, int oy, int ow, int oh) {
    return x < ox + ow && ox < x + w && y < oy + oh && oy < y + h;
}

} // namespace

bool Jeu::isArlen(int x, int y, int w, int h) {
    if (!joueur || joueur->getVie() <= 0) return false;
    const SDL_Rect* b = joueur->getZoneBase()->getZone();
    return chevauche(x, y, w, h, joueur->getX() + b->x, joueur->getY() + b->y, b->w, b->h);
}

bool Jeu::isPnj(int x, int y, int w, int h, int listId) {
    for (Pnj* p = pnjs; p; p = p->getSuivant()) {
        // The character holding listId is passed over, so a caller can give its own and not meet
        // itself.
        if (p->getId() == 0 || p->getVie() < 1 || p->getListId() == listId) continue;
        const SDL_Rect* b = p->getZoneBase()->getZone();
        if (chevauche(x, y, w, h, p->getX() + b->x, p->getY() + b->y, b->w, b->h)) return true;
    }
    return false;
}

bool Jeu::isCaisse(int x, int y) {
    return isCaisse(x, y, 1, 1);
}

bool Jeu::isCaisse(int x, int y, int w, int h) {
    // An empty box strictly inside a block would still pass chevauche, so it is refused here.
    if (w <= 0 || h <= 0) return false;
    for (Caisse* c = caisses; c; c = c->getSuivant())
        if (c->getVie() != 0 && c->getType() != 0 && chevauche(x, y, w, h, c->getX(), c->getY(), 16, 16))
            return true;
    return false;
}

// Items are trimmed by 2 pixels a side and the box loses 4 at the bottom: with y 100 and h 24, an
// item at y 117 is taken, one at 118 is not. Every item reached is taken in one call, and each
// must outlive its ramasse, as the walk then reads its successor.
void Jeu::testRamasse(int x, int y, int w, int h) {
    for (Objet* o = objets; o; o = o->getSuivant())
        if (o->getVie() > 0 && o->getType() != 0 && x < o->getX() + o->getW() - 2 &&
            o->getX() + 2 < x + w && y < o->getY() + o->getH() - 2 && o->getY() + 2 < y + h - 4)
            o->ramasse();
}

// The first block in the chain covering the pixel takes the push and gives the result; 0 means
// none was there.
int Jeu::pousse(int x, int y, Direction dir) {
    for (Caisse* c = caisses; c; c = c->getSuivant())
        if (c->getVie() != 0 && c->getType() != 0 && chevauche(x, y, 1, 1, c->getX(), c->getY(), 16, 16))
            return c->pousse(dir);
    return 0;
}
