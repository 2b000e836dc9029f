#include "Livre.h"

#include "Picture.h"

#include <utility>

Livre::Livre(int n, int max, Vide v)
    : nbPages(n), pageMax(max), vide(std::move(v)), page(0), image(createWorkSurface()) {}

Livre::~Livre() {
    freePicture(image);
}

bool Livre::isVide() const {
    return page < 0 || page >= nbPages || vide(page);
}

// From page + pas, step the same way past empty pages, wrapping at both ends;
// after a full round in vain, back to where the turn began.
void Livre::tourne(int pas) {
    const int avant = page;
    page += pas;
    const bool enAvant = pas >= 0;
    for (int n = 0; n < nbPages && isVide(); n++) {
        if (enAvant)
            page = page >= nbPages - 1 ? 0 : page + 1;
        else
            page = page <= 0 ? nbPages - 1 : page - 1;
    }
    if (isVide()) page = avant;
}

void Livre::setPage(int p) {
    page = pageMax < 0 ? p : p < 0 ? 0 : p > pageMax ? pageMax : p;
    tourne(0);
}

void Livre::suivante() {
    tourne(1);
}

void Livre::precedente() {
    tourne(-1);
}

void Livre::draw(SDL_Surface* screen) {
    blitInside(image, 0, 0, 320, 240, screen, 0, 0);
}
