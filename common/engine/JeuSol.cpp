#include "JeuSol.h"

#include "Jeu.h"
#include "Monde.h"

// Pixels outside the room, or at 0, do not count: the ice needs one pixel
// inside, a hole every pixel inside.

bool Jeu::isGlace(int x, int y, int w, int h) {
    const int right = monde->regionValue(2), bottom = monde->regionValue(3);
    return !partout(x, y, w, h, [this, right, bottom](int i, int j) {
        return !(i > 0 && i < right && j > 0 && j < bottom && monde->murValue(i, j) == 13);
    });
}

bool Jeu::isVide(int x, int y, int w, int h) {
    const int right = monde->regionValue(2), bottom = monde->regionValue(3);
    return partout(x, y, w, h, [this, right, bottom](int i, int j) {
        return !(i > 0 && i < right && j > 0 && j < bottom) || monde->murValue(i, j) == -1;
    });
}
