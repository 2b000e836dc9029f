#include "Jeu.h"
#include "Monde.h"

// Where the hero and the actors may stand, the same in brenmoor and caldrith:
// Jeu::isMarchable and the two Jeu::isNotFull. A program's Jeu has the
// members they use: monde, isCaisse (a pixel and a box), isVide and isWater.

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

namespace {

// The first pixel after i that lies in another cell of the walls (the cell is
// i / 8, which truncates: cell 0 runs from -7 to 7).
int caseSuivante(int i) {
    if (i >= 0) return (i / 8 + 1) * 8;
    return i / 8 == 0 ? 8 : i / 8 * 8 + 1;
}

// isMarchable(i, j, 1, 1, vole) on every pixel of the box, answered a test
// per box and a wall per cell: these run for every actor every frame.
bool marchePartout(Jeu& jeu, int x, int y, int w, int h, int vole) {
    if (w <= 0 || h <= 0) return true;
    Monde* m = jeu.getMonde();
    if (x < m->regionValue(0) || x + w > m->regionValue(2) || y < m->regionValue(1) ||
        y + h > m->regionValue(3))
        return false;
    if (vole) return true;
    if (jeu.isCaisse(x, y, w, h)) return false;
    for (int j = y; j < y + h; j = caseSuivante(j))
        for (int i = x; i < x + w; i = caseSuivante(i))
            switch (m->murValue(i, j)) {
            case 0:
            case 13:
            case -1:
            case 12:
                break;
            default:
                return false;
            }
    return true;
}

} // namespace

bool Jeu::isNotFull(int x, int y, int w, int h) {
    return marchePartout(*this, x, y, w, h, 0);
}

bool Jeu::isNotFull(int x, int y, int w, int h, int chute, int nage, int vole) {
    if (!marchePartout(*this, x, y, w, h, vole)) return false;
    if (isVide(x, y, w, h) && !chute && !vole) return false;
    if (isWater(x, y, w, h)) return chute || nage || vole;
    return true;
}
