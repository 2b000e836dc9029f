/*
 * Works out ledge levels and leading points for things in flight, and draws the pieces that trail
 * behind them. Nothing is kept between calls: callers pass direction, position and distance, and
 * both drawing functions place their pieces through derriere.
 */
#include "VolKit.h"

#include "Picture.h"

namespace {

// Change of ledge level for a walk code, moving up and moving left; moving
// down or right changes it the other way.
struct Rebord {
    int code, haut, gauche;
};
const Rebord REBORDS[] = {{3, -1, 0},  {4, 1, 0},  {5, 0, -1}, {6, 0, 1},
                          {7, -1, -1}, {8, -1, 1}, {9, 1, -1}, {10, 1, 1}};

// Offset of a point n pixels behind a flight in d.
void derriere(Direction d, int n, int& ox, int& oy) {
    ox = d == W ? n : (d == E ? -n : 0);
    oy = d == N ? n : (d == S ? -n : 0);
}

} // namespace

bool codeMur(int code) {
    return code == 1 || code == 11;
}

// Codes absent from the table give 0. Code 7 moving up and left gives -1 - 1 = -2; moving up and
// right gives -1 + 1 = 0.
int niveauRebord(int code, double sx, double sy) {
    int n = 0;
    for (const Rebord& r : REBORDS) {
        if (r.code != code) continue;
        if (sy != 0) n += sy < 0 ? r.haut : -r.haut;
        if (sx != 0) n += sx < 0 ? r.gauche : -r.gauche;
    }
    return n;
}

void pointeAvant(Direction d, int dedans, int bx, int by, int bw, int bh, int& px, int& py) {
    const bool vertical = d == N || d == S;
    // The -1 keeps the point on the box's last pixel: bx 10, bw 16, moving E with dedans 0 gives
    // 25.
    px = vertical ? bx + bw / 2 : (d == W ? bx + dedans : bx + bw - 1 - dedans);
    py = vertical ? (d == N ? by + dedans : by + bh - 1 - dedans) : by + bh / 2;
}

void dessineTrainee(SDL_Surface* image, SDL_Surface* screen, Direction d, int ex, int ey, int vol) {
    if (!image) return;
    int ox, oy;
    if (vol > 16) {
        derriere(d, 17, ox, oy);
        blitInside(image, 17, 0, 17, 17, screen, ex + ox, ey + oy);
    }
    if (vol >= 34) {
        derriere(d, 34, ox, oy);
        blitInside(image, 0, 0, 17, 17, screen, ex + ox, ey + oy);
    }
}

void dessineChaine(SDL_Surface* image, SDL_Surface* screen, Direction d, int ex, int ey, int vol) {
    if (!image) return;
    const bool vertical = d == N || d == S;
    ex += vertical ? 2 : 0;
    ey += vertical ? 0 : 2;
    int sy = 0;
    // No link is drawn once n is 16 or less: vol 30 gives links 8 and 16 pixels behind, then stops
    // at n = 14.
    for (int n = vol, k = 1; n > 16; n -= 8, k++) {
        int ox, oy;
        derriere(d, 8 * k, ox, oy);
        blitInside(image, 48, sy, 8, 8, screen, ex + ox, ey + oy);
        sy = 8 - sy;
    }
}
