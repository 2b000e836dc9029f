/*
 * Owns its rectangle: one passed in must come from new, because replacing it or destroying the
 * zone deletes it.
 */
#include "ZoneRect.h"

ZoneRect::ZoneRect(SDL_Rect* z) : zone(z) {}

ZoneRect::ZoneRect(int x, int y, int w, int h) : zone(new SDL_Rect) {
    zone->x = static_cast<Sint16>(x);
    zone->y = static_cast<Sint16>(y);
    zone->w = static_cast<Uint16>(w);
    zone->h = static_cast<Uint16>(h);
}

ZoneRect::~ZoneRect() { delete zone; }

void ZoneRect::setZone(SDL_Rect* z) {
    if (z == zone) return;
    delete zone;
    zone = z;
}
