// The places of their own where caldrith's zones put actors: the generated
// maps keep them free of walls and decoration under each actor's picture.
#include "CaldrithData.h"

#include "EnnemiKinds.h"
#include "MondePopulation.h"
#include "Pnj.h"

#include <algorithm>

static_assert(CaldrithTiles::kHerbe == kSolHerbe, "the crowd stands on the maps' grass");

std::vector<Box> caldrithActorBoxes(const ZoneMap& z) {
    std::vector<Box> v;
    for (const PlaceFixe& p : placesFixes()) {
        Box b{p.x, p.y, 16, 16};
        if (p.acteur == PNJ) {
            if (const Pnj::Genre* g = Pnj::genre(p.kind)) b.w = g->w, b.h = g->h;
        } else if (p.acteur == ENNEMI || p.acteur == SOL || p.acteur == SOCLE || p.acteur == PIEGE) {
            if (const EnnemiKind* k = ennemiKind(p.kind)) b.w = k->w, b.h = k->h;
        }
        if (p.zone == z.zone && b.x >= 0 && b.y >= 0 && b.x < z.w && b.y < z.h)
            v.push_back(Box{b.x, b.y, std::min(b.w, z.w - b.x), std::min(b.h, z.h - b.y)});
    }
    return v;
}

// The counter under each shop good: a solid sign cell, its offer read from
// the floor below it.
void addCaldrithCounters(ZoneMap& z) {
    const int comptoir = 2435;
    for (const PlaceFixe& p : placesFixes())
        if (p.zone == z.zone && p.acteur == ETAL)
            z.special.push_back(
                SpecialCell{p.x / 16, (p.y + kSousEtal) / 16, comptoir, 1, 0, 0});
}
