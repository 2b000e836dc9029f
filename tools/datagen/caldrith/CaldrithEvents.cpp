// caldrith's room events drawn over its generated maps: the doors the rows
// test in their first state (the boss rooms' open, to shut on entry), the
// torches unlit where they must burn and lit where they must go out, and the
// colour blocks with the probe's group raised, at the cells the rows name.
#include "CaldrithData.h"

#include "JeuEvents.h"
#include "MapLayers.h"
#include "MondeBlocs.h"

namespace {

void pose(MapLayers& l, int i, int j, int ground, int walk) {
    l.setMotif(i, j, ground);
    for (int q = 0; q < 4; q++)
        l.setMur(2 * i + q % 2, 2 * j + q / 2, walk);
}

struct Cases {
    int i0, i1, j0, j1;
};

void remplit(MapLayers& l, const Cases& c, int ground, int walk) {
    for (int i = c.i0; i <= c.i1; i++)
        for (int j = c.j0; j <= c.j1; j++)
            pose(l, i, j, ground, walk);
}

// A boss room's door, or the castle's key door, starts open at this point.
bool ouverteAuDepart(int zone, int x, int y) {
    for (const EvenementSalle& e : evenementsSalles())
        if (e.zone == zone && e.x == x && e.y == y && (e.effet == E_ENFERME || e.effet == E_FERME))
            return true;
    return false;
}

void porte(MapLayers& l, const EvenementSalle& e, const MapTiles& t) {
    switch (e.effet) {
    case E_ENFERME:
    case E_FERME:
        // Cave 23's door starts as the doorway the map has; the castle's key
        // door is opened on every load.
        if (!e.egal) break;
        remplit(l, Cases{e.x / 16, e.x / 16 + 1, e.y / 16, e.y / 16 + 3}, t.floor, 0);
        pose(l, e.x / 16, e.y / 16, e.tuile, 0);
        break;
    case E_OUVRE:
    case E_OUVRE_MUET:
        // The shut door's tile alone: the doorway stays walkable, for the
        // passages are what free a door's walk codes.
        if (!ouverteAuDepart(e.zone, e.x, e.y)) l.setMotif(e.x / 16, e.y / 16, e.tuile);
        break;
    case E_RALLUME:
        break;
    }
}

} // namespace

void drawCaldrithEvents(MapLayers& l, const ZoneMap& z, const MapTiles& t) {
    for (const EvenementSalle& e : evenementsSalles()) {
        if (e.zone != z.zone) continue;
        porte(l, e, t);
        const int torche = e.garde == G_ALLUMEES   ? kTorcheEteinte
                           : e.garde == G_ETEINTES ? kTorcheAllumee
                                                   : 0;
        for (int k = 0; torche && k < e.nbTorches; k++)
            pose(l, e.torches[k].x / 16, e.torches[k].y / 16, torche, 1);
    }
    chaqueBloc(z.zone, [&](int x, int y, bool premier) {
        pose(l, x / 16, y / 16, premier ? kBloc1345Bas : kBloc1346Haut,
             premier ? 0 : kCodeBlocLeve);
    });
}

bool caldrithEventTile(int v, TileKind& k) {
    if (v == kTorcheEteinte || v == kTorcheAllumee) {
        k = v == kTorcheEteinte ? TileKind::Torch : TileKind::TorchLit;
        return true;
    }
    for (const EvenementSalle& e : evenementsSalles()) {
        const bool ouvre = e.effet == E_ENFERME || e.effet == E_FERME;
        const bool ferme = e.effet == E_OUVRE || e.effet == E_OUVRE_MUET;
        if (e.egal && v == e.tuile && (ouvre || ferme)) {
            k = ouvre ? TileKind::DoorOpen : TileKind::DoorShut;
            return true;
        }
        if (e.effet == E_ENFERME && v >= e.ferme && v <= e.ferme + 3) {
            k = TileKind::DoorShut;
            return true;
        }
    }
    for (const PorteFermante& p : portesFermantes())
        for (const auto& rangee : p.forme.tuiles)
            for (int t : rangee)
                if (t && v == t) {
                    k = TileKind::DoorShut;
                    return true;
                }
    return false;
}
