#include "Caisse.h"

#include "Jeu.h"
#include "Picture.h"

// The blocks of brenmoor and caldrith: pushed a cell at a time, sliding two
// pixels a frame, striking what they meet and falling into a hole at the end.

namespace {

const int kSonPousse = 39, kSonChute = 6;
// A sliding block strikes as weapon kind 10 with a force no enemy withstands.
const int kArmeCaisse = 10, kForceCaisse = 999;
// Blocks keep this far from the screen's edges.
const int kMarge = 32;

} // namespace

Caisse::Caisse(Jeu* j, int t, int i, int k)
    : jeu(j), type(t), resteX(0), resteY(0), sens(N), xImage(16 * ((t - 1) % 3)),
      yImage(16 * ((t - 1) / 3)) {
    x = xDep = i;
    y = yDep = k;
    w = h = 16;
    if (type != 0) image = loadPictureOpaque("data/images/objet/caisse.png");
}

Caisse::~Caisse() {}

bool Caisse::libre(int dx, int dy) {
    // The square's four corners, in the order the push tests them.
    const int nx = x + 16 * dx, ny = y + 16 * dy;
    const int coins[4][2] = {{nx, ny}, {nx + 15, ny}, {nx, ny + 15}, {nx + 15, ny + 15}};
    for (const auto& c : coins)
        if (!jeu->isMarchable(c[0], c[1], 1, 1, 0)) return false;
    return true;
}

int Caisse::pousse(Direction d) {
    if (resteX != 0 || resteY != 0) return 0;
    const int camX = jeu->getPhg(0), camY = jeu->getPhg(1);
    switch (d) {
    case N:
        if (y > camY + kMarge && libre(0, -1)) resteY = -16;
        break;
    case S:
        if (y < camY + 240 - kMarge && libre(0, 1)) resteY = 16;
        break;
    case W:
        if (x > camX + kMarge && libre(-1, 0)) resteX = -16;
        break;
    case E:
        if (x < camX + 320 - kMarge && libre(1, 0)) resteX = 16;
        break;
    }
    if (resteX != 0 || resteY != 0) {
        sens = d;
        jeu->son(kSonPousse);
    }
    return 1;
}

void Caisse::bouge() {
    if (resteX == 0 && resteY == 0) return;
    if (resteX > 0) {
        resteX -= 2;
        moveX(2);
    } else if (resteX < 0) {
        resteX += 2;
        moveX(-2);
    }
    if (resteY > 0) {
        resteY -= 2;
        moveY(2);
    } else if (resteY < 0) {
        resteY += 2;
        moveY(-2);
    }
    if (resteX == 0 && resteY == 0 && jeu->isVide(x, y, 16, 16)) {
        vie = 0;
        jeu->son(kSonChute);
    }
    if (vie != 0) jeu->testEpee(x, y, w, h, kArmeCaisse, kForceCaisse, sens);
}

void Caisse::etape(SDL_Surface* screen) {
    const int camX = jeu->getPhg(0), camY = jeu->getPhg(1);
    if (vie == 0 || type == 0 || !(camX < x + w && x <= camX + 320 && camY < y + h && y <= camY + 240))
        return;
    bouge();
    if (image) blitInside(image, xImage, yImage, w, h, screen, x - camX, y - camY);
}

void Caisse::revie() {
    for (Caisse* c = this; c; c = c->getSuivant()) {
        c->vie = 1;
        c->x = c->xDep;
        c->y = c->yDep;
    }
}
