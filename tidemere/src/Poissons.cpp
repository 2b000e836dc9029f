/*
 * Paints the fish book onto the page picture of a Livre and shows that picture on screen. init
 * redraws a page in full: the backdrop and title, then for each place of the page a picture box
 * and a name plate, both filled in only for a fish the hero has caught. Turning a page goes
 * through Livre, which holds pageVide as its test for an empty page, and then redraws. setPage
 * does not call init, so the new page is painted only once init follows.
 */
#include "Poissons.h"

#include "FrameTiles.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Picture.h"

#include <string>

namespace {

const char* const kNoms[30] = {
    "Crawfish", "Smelt",    "Zebrafish",  "Goby",         "Crab",    "Eel larvae",
    "Minnow",   "Goldfish", "Bleak",      "Gudgeon",      "Loach",   "Stickleback",
    "Ruffe",    "Blenny",   "Pondreel",   "Trout",        "Ayu",     "Black perch",
    "Eel",      "Catfish",  "Largemouth", "Huchen",       "Barbell", "Lamprey",
    "Nase",     "Salmon",   "Sturgeon",   "Arctic charr", "Carp",    "Brown bullhead",
};

// Fish ids by size: the box on the frame sheet and the picture on the pickup
// sheet (the n-th fish of a size at x = n * picture width).
const struct {
    // Ids premier to dernier share one size, and the three ranges cover 0 to 29 without a gap.
    // Fish 16 falls in the second row, so its picture is at x = 24 * (16 - 15) = 24, y = 119.
    int premier, dernier;
    int boiteX, boiteY, boiteW, boiteH;
    int imageY, imageW, imageH;
} kTailles[] = {
    {0, 14, 0, 96, 32, 32, 102, 16, 16},
    {15, 24, 0, 128, 40, 32, 119, 24, 16},
    {25, 29, 0, 160, 48, 32, 136, 32, 16},
};

// Every fish's place: its box at (x, y), its plate at (px, y), pw wide.
const struct {
    int page, id;
    int x, y;
    int px, pw;
} kPlaces[] = {
    {0, 0, 16, 48, 64, 88},     {0, 2, 168, 48, 216, 88},   {0, 14, 16, 96, 64, 88},
    {0, 22, 16, 144, 64, 88},   {0, 24, 168, 144, 216, 88},

    {1, 11, 16, 48, 64, 88},    {1, 7, 168, 48, 216, 88},   {1, 16, 16, 144, 64, 88},
    {1, 19, 168, 144, 216, 88}, {1, 28, 16, 192, 72, 88},

    {2, 3, 16, 48, 64, 88},     {2, 4, 168, 48, 216, 88},   {2, 10, 16, 96, 64, 88},
    {2, 17, 16, 144, 64, 88},   {2, 21, 168, 144, 216, 88}, {2, 26, 16, 192, 72, 88},

    {3, 8, 16, 48, 64, 88},     {3, 12, 168, 48, 216, 88},  {3, 20, 16, 144, 64, 88},
    {3, 23, 168, 144, 216, 88}, {3, 29, 16, 192, 72, 104},

    {4, 5, 16, 48, 64, 88},     {4, 9, 168, 48, 216, 88},   {4, 13, 16, 96, 64, 88},
    {4, 15, 16, 144, 64, 88},   {4, 25, 16, 192, 72, 88},

    {5, 1, 16, 48, 64, 88},     {5, 6, 168, 48, 216, 88},   {5, 18, 16, 144, 64, 88},
    {5, 27, 16, 192, 72, 88},
};

const int kFinBanniere = 96;

} // namespace

// setPage brings the page into 0 to 3 only: pages 4 and 5 are reached by turning.
Poissons::Poissons(Jeu* j)
    : jeu(j), livre(NB_PAGES, 3, [this](int p) { return pageVide(p); }), imageCadres(nullptr) {
    imageCadres = loadPictureOpaque("data/images/menu/cadres.png");
}

Poissons::~Poissons() {
    freePicture(imageCadres);
}

void Poissons::draw(SDL_Surface* screen) {
    livre.draw(screen);
}

void Poissons::init() {
    fond();
}

bool Poissons::isVide() {
    return livre.isVide();
}

bool Poissons::pageVide(int p) const {
    const Joueur* joueur = jeu->getJoueur();
    // Without a hero nothing counts as caught. A page with no row in kPlaces, 6 for instance,
    // comes out empty as well.
    if (!joueur) return true;
    for (const auto& f : kPlaces)
        if (f.page == p && joueur->getPoisson(f.id)) return false;
    return true;
}

void Poissons::setPage(int p) {
    livre.setPage(p);
}

void Poissons::moveR() {
    livre.suivante();
    init();
}

void Poissons::moveL() {
    livre.precedente();
    init();
}

void Poissons::fond() {
    // The backdrop goes first because the title and the boxes are painted over it on the same
    // picture.
    drawBackdrop(imageCadres, livre.getImage(), kFinBanniere);
    jeu->affiche(livre.getImage(), "FISHES " + std::to_string(livre.getPage() + 1), 40, 17);
    placeCadres();
}

void Poissons::placeCadres() {
    for (const auto& p : kPlaces)
        if (p.page == livre.getPage()) {
            cadre(p.x, p.y, p.id);
            cadre(p.px, p.y, p.pw, 32, p.id);
        }
}

void Poissons::cadre(int x, int y, int id) {
    const Joueur* joueur = jeu->getJoueur();
    for (const auto& t : kTailles)
        if (id >= t.premier && id <= t.dernier) {
            blitInside(imageCadres, t.boiteX, t.boiteY, t.boiteW, t.boiteH, livre.getImage(), x, y);
            // An uncaught fish keeps its empty box. The offset of 8 centres each size: 16 in 32,
            // 24 in 40 and 32 in 48 across, 16 in 32 down.
            if (joueur && joueur->getPoisson(id))
                blitInside(jeu->getImageObjets(), t.imageW * (id - t.premier), t.imageY, t.imageW,
                           t.imageH, livre.getImage(), x + 8, y + 8);
        }
}

void Poissons::cadre(int x, int y, int w, int h, int id) {
    drawFrame(imageCadres, livre.getImage(), x, y, w, h);
    const Joueur* joueur = jeu->getJoueur();
    // The range is tested before the id reaches getPoisson and the 30 entries of kNoms.
    const bool pris = joueur && id >= 0 && id < 30 && joueur->getPoisson(id);
    jeu->affiche(livre.getImage(), pris ? kNoms[id] : "???", x + 8, y + 8);
}
