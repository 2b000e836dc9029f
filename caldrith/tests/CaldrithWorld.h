#ifndef CALDRITH_WORLD_H
#define CALDRITH_WORLD_H

#include "Jeu.h"
#include "TempDataDir.h"

#include <SDL.h>
#include <string>

// A run folder of caldrith's of its own and a game object without audio; the
// maps a test needs are written into it.
struct CaldrithWorld {
    TempDataDir dir;
    Jeu jeu{nullptr};

    // A zone's map of cols by rows screens, ground `sol` and walk code 0 in
    // every cell, with the cells given after it.
    struct Cellule {
        int i, j, sol, mur, air, contenu;
    };
    void carte(int zone, int cols, int rows, int sol = 0,
               std::initializer_list<Cellule> cellules = {}) {
        const int w = cols * 20, h = rows * 15;
        std::string t = std::to_string(w * 16) + " " + std::to_string(h * 16) + "\n";
        for (int i = 0; i < w; i++)
            for (int j = 0; j < h; j++) {
                int g = sol, m = 0;
                for (const Cellule& c : cellules)
                    if (c.i == i && c.j == j) g = c.sol, m = c.mur;
                t += std::to_string(g) + " " + std::to_string(m) + " " + std::to_string(m) + " " +
                     std::to_string(m) + " " + std::to_string(m) + "\n";
            }
        std::string air, contenu;
        int na = 0, nc = 0;
        for (const Cellule& c : cellules) {
            if (c.air) air += std::to_string(c.i) + " " + std::to_string(c.j) + " " +
                              std::to_string(c.air) + "\n", na++;
            if (c.contenu) contenu += std::to_string(c.i) + " " + std::to_string(c.j) + " " +
                                      std::to_string(c.contenu) + "\n", nc++;
        }
        t += std::to_string(na) + "\n" + air + std::to_string(nc) + "\n" + contenu;
        dir.write("data/map/carte" + std::to_string(zone) + ".map", t);
    }
};

#endif
