/*
 * Turns back the first shot whose box, centred on its position, holds the given pixel; a shot that
 * refuses leaves the search going.
 */
#include "Jeu.h"

#include "Snipe.h"

namespace {

const int SON_RENVOI = 7;

} // namespace

bool Jeu::renvoieProj(int x, int y, Direction d) {
    for (Snipe* s = snipes ? snipes->getSuivant() : nullptr; s; s = s->getSuivant()) {
        const int g = s->getX() - s->getW() / 2, t = s->getY() - s->getH() / 2;
        if (x < g || x >= g + s->getW() || y < t || y >= t + s->getH()) continue;
        if (!s->renvoit(d)) continue;
        son(SON_RENVOI);
        return true;
    }
    return false;
}
