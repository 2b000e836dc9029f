#include "Jeu.h"
#include "JeuSol.h"
#include "Monde.h"

// Deep water under a box, as tidemere and brenmoor tell it: pixels outside the
// map, or at 0, do not count, every pixel inside must be water. caldrith
// bounds the box by the room instead.
bool Jeu::isWater(int x, int y, int w, int h) {
    const int right = monde->getLargeur(), bottom = monde->getHauteur();
    return partout(x, y, w, h, [this, right, bottom](int i, int j) {
        return !(i > 0 && i < right && j > 0 && j < bottom) || monde->murValue(i, j) == 12;
    });
}
