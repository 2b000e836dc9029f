#include "Encyclopedie.h"

#include "Ennemi.h"
#include "Jeu.h"
#include "Picture.h"
#include "Pnj.h"

namespace {

// Counters that put a creature in its showing pose.
const struct {
    int kind, special, valeur;
} kPoses[] = {{93, 1, 8}, {98, 1, 8}, {99, 1, 95}, {101, 1, 1}, {103, 2, 256}};

const int kPageDernierBoss = 11;

} // namespace

// setPage brings the page into the book (brenmoor takes it as it comes).
Encyclopedie::Encyclopedie(Jeu* j)
    : jeu(j), livre(NB_PAGES, NB_PAGES - 1, [this](int p) { return pageVide(p); }),
      ennemis(nullptr), pnj(nullptr), imageCadres(nullptr) {
    imageCadres = loadPictureOpaque("data/images/logos/cadres.png");
    ennemis = new Ennemi(jeu, 0, 0, 0, true);
    pnj = new Pnj(jeu, 8, jeu->getPhg(0) + 152, jeu->getPhg(1) + 108, 0);
}

Encyclopedie::~Encyclopedie() {
    freePicture(imageCadres);
    delete ennemis;
    delete pnj;
}

void Encyclopedie::pose(Ennemi* e, int kind) {
    for (const auto& p : kPoses)
        if (p.kind == kind) e->setSpecial(p.special, p.valeur);
}

// The last boss is a character: it stands in its frame on the last page.
void Encyclopedie::drawRemplacant(SDL_Surface* dst) {
    if (livre.getPage() != kPageDernierBoss) return;
    pnj->setX(jeu->getPhg(0) + 152);
    pnj->setY(jeu->getPhg(1) + 108);
    pnj->draw(dst);
}
