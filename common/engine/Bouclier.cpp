/*
 * Draws one view of the shield sheet into a box that the object then owns. The caller gives
 * level-1 coordinates, and draw looks up the level and side in a table to adjust the source x and
 * the box before the blit.
 */
#include "Bouclier.h"

#include "Picture.h"
#include "ZoneRect.h"

namespace {

// How a level's sheet differs from the level-1 layout, per side of the view.
struct Correction {
    int dsx, dx, dy, dw, dh;
};

struct CorrectionsNiveau {
    int niveau;
    Correction haut, bas, cote; // side 0, side 1, sides 2 and 3
};

const CorrectionsNiveau CORRECTIONS[] = {
    {2, {0, -1, -2, 3, 2}, {3, -2, -2, 3, 2}, {6, 0, -1, 0, 2}},
    {3, {0, -2, -4, 5, 5}, {5, -3, -4, 5, 5}, {10, 0, -1, 0, 4}},
    {4, {0, -2, -4, 5, 5}, {5, -3, -4, 5, 5}, {10, 0, -1, 0, 4}},
    {10, {0, -1, 0, 2, 1}, {2, -1, -1, 2, 1}, {4, 0, 0, 0, 1}},
};

const Correction* correction(int niveau, int side) {
    for (const CorrectionsNiveau& c : CORRECTIONS) {
        if (c.niveau != niveau) continue;
        switch (side) {
        case 0:
            return &c.haut;
        case 1:
            return &c.bas;
        case 2:
        case 3:
            return &c.cote;
        default:
            return nullptr;
        }
    }
    // A level without a row, such as 1, is drawn as given.
    return nullptr;
}

} // namespace

Bouclier::Bouclier(SDL_Surface* img, int n) : zone(nullptr), image(img), niveau(n) {
    if (image) SDL_SetColorKey(image, SDL_SRCCOLORKEY, SDL_MapRGB(image->format, 0, 0, 255));
}

Bouclier::~Bouclier() {
    freePicture(image);
    delete zone;
}

void Bouclier::setZone(ZoneRect* z) {
    // Without this test, passing the held box again would free it just before use.
    if (z == zone) return;
    delete zone;
    zone = z;
}

void Bouclier::draw(SDL_Surface* screen, int sx, int sy, ZoneRect* box, int side) {
    setZone(box);
    if (!zone || !zone->getZone()) return;
    SDL_Rect* r = zone->getZone();
    if (const Correction* c = correction(niveau, side)) {
        sx += c->dsx;
        // The box itself is changed, so each draw needs one with fresh coordinates. At level 2,
        // side 1, a 16 by 16 box at (100, 80) becomes 19 by 18 at (98, 78), read 3 pixels further
        // right.
        r->x = static_cast<Sint16>(r->x + c->dx);
        r->y = static_cast<Sint16>(r->y + c->dy);
        r->w = static_cast<Uint16>(r->w + c->dw);
        r->h = static_cast<Uint16>(r->h + c->dh);
    }
    blitInside(image, sx, sy, r->w, r->h, screen, r->x, r->y);
}
