#include "Statut.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Picture.h"
#include "Programme.h"

#include <algorithm>

// The status bar's pieces that every program draws the same: the order of its
// parts, the digits, the hearts, the magic flask's fill and the boss gauges'
// slide and fill. Each program's Statut has the members used here (image,
// imageChiffres, gpJeu) and draws its own gauges from these pieces (drawBoss).

namespace {

const int MAX_COEURS = 20; // 40 half-hearts at most
const int HAUT_MAGIE = 32;
const int LARGE_JAUGE = 90;

} // namespace

void Statut::pose(SDL_Surface* screen, int sx, int sy, int w, int h, int x, int y) {
    blitSheet(image, sx, sy, w, h, screen, x, y);
}

void Statut::draw(SDL_Surface* screen) {
    drawBoss(screen);
    drawItems(screen);
    drawVie(screen);
    drawMagie(screen);
}

void Statut::drawNombre(SDL_Surface* screen, int val, int max, int x, int y, int nb) {
    nb = std::max(1, std::min(3, nb));
    const int plafond = nb == 1 ? 9 : nb == 2 ? 99 : 999;
    const int hl = val == max ? 16 : 0;
    const int v = std::max(0, std::min(plafond, val));
    const int chiffres[3] = {v / 100, (v % 100) / 10, v % 10};
    for (int k = 3 - nb; k < 3; k++) {
        const int d = chiffres[k];
        blitSheet(imageChiffres, 8 * (d % 5), 8 * (d / 5) + hl, 8, 8, screen, x, y);
        x += 8;
    }
}

void Statut::drawVie(SDL_Surface* screen) {
    Joueur* j = gpJeu->getJoueur();
    pose(screen, 158, 0, 44, kHautEtiquetteVie, 250, 10);
    const int n = std::min(MAX_COEURS, j->getVieMax() / 2);
    for (int k = 0; k < n; k++) {
        const long long reste = static_cast<long long>(j->getVie()) - 2 * k;
        const int sx = reste >= 2 ? 141 : reste == 1 ? 149 : 157;
        pose(screen, sx, 9, 7, 7, 233 + 8 * (k % 10), 19 + 8 * (k / 10));
    }
}

void Statut::drawFioleMagie(SDL_Surface* screen, Joueur* j, int dx) {
    pose(screen, 0, 0, 16, 45, 10 + dx, 10);
    if (j->getMagieMax() > 32) pose(screen, 186, 37, 16, 8, 10 + dx, 10);
    // A maximum read from a slot file may be below 32: the fill still divides by 1.
    const int pas = std::max(1, j->getMagieMax() / 32);
    const int h = std::max(0, std::min(HAUT_MAGIE, j->getMagie() / pas));
    pose(screen, 124, 8, 8, h, 14 + dx, 50 - h);
}

bool Statut::jaugeMarche() const {
    return !gpJeu->getStop() || (kJaugesMarchentTexte && gpJeu->getText());
}

void Statut::glisseJauge(int& pos, bool monte, int cache) const {
    if (!jaugeMarche()) return;
    if (monte && pos > 0) pos--;
    if (!monte && pos < cache) pos++;
}

void Statut::drawJauge(SDL_Surface* screen, int& val, int& max, int x, int y) {
    pose(screen, 100, 45, 100, 10, x, y);
    if (max == 0) max = 1;
    if (val > max) val = max;
    long long w = static_cast<long long>(val) * LARGE_JAUGE / max;
    w = std::max(0LL, std::min<long long>(LARGE_JAUGE, w));
    pose(screen, 95 - static_cast<int>(w), 45, static_cast<int>(w), 10, x + 5, y);
}
