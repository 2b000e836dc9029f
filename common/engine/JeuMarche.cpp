#include "Jeu.h"
#include "JeuSol.h"
#include "Monde.h"

// Where the hero and the actors may stand, the same in brenmoor and caldrith:
// Jeu::isMarchable and the two Jeu::isNotFull. A program's Jeu has the
// members they use: monde, isCaisse, isVide and isWater.

bool Jeu::isMarchable(int x, int y, int vide, int eau, int partoutOk) {
    if (x < monde->regionValue(0) || x >= monde->regionValue(2) || y < monde->regionValue(1) ||
        y >= monde->regionValue(3))
        return false;
    if (partoutOk) return true;
    if (isCaisse(x, y)) return false;
    switch (monde->murValue(x, y)) {
    case 0:
    case 13:
        return true;
    case -1:
        return vide != 0;
    case 12:
        return vide != 0 || eau != 0;
    default:
        return false;
    }
}

bool Jeu::isNotFull(int x, int y, int w, int h) {
    return partout(x, y, w, h, [this](int i, int j) { return isMarchable(i, j, 1, 1, 0); });
}

bool Jeu::isNotFull(int x, int y, int w, int h, int chute, int nage, int vole) {
    if (!partout(x, y, w, h, [this, vole](int i, int j) { return isMarchable(i, j, 1, 1, vole); }))
        return false;
    if (isVide(x, y, w, h) && !chute && !vole) return false;
    if (isWater(x, y, w, h)) return chute || nage || vole;
    return true;
}
