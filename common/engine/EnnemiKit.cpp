// Enemy mechanics shared by the programs.
// A program's Ennemi calls these from its own step; they need nothing of it.
#include "EnnemiKit.h"

#include <cmath>

int degatsContre(int force, int defense) {
    // Integer division drops the fraction: force 7 against defence 2 does 3, and 1 against 4 gives
    // 0, raised to 1 below.
    int d = defense != 0 ? force / defense : force * 2;
    if (force > 0 && d < 1) d = 1;
    return d;
}

void vitesseVisee(double dx, double dy, double& vx, double& vy) {
    if (dx == 0) {
        vx = 0;
        vy = dy < 0 ? -12 : 12;
    } else if (dy == 0) {
        vx = dx < 0 ? -12 : 12;
        vy = 0;
    } else {
        // Both roots come from the slope so that the squares of vx and vy add up to 12: for (3, 4)
        // they are about 2.08 and 2.77. Squaring loses the signs, so they are put back after.
        vx = std::sqrt(12 / ((dy / dx) * (dy / dx) + 1));
        vy = std::sqrt(12 / ((dx / dy) * (dx / dy) + 1));
        if (dx < 0) vx = -vx;
        if (dy < 0) vy = -vy;
    }
    // Slanted components stay under 3.47, so the clamp only changes the straight shots, 12
    // becoming 4.
    vx = vx < -4 ? -4 : (vx > 4 ? 4 : vx);
    vy = vy < -4 ? -4 : (vy > 4 ? 4 : vy);
}

bool voitHeros(int bx, int by, int bw, int bh, int portee, int hx, int hy) {
    const int l = bx - portee, r = bx + bw + portee;
    const int t = by - portee, b = by + bh + portee;
    return hx < r && hx + 16 > l && hy + 8 < b && hy + 24 > t;
}

void pasErrance(int r, int& direction, int& dx, int& dy) {
    static const int DX[4] = {0, 0, -1, 1}, DY[4] = {-1, 1, 0, 0};
    static const int TOURNE[4] = {2, 3, 0, 1}; // r 1 to 4: left, right, up, down
    dx = dy = 0;
    // Standing still keeps the facing; a draw of 0 or of 9 and more passes both tests and steps on
    // in it.
    if (r >= 5 && r <= 8) return;
    if (r >= 1 && r <= 4) direction = TOURNE[r - 1];
    if (direction < 0 || direction > 3) return;
    dx = DX[direction];
    dy = DY[direction];
}

bool surEcran(int x, int y, int w, int h, int cx, int cy) {
    return cx < x + w && x < cx + 320 && cy < y + h && y < cy + 240;
}

int invincibleSuivant(int invincible, int duree) {
    if (invincible > 0 && ++invincible > duree) invincible = 0;
    return invincible;
}

int gelSuivant(int gel, int dureeGel, int vanim) {
    if (gel <= 0) return gel;
    gel++;
    // The length shrinks as vanim grows: a dureeGel of 60 at vanim 20 gives 120. A vanim of 0
    // gives length 0 instead of a division by zero.
    return gel >= (vanim > 0 ? dureeGel * 40 / vanim : 0) ? 0 : gel;
}

void sourceDisposition(int disposition, int direction, int frame, int w, int h, int& sx, int& sy) {
    const int d = direction >= 0 && direction <= 3 ? direction : 1;
    sx = sy = 0;
    switch (disposition) {
    case 0:
        sx = d * w;
        sy = frame * h;
        break;
    case 1:
        sx = frame * w;
        break;
    case 2:
        // Up and left share column 0, down and right column 1.
        sx = (d % 2) * w;
        sy = frame * h;
        break;
    default:
        break;
    }
}

Direction faceVers(int dx, int dy, bool deCote) {
    if (deCote) return dx > 0 ? W : E;
    return dy > 0 ? N : S;
}

int slotTirage(int r) {
    // Of the twelve rolls, four take slot 0, three slot 1, two slot 2 and three drop nothing.
    static const int SLOTS[12] = {0, 0, 0, 0, 1, 1, 1, 2, 2, -1, -1, -1};
    return r >= 0 && r < 12 ? SLOTS[r] : -1;
}

int frameTireur(int id, int anim) {
    switch (id) {
    case 15:
        return anim < 18 ? anim % 2 : 2;
    case 16:
    case 30:
        return anim / 5;
    case 27:
        return anim < 6 ? anim % 2 : (anim <= 7 ? 2 : 3);
    case 31:
        return anim < 3 ? anim : 3;
    default:
        return -1;
    }
}
