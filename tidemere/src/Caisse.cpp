#include "Caisse.h"

#include "Audio.h"
#include "Jeu.h"

Caisse::Caisse(Jeu* jeu, int type, int i, int j, int a, int)
    : gpJeu(jeu), id(type), glisseX(0), glisseY(0), portee(type == 6 ? 5 : 1), sensPoussee(N),
      nombre(a) {
    x = i;
    y = j;
    w = 16;
    h = 16;
}

Caisse::~Caisse() {}

void Caisse::draw(SDL_Surface*) {}
void Caisse::revie() {}

int Caisse::pousse(Direction d) {
    if (glisseX != 0 || glisseY != 0 || nombre == 0) return 0;
    static const int pas[4][2] = {{0, -16}, {0, 16}, {-16, 0}, {16, 0}};
    const int cx = gpJeu->getPhg(0), cy = gpJeu->getPhg(1);
    bool bouge = false;
    for (int k = 0; k < portee; k++) {
        const int tx = x + glisseX, ty = y + glisseY;
        bool marge;
        switch (d) {
        case N:
            marge = cy + 32 < ty;
            break;
        case S:
            marge = ty < cy + 208;
            break;
        case W:
            marge = cx + 32 < tx;
            break;
        default:
            marge = tx < cx + 288;
            break;
        }
        const int nx = tx + pas[d][0], ny = ty + pas[d][1];
        bool libre = marge;
        for (int px : {nx, nx + 15})
            for (int py : {ny, ny + 15})
                libre = libre && gpJeu->isMarchable(px, py, 1, 1, 0, 1);
        if (!libre) continue;
        glisseX += pas[d][0];
        glisseY += pas[d][1];
        bouge = true;
    }
    if (!bouge) return 1;
    sensPoussee = d;
    if (gpJeu->getAudio()) gpJeu->getAudio()->playSound(39);
    if (nombre > 0) nombre--;
    return 1;
}

void Caisse::fond() {
    if (id != 6 || vie == 0) return;
    vie = 0;
    if (gpJeu) gpJeu->ajouteProjectile(8, sensPoussee, x, y, 0);
}

bool Caisse::isActif() {
    if (vie == 0 || id == 0 || !gpJeu) return false;
    const int cx = gpJeu->getPhg(0), cy = gpJeu->getPhg(1);
    return cx < x + w && x <= cx + 320 && cy < y + h && y <= cy + 240;
}
