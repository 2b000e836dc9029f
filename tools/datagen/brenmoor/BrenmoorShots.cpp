// The sheets of brenmoor's projectiles, effects and aimed shots, at the sizes
// its kinds read them.
#include "BrenmoorData.h"

#include <string>

namespace {

struct Feuille {
    const char* path; // below data/
    int w, h;
};

// These rows carry no cell size, so a sheet's frame layout is not stated here, only its full width
// and height in pixels.
const Feuille kProjectiles[] = {
    {"images/objet/projectiles.png", 64, 64}, {"images/objet/projectilesarg.png", 64, 64},
    {"images/objet/grappin.png", 56, 16},     {"images/objet/bombe.png", 176, 32},
    {"images/objet/magie.png", 119, 17},      {"images/objet/feu.png", 48, 16},
    {"images/objet/plouf.png", 32, 16},       {"images/objet/buisson.png", 189, 172},
    {"images/ennemi/explo.png", 196, 28},     {"images/arlen/exploLapin.png", 112, 28},
    {"images/arlen/exploVael.png", 112, 28},  {"images/arlen/gel.png", 126, 36},
    {"images/arlen/splash.png", 160, 32},
};

// The aimed shots' sheets data/images/objet/projectiles<n>.png: size and cell.
struct FeuilleTir {
    int n, w, h, cellW, cellH;
};

// Every image number in genresSnipes() needs a row here, because the data set test loads
// projectiles<n>.png for each. Row 8 is 415 by 148 with cells of 83 by 148, so five figures stand
// side by side.
const FeuilleTir kTirs[] = {
    {2, 14, 7, 7, 7},    {3, 60, 16, 16, 16},  {4, 64, 16, 16, 8},     {5, 8, 13, 8, 13},
    {6, 36, 32, 16, 16}, {7, 22, 44, 22, 22},  {8, 415, 148, 83, 148}, {9, 14, 7, 7, 7},
    {10, 14, 7, 7, 7},   {11, 32, 32, 16, 16}, {12, 14, 7, 7, 7},
};

} // namespace

// Appends to v and leaves the entries already there, general sheets first, then the numbered ones.
void addBrenmoorShots(std::vector<Picture>& v) {
    for (const Feuille& f : kProjectiles)
        v.push_back(pic(f.path, f.w, f.h, Look::Shots));
    // The number becomes part of the file name, so a repeated n would give two pictures one path.
    for (const FeuilleTir& t : kTirs)
        v.push_back(grid(pic("images/objet/projectiles" + std::to_string(t.n) + ".png", t.w, t.h),
                         t.cellW, t.cellH));
}
