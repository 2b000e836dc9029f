// brenmoor's table of places drawn over its generated maps: the rooms of
// several screens opened up into one floor, the outdoor doors and the stairs
// at the cells the position trigger tests, the colour blocks lowered, the
// houses' counters, and the room exits' doorways.
#include "BrenmoorData.h"

#include "ActorFloor.h"
#include "Lieux.h"
#include "MapLayers.h"
#include "MondePopulation.h"
#include "MondeTables.h"
#include "Raster.h"

namespace {

void setGround(MapLayers& l, int x, int y, int ground, int walk) {
    l.setMotif(x, y, ground);
    for (int q = 0; q < 4; q++)
        l.setMur(2 * x + q % 2, 2 * y + q / 2, walk);
}

// The walls between the screens of a room give way to floor; its outer ring
// stays as the screens have it.
void openRoom(MapLayers& l, const Salle& s, const MapTiles& t) {
    for (int x = s.gauche() / 16 + 2; x < s.droite() / 16 - 2; x++)
        for (int y = s.haut() / 16 + 2; y < s.bas() / 16 - 2; y++)
            setGround(l, x, y, t.floor, 0);
}

// A shop's counter runs the width of its room with the wares on its top and
// the room walled off behind it, so a ware is bought across it, never picked
// up; a bar's stands three cells wide before its keeper.
void layCounters(MapLayers& l, const ZoneMap& z, const MapTiles& t) {
    for (const Counter& c : brenmoorCounters()) {
        if (c.zone != z.zone) continue;
        const int cx = c.x / 16, cy = c.y / 16;
        if (!c.shop) {
            for (int x = cx - 1; x <= cx + 1; x++)
                setGround(l, x, cy, kCounterFront, 1);
            continue;
        }
        const Box r = roomOf(z, c.x, c.y);
        for (int x = r.x / 16 + 2; x < (r.x + r.w) / 16 - 2; x++) {
            setGround(l, x, cy, kCounterFront, 1);
            setGround(l, x, cy - 1, kCounterTop, 1);
            for (int y = r.y / 16 + 2; y < cy - 1; y++)
                setGround(l, x, y, t.wall, 1);
        }
    }
}

} // namespace

std::vector<Counter> brenmoorCounters() {
    std::vector<Counter> v;
    for (const CaseComptoir& c : casesComptoirs())
        v.push_back(Counter{c.zone, c.x, c.y, c.etal});
    return v;
}

void drawBrenmoorColourSwitch(Raster& r) {
    // The tops of the raised blocks of each colour, as the tile sheets draw them.
    const Rgb kOrb[2] = {{210, 80, 80}, {80, 120, 220}}, kRim{40, 32, 28};
    for (int state = 0; state < 2; state++) {
        const int x = 16 * state;
        r.fill(x + 1, 11, 14, 4, Rgb{120, 112, 108}); // the stone it stands on
        r.disc(x + 8, 7, 6, kRim);
        r.disc(x + 8, 7, 5, kOrb[state]);
        r.fill(x + 5, 4, 3, 2, Rgb{250, 240, 230});
    }
}

Box exitDoorway(const Sortie& s) {
    const Salle* room = salleEn(s.zone, s.gauche / 320, s.haut / 240);
    const int top = room ? room->haut() : s.haut, bottom = room ? room->bas() : s.haut + 240;
    const int x = s.gauche + 144;
    return s.cote == 'T' ? Box{x, top, 32, 32} : Box{x, bottom - 32, 32, 32};
}

int brenmoorDoorTile() {
    return 214;
}

void drawBrenmoorPlaces(MapLayers& l, const ZoneMap& z, const MapTiles& t) {
    for (const Salle& s : salles())
        if (s.zone == z.zone) openRoom(l, s, t);
    for (const Porte& p : portes())
        if (p.zone == z.zone) setGround(l, p.cx(), p.cy(), brenmoorDoorTile(), 0);
    for (const Escalier& e : escaliers())
        if (e.zone == z.zone) {
            setGround(l, e.hautX, e.hautY, e.tuileHaut, 0);
            setGround(l, e.basX, e.basY, e.tuileBas, 0);
        }
    for (const Montee& m : montees())
        if (m.zone == z.zone) setGround(l, m.x, m.y, m.tuile, 0);
    for (const BlocDeZone& b : blocsCouleurInitiaux())
        if (b.zone == z.zone) setGround(l, b.c, b.r, b.tuile, 0);
    layCounters(l, z, t);
    for (const Sortie& s : sorties()) {
        if (s.zone != z.zone) continue;
        const Box b = exitDoorway(s);
        for (int x = b.x / 16; x < (b.x + b.w) / 16; x++)
            for (int y = b.y / 16; y < (b.y + b.h) / 16; y++)
                setGround(l, x, y, t.floor, 0);
    }
    openToTheSky(l, z, t);
    drawBrenmoorEvents(l, z.zone, t);
    openActorFloor(l, z, t, [&z](int x, int y) { return roomOf(z, x, y); });
}

Box roomOf(const ZoneMap& z, int x, int y) {
    if (z.outdoor) return Box{0, 0, z.w, z.h};
    const Salle* s = salleFixe(z.zone);
    if (!s) s = salleEn(z.zone, x / 320, y / 240);
    if (s) return Box{s->gauche(), s->haut(), s->droite() - s->gauche(), s->bas() - s->haut()};
    return Box{x / 320 * 320, y / 240 * 240, 320, 240};
}
