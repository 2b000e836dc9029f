#include "Encyclopedie.h"

#include "Ennemi.h"
#include "Picture.h"

namespace {

// The tall boss is framed as if it were this high.
const int kGrandBoss = 66, kHautGrandBoss = 124;

} // namespace

// The page is taken as it comes: one outside the book is empty, and the
// search leaves it for the first page that is not, or stays when none is.
Encyclopedie::Encyclopedie(Jeu* j)
    : jeu(j), livre(NB_PAGES, -1, [this](int p) { return pageVide(p); }), ennemis(nullptr),
      imageCadres(nullptr) {
    imageCadres = loadPictureOpaque("data/images/logos/cadres.png");
    ennemis = new Ennemi(jeu, 0, 0, 0, true);
}

Encyclopedie::~Encyclopedie() {
    freePicture(imageCadres);
    delete ennemis;
}

void Encyclopedie::pose(Ennemi* e, int kind) {
    if (kind == kGrandBoss) e->setH(kHautGrandBoss);
}

void Encyclopedie::drawRemplacant(SDL_Surface*) {}
