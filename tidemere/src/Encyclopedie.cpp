#include "Encyclopedie.h"

#include "Ennemi.h"
#include "FrameTiles.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Picture.h"
#include "Pnj.h"

#include <string>

namespace {

// Every kind's frame: page, kind, place and size on the screen, in drawing order.
const struct {
    int page, kind, x, y, w, h;
} kCadres[] = {
    {0, 4, 152, 8, 32, 32},     {0, 53, 208, 8, 32, 32},    {0, 54, 264, 8, 32, 32},
    {0, 27, 16, 48, 48, 48},    {0, 10, 96, 48, 48, 48},    {0, 9, 176, 48, 48, 48},
    {0, 8, 256, 48, 48, 48},    {0, 12, 16, 112, 48, 48},   {0, 6, 96, 112, 48, 48},
    {0, 5, 176, 112, 48, 48},   {0, 1, 256, 112, 48, 48},   {0, 22, 16, 176, 48, 48},
    {0, 3, 96, 176, 48, 48},    {0, 13, 176, 176, 48, 48},  {0, 14, 252, 176, 56, 48},

    {1, 18, 152, 8, 32, 32},    {1, 121, 208, 8, 32, 32},   {1, 7, 264, 8, 32, 32},
    {1, 23, 16, 48, 48, 48},    {1, 25, 96, 48, 48, 48},    {1, 16, 176, 48, 48, 48},
    {1, 29, 256, 48, 48, 48},   {1, 19, 16, 112, 80, 48},   {1, 28, 112, 112, 48, 48},
    {1, 40, 176, 112, 64, 64},  {1, 24, 256, 112, 48, 64},  {1, 35, 16, 176, 48, 48},
    {1, 43, 96, 176, 48, 48},

    {2, 91, 16, 48, 48, 64},    {2, 93, 88, 48, 48, 48},    {2, 95, 176, 8, 48, 48},
    {2, 104, 256, 8, 48, 48},   {2, 105, 16, 128, 96, 96},  {2, 94, 152, 160, 48, 48},
    {2, 97, 240, 152, 64, 80},  {2, 92, 160, 72, 144, 64},

    {3, 84, 152, 8, 32, 32},    {3, 56, 208, 8, 32, 32},    {3, 86, 264, 8, 32, 32},
    {3, 32, 16, 48, 48, 48},    {3, 11, 96, 48, 48, 48},    {3, 55, 176, 48, 48, 48},
    {3, 37, 256, 48, 48, 48},   {3, 15, 16, 112, 48, 48},   {3, 44, 96, 112, 48, 48},
    {3, 26, 176, 112, 48, 48},  {3, 101, 256, 112, 48, 48}, {3, 62, 16, 176, 48, 48},
    {3, 64, 96, 176, 48, 48},

    {4, 98, 16, 48, 48, 48},    {4, 102, 104, 48, 48, 48},  {4, 99, 184, 64, 96, 128},
    {4, 103, 32, 112, 96, 96},

    {5, 112, 152, 8, 32, 32},   {5, 118, 208, 8, 32, 32},   {5, 77, 16, 48, 48, 48},
    {5, 42, 96, 48, 48, 48},    {5, 41, 176, 48, 48, 48},   {5, 87, 256, 48, 48, 48},
    {5, 30, 16, 112, 48, 48},   {5, 33, 96, 112, 48, 48},   {5, 34, 176, 112, 48, 48},
    {5, 2, 256, 112, 48, 48},   {5, 72, 16, 176, 48, 48},   {5, 38, 96, 176, 48, 48},
    {5, 39, 176, 176, 48, 48},  {5, 119, 256, 176, 48, 48},

    {6, 108, 16, 48, 48, 48},   {6, 110, 80, 48, 48, 48},   {6, 106, 152, 8, 56, 64},
    {6, 76, 224, 8, 80, 64},    {6, 113, 16, 112, 48, 48},  {6, 107, 208, 88, 96, 64},
    {6, 109, 80, 112, 112, 112}, {6, 111, 224, 168, 80, 64},

    {7, 115, 32, 64, 144, 112}, {7, 120, 208, 64, 48, 48},  {7, 89, 208, 128, 48, 48},

    {8, 46, 16, 48, 48, 48},    {8, 47, 96, 48, 48, 48},    {8, 48, 176, 48, 48, 48},
    {8, 31, 16, 112, 48, 48},   {8, 50, 96, 112, 64, 48},

    {9, 123, 16, 48, 48, 48},   {9, 126, 96, 48, 48, 48},   {9, 127, 16, 112, 96, 80},
    {9, 128, 144, 112, 80, 80},

    {10, 129, 16, 48, 48, 48},  {10, 130, 96, 48, 48, 48},  {10, 131, 176, 48, 48, 48},
    {10, 139, 256, 32, 48, 64}, {10, 133, 16, 112, 48, 48}, {10, 134, 96, 112, 48, 48},
    {10, 135, 176, 112, 48, 48}, {10, 136, 256, 112, 48, 48}, {10, 137, 16, 176, 48, 48},
    {10, 138, 96, 176, 48, 48}, {10, 132, 176, 176, 48, 48}, {10, 140, 252, 176, 56, 48},

    {11, 141, 136, 96, 48, 48},
};

// Counters that put a creature in its showing pose.
const struct {
    int kind, special, valeur;
} kPoses[] = {{93, 1, 8}, {98, 1, 8}, {99, 1, 95}, {101, 1, 1}, {103, 2, 256}};

const int kFinBanniere = 112;
const int kDernierBoss = 141;

} // namespace

Encyclopedie::Encyclopedie(Jeu* j)
    : jeu(j), page(0), ennemis(nullptr), pnj(nullptr), image(nullptr), imageCadres(nullptr) {
    image = SDL_CreateRGBSurface(SDL_HWSURFACE, 320, 240, 32, 0, 0, 0, 0);
    if (!image) {
        image = blankSurface(320, 240);
        if (image) SDL_SetColorKey(image, 0, 0);
    }
    imageCadres = loadPictureOpaque("data/images/logos/cadres.png");
    ennemis = new Ennemi(jeu, 0, 0, 0, true);
    pnj = new Pnj(jeu, 8, jeu->getPhg(0) + 152, jeu->getPhg(1) + 108, 0);
}

Encyclopedie::~Encyclopedie() {
    freePicture(image);
    freePicture(imageCadres);
    delete ennemis;
    delete pnj;
}

void Encyclopedie::draw(SDL_Surface* screen) {
    blitInside(image, 0, 0, 320, 240, screen, 0, 0);
}

void Encyclopedie::init() {
    fond();
}

bool Encyclopedie::isVide() {
    const Joueur* joueur = jeu->getJoueur();
    if (!joueur || page < 0 || page >= NB_PAGES) return true;
    for (const auto& c : kCadres)
        if (c.page == page && joueur->getEnnemi(c.kind)) return false;
    return true;
}

bool Encyclopedie::verif(int forward) {
    // One round at most: the count may hold only kinds that stand on no page.
    for (int n = 0; n <= NB_PAGES && isVide(); n++) {
        if (forward)
            page = page >= NB_PAGES - 1 ? 0 : page + 1;
        else
            page = page <= 0 ? NB_PAGES - 1 : page - 1;
    }
    return !isVide();
}

void Encyclopedie::setPage(int p) {
    page = p < 0 ? 0 : (p > NB_PAGES - 1 ? NB_PAGES - 1 : p);
    const int avant = page;
    if (!verif(1)) page = avant;
}

void Encyclopedie::moveR() {
    const int avant = page;
    page++;
    if (!verif(1)) page = avant;
    init();
}

void Encyclopedie::moveL() {
    const int avant = page;
    page--;
    if (!verif(0)) page = avant;
    init();
}

void Encyclopedie::fond() {
    drawBackdrop(imageCadres, image, kFinBanniere);
    jeu->affiche(image, "MONSTERS " + std::to_string(page + 1), 40, 17);
    placeCadres();
    // Stopped, the creatures hold their pose and do not move.
    jeu->setStop(true);
    ennemis->draw(image);
    if (page == 11) {
        pnj->setX(jeu->getPhg(0) + 152);
        pnj->setY(jeu->getPhg(1) + 108);
        pnj->draw(image);
    }
    jeu->setStop(false);
    delete ennemis;
    ennemis = new Ennemi(jeu, 0, 0, 0, true);
}

void Encyclopedie::placeCadres() {
    for (const auto& c : kCadres)
        if (c.page == page) cadre(c.x, c.y, c.w, c.h, c.kind);
}

void Encyclopedie::cadre(int x, int y, int w, int h, int kind) {
    drawFrame(imageCadres, image, x, y, w, h);
    const Joueur* joueur = jeu->getJoueur();
    if (!joueur || !joueur->getEnnemi(kind) || kind == kDernierBoss) return;
    Ennemi* e = new Ennemi(jeu, kind, 0, 0, true);
    for (const auto& p : kPoses)
        if (p.kind == kind) e->setSpecial(p.special, p.valeur);
    e->setX(jeu->getPhg(0) + x + (w - e->getW()) / 2);
    e->setY(jeu->getPhg(1) + y + (h - e->getH()) / 2);
    ennemis->ajout(e);
}
