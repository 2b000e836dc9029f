#include "Snipe.h"

#include "Jeu.h"
#include "Joueur.h"

#include <cmath>

namespace {

// The kinds of aimed shots. A second size is taken when the shot moves
// sideways; 0 keeps the first.
struct Genre {
    int w, h;   // moving vertically
    int wx, hx; // moving horizontally
    int force, degat;
    bool renvoyable;
    int animMax;
};
const Genre GENRES[] = {
    {0, 0, 0, 0, 0, 4, false, 0},      // 0 list head
    {7, 7, 0, 0, 2, 4, true, 0},       // 1 small ball
    {7, 16, 16, 7, 4, 4, false, 1},    // 2 arrow
    {16, 8, 8, 16, 6, 12, true, 1},    // 3 bolt
    {8, 13, 0, 0, 2, 6, false, 0},     // 4
    {16, 16, 0, 0, 7, 12, true, 1},    // 5 ball with a trail
    {83, 148, 0, 0, 15, 12, false, 4}, // 6
    {22, 22, 0, 0, 0, 13, false, 1},   // 7 bouncing
    {7, 7, 0, 0, 0, 15, true, 0},      // 8
    {7, 7, 0, 0, 0, 19, true, 0},      // 9
    {16, 16, 0, 0, 8, 4, true, 1},     // 10
    {16, 16, 0, 0, 6, 5, true, 1},     // 11
    {7, 7, 0, 0, 0, 21, true, 0},      // 12
    {22, 22, 0, 0, 0, 22, false, 1},   // 13 bouncing
    {28, 16, 0, 0, 35, 4, false, 4},   // 14
    {64, 16, 0, 0, 0, 12, false, 0},   // 15 carries the hero down
    {7, 16, 16, 7, 4, 24, false, 1},   // 16 arrow
    {16, 8, 8, 16, 6, 24, true, 1},    // 17 bolt
    {7, 7, 0, 0, 5, 24, true, 0},      // 18
    {31, 31, 0, 0, 80, 4, false, 3},   // 19
    {16, 16, 0, 0, 8, 12, true, 1},    // 20
    {7, 7, 0, 0, 2, 4, true, 0},       // 21
};
const int NB_GENRES = static_cast<int>(sizeof GENRES / sizeof GENRES[0]);

} // namespace

Snipe::Snipe(Jeu* jeu, int type, double a, double b, double c, double d)
    : gpJeu(jeu), id(type), x(a), y(b), dirx(c), diry(d), w(0), h(0), force(0), degat(4),
      renvoyable(false), renvoye(false), animMax(0) {
    if (id <= 0 || id >= NB_GENRES) return;
    const Genre& g = GENRES[id];
    force = g.force;
    degat = g.degat;
    renvoyable = g.renvoyable;
    animMax = g.animMax;
    if (id == 6) dirx = diry = 0;
    if (id == 15) {
        dirx = 0;
        diry = 2;
    }
    taille();
}

Snipe::~Snipe() {}

void Snipe::taille() {
    if (id <= 0 || id >= NB_GENRES) return;
    const Genre& g = GENRES[id];
    w = g.w;
    h = g.h;
    if (g.wx != 0 && dirx != 0) {
        w = g.wx;
        h = g.hx;
    }
}

bool Snipe::renvoit(Direction d) {
    Joueur* j = gpJeu ? gpJeu->getJoueur() : nullptr;
    if (renvoye || !renvoyable || !j || j->getEpee() < 2) return false;
    if (d == N || d == S) {
        diry = std::fabs(static_cast<float>(diry));
        if (diry == 0) {
            diry = std::fabs(static_cast<float>(dirx));
            dirx = 0;
        }
        if (d == N) diry = -diry;
    } else {
        dirx = std::fabs(static_cast<float>(dirx));
        if (dirx == 0) {
            dirx = std::fabs(static_cast<float>(diry));
            diry = 0;
        }
        if (d == W) dirx = -dirx;
    }
    if (id == 3) taille();
    renvoye = true;
    return true;
}

void Snipe::draw(SDL_Surface*) {}
