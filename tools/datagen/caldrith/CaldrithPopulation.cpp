// The places of their own where caldrith's zones put actors: the generated
// maps keep them free of walls and decoration.
#include "CaldrithData.h"

#include "MondePopulation.h"

#include <algorithm>

static_assert(CaldrithTiles::kHerbe == kSolHerbe, "the crowd stands on the maps' grass");

std::vector<Box> caldrithActorBoxes(const ZoneMap& z) {
    // Until the kinds' sizes come, a cell's size from the place.
    const int cote = 16;
    std::vector<Box> v;
    for (const PlaceFixe& p : placesFixes())
        if (p.zone == z.zone && p.x >= 0 && p.y >= 0 && p.x < z.w && p.y < z.h)
            v.push_back(Box{p.x, p.y, std::min(cote, z.w - p.x), std::min(cote, z.h - p.y)});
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
