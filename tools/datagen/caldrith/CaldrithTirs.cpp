// The sheets of caldrith's projectiles, scenery effects and enemy shots, at
// the sizes its types' frames read them; the figures are the shared shot
// drawings (ShotSheets.cpp, ActorSheets.cpp).
#include "CaldrithData.h"

#include <string>

namespace {

struct FeuilleTir {
    const char* chemin; // below data/
    int w, h;
};

// Four facings a row for the flying ones; one row of steps for the effects.
const FeuilleTir kFeuilles[] = {
    {"images/objet/projectiles.png", 64, 64}, {"images/objet/projectilesarg.png", 64, 64},
    {"images/objet/grappin.png", 56, 16},     {"images/objet/bombe.png", 176, 32},
    {"images/objet/magie.png", 119, 17},      {"images/objet/feu.png", 48, 16},
    {"images/objet/plouf.png", 32, 16},       {"images/objet/buisson.png", 189, 172},
    {"images/ennemi/explo.png", 196, 28},     {"images/arlen/exploLapin.png", 112, 28},
};

// data/images/objet/projectiles<n>.png of the shot kinds: size and frame.
struct GrilleTir {
    int n, w, h, cellW, cellH;
};

const GrilleTir kGrilles[] = {
    {2, 14, 7, 7, 7},    {3, 60, 16, 16, 16}, {4, 64, 16, 16, 8},     {5, 8, 13, 8, 13},
    {6, 36, 32, 16, 16}, {7, 22, 44, 22, 22}, {8, 415, 148, 83, 148}, {9, 14, 7, 7, 7},
};

} // namespace

void addCaldrithTirs(std::vector<Picture>& v) {
    for (const FeuilleTir& f : kFeuilles)
        v.push_back(pic(f.chemin, f.w, f.h, Look::Shots));
    for (const GrilleTir& g : kGrilles)
        v.push_back(grid(pic("images/objet/projectiles" + std::to_string(g.n) + ".png", g.w, g.h),
                         g.cellW, g.cellH));
}
