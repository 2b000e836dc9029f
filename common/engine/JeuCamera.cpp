#include "Jeu.h"

#include "Joueur.h"
#include "Monde.h"

#include <algorithm>

// The camera, the same in every program: the hero at (152, 104) of the screen,
// moved by the look-around offsets, kept inside the current room.

void Jeu::scrolling() {
    int x = joueur->getX() + vueHorz - 152;
    int y = joueur->getY() + vueVert - 104;
    x = std::max(x, monde->regionValue(0));
    y = std::max(y, monde->regionValue(1));
    x = std::min(x, monde->regionValue(2) - 320);
    y = std::min(y, monde->regionValue(3) - 240);
    phg[0] = x;
    phg[1] = y;
}
