/*
 * Works out hero movement from values the callers own: step timing, ice momentum, corner slides
 * and a push counter. Nothing is kept here between calls; pasGlisse and comptePousse update the
 * caller's counters by reference, while glisseCoin tests pixels through libre and moves the hero
 * through glisse.
 */
#include "HerosKit.h"

#include <algorithm>

namespace {

const Uint32 DUREE_ETAPE = 40;
const int ELAN_MAX = 64, ELAN_PAS = 4;
const int POUSSE_ANIMATION = 10;

// Probe (ax, bx, ay, by) is the pixel (x + ax * w + bx, y + ay * h + by) of
// the attempted box; a row's four probes must all be free for its slide.
struct Glissade {
    Direction move;
    int sonde[4][4];
    int dx, dy;
};

const Glissade GLISSADES[] = {
    {N, {{0, -2, 0, 0}, {0, -2, 1, -1}, {0, 0, 0, 0}, {0, 7, 0, 0}}, -2, 0},
    {N, {{0, 8, 0, 0}, {1, -1, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, -1}}, 2, 0},
    {S, {{0, -2, 0, 0}, {0, -2, 1, -1}, {0, 0, 1, -1}, {0, 7, 1, -1}}, -2, 0},
    {S, {{0, 8, 1, -1}, {1, -1, 1, -1}, {1, 1, 0, 0}, {1, 1, 1, -1}}, 2, 0},
    {W, {{0, 0, 0, -2}, {1, -1, 0, -2}, {0, 0, 0, 0}, {0, 0, 0, 7}}, 0, -2},
    {W, {{0, 0, 0, 8}, {0, 0, 1, -1}, {0, 0, 1, 1}, {1, 1, 1, 1}}, 0, 2},
    {E, {{0, 0, 0, -2}, {1, -1, 0, -2}, {1, -1, 0, 0}, {1, -1, 0, 7}}, 0, -2},
    {E, {{1, -1, 0, 8}, {1, -1, 1, -1}, {0, 0, 1, 1}, {1, 1, 1, 1}}, 0, 2},
};

int signe(int v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

} // namespace

bool etapeDue(Uint32 maintenant, Uint32 derniere, bool chaqueImage) {
    // With derniere at 1000, 1040 is still too early and 1041 is due.
    return maintenant > derniere + DUREE_ETAPE || chaqueImage;
}

int codeGlisse(int mx, int my) {
    static const int codes[3][3] = {{1, 2, 3}, {4, 0, 5}, {6, 7, 8}};
    return codes[signe(my) + 1][signe(mx) + 1];
}

bool pasGlisse(int& code, int& ancien, int& elan, int& reste, int mx, int my, int& sx, int& sy) {
    sx = sy = 0;
    const int precedent = code;
    code = codeGlisse(mx, my);
    // Momentum builds only while no slide runs and the code repeats. A changed code starts a slide
    // along the previous one, its first step in this same call: elan 12 gives three sliding
    // frames, and new codes do not redirect them.
    if (reste == 0) {
        if (code == precedent) {
            elan = std::min(elan + ELAN_PAS, ELAN_MAX);
            return false;
        }
        ancien = precedent;
        reste = elan;
    }
    if (reste <= 3) return false;
    reste -= ELAN_PAS;
    if (ancien == 1 || ancien == 4 || ancien == 6) sx = -1;
    if (ancien == 3 || ancien == 5 || ancien == 8) sx = 1;
    if (ancien == 1 || ancien == 2 || ancien == 3) sy = -1;
    if (ancien == 6 || ancien == 7 || ancien == 8) sy = 1;
    return true;
}

void glisseCoin(int x, int y, int w, int h, int hx, int hy, int mode, Direction face,
                const std::function<bool(int, int)>& libre,
                const std::function<void(int, int)>& glisse) {
    if ((x != hx && y != hy) || mode != 1) return;
    Direction move;
    if (y < hy)
        move = N;
    else if (y > hy)
        move = S;
    else if (x < hx)
        move = W;
    else if (x > hx)
        move = E;
    else
        return;
    if (face != move) return;
    // Both rows of a direction are tried, from the attempted box. For N, the first row slides left
    // if x - 2, x and x + 7 are free at the top edge and x - 2 at the bottom.
    for (const Glissade& g : GLISSADES) {
        if (g.move != move) continue;
        bool ok = true;
        for (const auto& p : g.sonde)
            ok = ok && libre(x + p[0] * w + p[1], y + p[2] * h + p[3]);
        if (ok) glisse(g.dx, g.dy);
    }
}

bool comptePousse(int& pousse) {
    // Zero stays zero, so the caller sets 1 to start a push. The ninth call from there reaches 10
    // and returns true; later ones return false.
    if (pousse <= 0) return false;
    pousse++;
    return pousse == POUSSE_ANIMATION;
}
