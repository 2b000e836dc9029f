// Stand-ins until the terrain queries land: the walk code rules as the
// characters and blocks need them, no more.
#include "Jeu.h"

#include "Joueur.h"
#include "Monde.h"

// The room's right and bottom limits are excluded. With partout, any point inside the room passes,
// blocks and walls included.
bool Jeu::isMarchable(int x, int y, int vide, int eau, int partout) {
    if (!monde || x < monde->regionValue(0) || x >= monde->regionValue(2) ||
        y < monde->regionValue(1) || y >= monde->regionValue(3))
        return false;
    if (partout) return true;
    if (isCaisse(x, y)) return false;
    const int code = monde->murValue(x, y);
    // Codes 0 and 13 always pass, -1 needs vide, and 12 passes with either vide or eau.
    return code == 0 || code == 13 || (code == -1 && vide) || (code == 12 && (vide || eau));
}

// The pixel loop lets holes and water through, so it refuses only walls, blocks and the room's
// limits. Holes and water are then judged for the whole box: a walker half over a hole still
// passes, and is refused once every pixel is over it.
bool Jeu::isNotFull(int x, int y, int w, int h, int chute, int nage, int vole) {
    for (int i = x; i < x + w; i++)
        for (int j = y; j < y + h; j++)
            if (!isMarchable(i, j, 1, 1, vole)) return false;
    if (isVide(x, y, w, h) && !chute && !vole) return false;
    if (isWater(x, y, w, h)) return chute || nage || vole;
    return true;
}

// One pixel of another code is enough to answer false; pixels outside the bounds are ignored.
bool Jeu::isVide(int x, int y, int w, int h) {
    if (!monde) return false;
    for (int i = x; i < x + w; i++)
        for (int j = y; j < y + h; j++)
            if (i > 0 && j > 0 && i < monde->regionValue(2) && j < monde->regionValue(3) &&
                monde->murValue(i, j) != -1)
                return false;
    return true;
}

// Works like isVide with code 12, but is bounded by the map's size instead of the room's.
bool Jeu::isWater(int x, int y, int w, int h) {
    if (!monde) return false;
    for (int i = x; i < x + w; i++)
        for (int j = y; j < y + h; j++)
            if (i > 0 && j > 0 && i < monde->getLargeur() && j < monde->getHauteur() &&
                monde->murValue(i, j) != 12)
                return false;
    return true;
}

// A missing or dead hero is never found.
bool Jeu::isArlen(int x, int y, int w, int h) {
    if (!joueur || joueur->getVie() <= 0) return false;
    const SDL_Rect* b = joueur->getZoneBase()->getZone();
    const int jx = joueur->getX() + b->x, jy = joueur->getY() + b->y;
    return x < jx + b->w && jx < x + w && y < jy + b->h && jy < y + h;
}
