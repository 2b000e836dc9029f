// What the tiles of caldrith's maps, and of the forms its rules write into
// them, look like: each read from the table that writes it, so a tile the
// game lays is never drawn as a stand-in patch.
#include "CaldrithData.h"

#include "JeuPortes.h"
#include "JeuTables.h"
#include "Lieux.h"
#include "MondeCorrections.h"
#include "MondePassages.h"

#include <algorithm>
#include <iterator>

namespace {

const TileRole kTileRoles[] = {
    {CaldrithTiles::kSol, CaldrithTiles::kSol, TileKind::Floor},
    {CaldrithTiles::kMur, CaldrithTiles::kMur, TileKind::Wall},
    {CaldrithTiles::kPorte, CaldrithTiles::kPorte, TileKind::DoorOpen},
    {CaldrithTiles::kEau, CaldrithTiles::kEau, TileKind::Pond},
    {CaldrithTiles::kHerbe, CaldrithTiles::kHerbe, TileKind::Grass},
    {CaldrithTiles::kArbre, CaldrithTiles::kArbre, TileKind::Tree},
    {CaldrithTiles::kRocher, CaldrithTiles::kRocher, TileKind::Rock},
    {30, 32, TileKind::Stone},       {33, 34, TileKind::Sign},
    {35, 35, TileKind::Stone},       {36, 36, TileKind::Sign},
    {37, 37, TileKind::HeavyStone},  {303, 303, TileKind::Chest},
    {304, 304, TileKind::ChestOpen}, {1345, 1346, TileKind::BlockLowered},
    {1347, 1348, TileKind::BlockRaised}, {2435, 2435, TileKind::Sign},
    {2437, 2437, TileKind::Sign},    {2439, 2439, TileKind::Sign},
    // The openers' marks: the hammer's stones, zone 18's cracked floor and
    // the hole it leaves, zone 20's key block and the floor under it.
    {kPierreMarches, kPierreMarches + kNbPierres - 1, TileKind::Cracked},
    {kSolFissure, kSolFissure, TileKind::Cracked},
    {kBlocCle, kBlocCle, TileKind::Lock},
    {kSolBlocCle, kSolBlocCle, TileKind::Floor},
    {kSolInterrupteur, kSolInterrupteur, TileKind::Switch},
    {kSolPresse, kSolPresse, TileKind::SwitchDown},
    // Zone 9's way down to the castle, and the castle's way out.
    {kTuilePassageChamp, kTuilePassageChamp, TileKind::Stairs},
    {kTuileSortieChateau, kTuileSortieChateau, TileKind::Stairs},
};

// A passage's open tile by its part and the side of its jamb.
TileKind partieDe(const TuilePassage& t) {
    switch (t.partie) {
    case PartiePassage::Dessus:
        return t.cote == 'N' ? TileKind::WallTop : TileKind::Open;
    case PartiePassage::Marche:
        return TileKind::Stairs;
    case PartiePassage::Vide:
        return TileKind::Open;
    case PartiePassage::Seuil:
        break;
    }
    switch (t.cote) {
    case 'W':
        return TileKind::DoorwayW;
    case 'E':
        return TileKind::DoorwayE;
    case 'N':
        return TileKind::DoorwayN;
    case 'S':
        return TileKind::DoorwayS;
    default:
        return TileKind::Floor;
    }
}

template <int N> bool parmi(int v, const int (&t)[N]) {
    return v != 0 && std::find(std::begin(t), std::end(t), v) != std::end(t);
}

// The openers' tiles: a cracked wall, a lock, a boss door as a banded door.
bool ouvreurDe(int v, TileKind& k) {
    for (const Fissure& f : fissures())
        if (parmi(v, f.tuiles)) {
            k = TileKind::Cracked;
            return true;
        }
    for (const Verrou& r : verrous())
        if (parmi(v, r.tuiles)) {
            k = r.famille == Famille::Boss ? TileKind::DoorShut : TileKind::Lock;
            return true;
        }
    if (parmi(v, kTrou)) {
        k = TileKind::Pit;
        return true;
    }
    return false;
}

// Stairs between floors, and the castle's.
bool marcheDe(int v) {
    for (const Marche& m : marches())
        if (v == m.tuile) return true;
    for (const MarcheChateau& m : marchesChateau())
        if (v == m.tuile) return true;
    return false;
}

// A house door shut, its opened halves, and the tall door's top.
bool porteMaisonDe(int v, TileKind& k) {
    for (const PorteMaison& p : portesMaison()) {
        if (v == p.gauche || v == p.droite) k = TileKind::DoorShut;
        else if (parmi(v, p.ouverte)) k = TileKind::DoorOpen;
        else if (parmi(v, p.dessus)) k = TileKind::DoorTop;
        else continue;
        return true;
    }
    return false;
}

} // namespace

TileKind caldrithTileKind(int v) {
    TileKind k;
    if (roleIn(kTileRoles, v, k)) return k;
    if (marcheDe(v)) return TileKind::Stairs;
    if (ouvreurDe(v, k)) return k;
    // Before the room events: the open door a boss room's event reads is a
    // passage's doorway.
    for (const TuilePassage& t : tuilesPassages())
        if (t.tuile == v) return partieDe(t);
    if (caldrithEventTile(v, k) || porteMaisonDe(v, k)) return k;
    return TileKind::Plain;
}
