#include "Monde.h"

#include "Clock.h"
#include "Jeu.h"
#include "MondeDessin.h"
#include "Programme.h"
#include "TileSheet.h"

#include <string>

// The world's tile drawing, the same in every program: the ground and upper
// layers over the screen grid, the tile sheets and the animation clock. What a
// program draws beside them are its hooks: drawFond under the ground,
// drawAirPropre for its own upper tiles, drawAirDessus over the upper layer,
// animeSol and animeAir for its animation tables, transitionEnCours for what
// counts as a transition and pasAnimation after each clock step. Each
// program's Monde has the members used here (jeu, cur, image[kFeuilles],
// posAir, nbAir, anim, ticks).

namespace {

// The animation steps every 120 ms; its frame runs 0 to 59.
const Uint32 kPasAnimation = 120;
const int kFramesAnimation = 60;

} // namespace

TileSheet& Monde::feuille(int i) {
    if (!image[i]) {
        std::string f = "data/images/motifs/image" + std::to_string(i + 1) + ".png";
        image[i].reset(new TileSheet(f.c_str(), 16));
    }
    return *image[i];
}

void Monde::drawTile(SDL_Surface* screen, int v, int sx, int sy, int sw, int sh, int dx, int dy) {
    // A tile of a sheet the program does not have draws nothing.
    if (v < 0 || v >= kFeuilles * kTuilesParFeuille) return;
    int k = v % kTuilesParFeuille;
    if (k999Cache && k == 999) return;
    feuille(v / kTuilesParFeuille)
        .blit(16 * (k % 40) + sx, 16 * (k / 40) + sy, sw, sh, screen, dx, dy);
}

// The piece of the screen grid at (x, y): the first column and row start
// inside their tile.
void Monde::drawPiece(SDL_Surface* screen, int v, int x, int y, int* phg) {
    int ox = x == 0 ? modSol(phg[0], 16) : 0;
    int oy = y == 0 ? modSol(phg[1], 16) : 0;
    drawTile(screen, v, ox, oy, 16 - ox, 16 - oy, x, y);
}

void Monde::drawSol(SDL_Surface* screen, int* phg) {
    nbAir = 0;
    if (drawFond(screen)) return;

    const int ox = modSol(phg[0], 16), oy = modSol(phg[1], 16);
    for (int y = 0; y <= 240; y += (y == 0 ? 16 - oy : 16)) {
        for (int x = 0; x <= 320; x += (x == 0 ? 16 - ox : 16)) {
            int i = divSol(phg[0] + x, 16), j = divSol(phg[1] + y, 16);
            int v = 0;
            if (Couches::dansCellules(i, j)) {
                v = cur->motif.get(i, j);
                if (cur->air.get(i, j) >= 1 && nbAir < NB_AIR) {
                    posAir[nbAir][0] = x;
                    posAir[nbAir][1] = y;
                    nbAir++;
                }
            }
            drawPiece(screen, animeSol(v, i, j), x, y, phg);
        }
    }

    if (clockTicks() - ticks > kPasAnimation && (!jeu->getStop() || transitionEnCours())) {
        ticks = clockTicks();
        anim = (anim + 1) % kFramesAnimation;
        pasAnimation();
    }
}

void Monde::drawAir(SDL_Surface* screen, int* phg) {
    for (int k = 0; k < nbAir; k++) {
        int x = posAir[k][0], y = posAir[k][1];
        int i = divSol(phg[0] + x, 16), j = divSol(phg[1] + y, 16);
        if (!Couches::dansCellules(i, j)) continue;
        int u = cur->air.get(i, j);
        if (u <= 0) continue;
        if (drawAirPropre(screen, u, x, y, i, j, phg)) continue;
        drawPiece(screen, animeAir(u), x, y, phg);
    }
    drawAirDessus(screen, phg);
}
