#ifndef JEUSOL_H
#define JEUSOL_H

// The ground under a box, the same in every program: Jeu::isGlace (some
// pixel on ice), Jeu::isVide (every pixel over a hole), Jeu::isWater (every
// pixel in deep water), defined in JeuSol.cpp. A program's Jeu has the
// members they use: monde (regionValue, murValue, getLargeur, getHauteur).

// True when every pixel of the box passes.
template <class Test> bool partout(int x, int y, int w, int h, Test test) {
    for (int i = x; i < x + w; i++)
        for (int j = y; j < y + h; j++)
            if (!test(i, j)) return false;
    return true;
}

#endif
