// What the tiles of brenmoor's terrain rules look like: the signs, the things
// the hero lifts and what they leave, the plants a blade cuts, the house
// doors, the rod's pegs, the star switches and the teleporter pad.
#include "BrenmoorData.h"

#include "TerrainTables.h"

#include <algorithm>

namespace {

// What a lifted thing leaves; the plants, cut, and the hole under a bush; the
// hole of zone 5's lifting puzzle; the star switches and the pad.
const TileRole kRoles[] = {
    {40, 47, TileKind::Lifted},
    {2325, 2325, TileKind::Lifted},
    {26, 26, TileKind::Bush},
    {385, 385, TileKind::Bush},
    {48, 48, TileKind::Bush},
    {29, 29, TileKind::Stump},
    {386, 386, TileKind::Stump},
    {49, 49, TileKind::Stump},
    {25, 25, TileKind::Pit},
    {kTuileTrouLevee, kTuileTrouLevee, TileKind::Pit},
    {kEtoileLevee, kEtoileLevee, TileKind::StarSwitch},
    {kEtoileBaissee, kEtoileBaissee, TileKind::SwitchDown},
    {kTeleporteur, kTeleporteur, TileKind::PadOn},
};

// A liftable thing by the strength it needs.
const TileKind kPoids[] = {TileKind::Pot, TileKind::Stone, TileKind::HeavyStone};

} // namespace

TileKind brenmoorTerrainRole(int v) {
    // Signs first: some of them are lifted too.
    if (isPanneau(v)) return TileKind::Sign;
    if (const Soulevable* s = soulevable(v)) return kPoids[std::clamp(s->force, 0, 2)];
    TileKind k;
    if (roleIn(kRoles, v, k)) return k;
    for (const PorteMaison& p : portesMaison()) {
        if (v == p.tuile) return TileKind::DoorShut;
        if (v == p.ouverte1 || v == p.ouverte2) return TileKind::DoorOpen;
    }
    // The rod's pegs, standing and flattened.
    for (const Piquet& p : piquets()) {
        if (v == p.tuile) return TileKind::BlockRaised;
        if (v == p.aplati) return TileKind::BlockLowered;
    }
    return TileKind::Plain;
}
