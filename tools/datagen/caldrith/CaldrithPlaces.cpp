// caldrith's table of places drawn over its generated maps: the rooms of
// several screens opened up into one floor, the room exits' doorways, and the
// pairs of stairs at the cells the position trigger tests.
#include "CaldrithData.h"

#include "Lieux.h"
#include "MapLayers.h"

#include <algorithm>

namespace {

void setGround(MapLayers& l, int x, int y, int ground, int walk) {
    l.setMotif(x, y, ground);
    for (int q = 0; q < 4; q++)
        l.setMur(2 * x + q % 2, 2 * y + q / 2, walk);
}

// The walls between the screens of a room give way to floor; its outer ring
// stays as the screens have it.
void openRoom(MapLayers& l, const Rect& r, const MapTiles& t) {
    for (int x = r.gauche / 16 + 2; x < r.droite / 16 - 2; x++)
        for (int y = r.haut / 16 + 2; y < r.bas / 16 - 2; y++)
            setGround(l, x, y, t.floor, 0);
}

// The way between the field and the castle: the field's tile one cell above
// where the castle's stair lands the hero, the castle's stair one cell above
// where the field's tile lands him, so neither landing sends him back.
struct MarcheRecit {
    int zone, tuile, x, y;
};
const MarcheRecit kMarchesRecit[] = {{9, 932, 1248, 240}, {20, 2267, 1424, 128}};

} // namespace

PlaceMarches placeMarches(const PaireMarches& p) {
    PlaceMarches m{};
    m.hautX = p.colonne * 20 + 10;
    m.hautY = p.ligne * 15 + 6;
    // The hero standing on the up tile: its test point (x, y + 15) in the cell.
    const int x = m.hautX * 16, y = m.hautY * 16 - 7;
    const Rect r = salleDe(p.zone, p.colonne * 320, p.ligne * 240);
    int dx = 0, dy = 0;
    mouvementMarche(p.zone, p.tuileHaut, r.gauche, r.haut, dx, dy);
    m.arriveeX = x + dx;
    m.arriveeY = y + dy;
    // Two rows below the down test of the landing: walking on takes it.
    m.basX = m.arriveeX / 16;
    m.basY = (m.arriveeY + 16) / 16 + 2;
    return m;
}

Box exitDoorway(const SortieSalle& s, int largeurCarte) {
    Rect r = s.gauche == kToute ? Rect{0, 0, 320, 240} : salleDe(s.zone, s.gauche, s.haut);
    if (s.gauche == kToute && s.de > 0) r = Rect{s.de, 0, s.de + 320, 240};
    r.droite = std::min(r.droite, largeurCarte);
    const int x = (r.gauche + r.droite) / 2 - 16;
    return s.cote == N ? Box{x, r.haut, 32, 32} : Box{x, r.bas - 32, 32, 32};
}

void drawCaldrithPlaces(MapLayers& l, const ZoneMap& z, const MapTiles& t) {
    for (const RegleSalle& s : reglesSalles()) {
        if (s.zone != z.zone) continue;
        // Every room the rule gives to a screen of the map.
        for (int a = 0; a < z.w; a += 320)
            for (int b = 0; b < z.h; b += 240) {
                const RegleSalle* regle = nullptr;
                const Rect r = salleDe(z.zone, a, b, &regle);
                if (regle == &s) openRoom(l, r, t);
            }
    }
    for (const SortieSalle& s : sortiesSalles()) {
        if (s.zone != z.zone) continue;
        const Box b = exitDoorway(s, z.w);
        for (int x = b.x / 16; x < (b.x + b.w) / 16; x++)
            for (int y = b.y / 16; y < (b.y + b.h) / 16; y++)
                setGround(l, x, y, t.floor, 0);
    }
    for (const PaireMarches& p : pairesMarches()) {
        if (p.zone != z.zone) continue;
        const PlaceMarches m = placeMarches(p);
        setGround(l, m.hautX, m.hautY, p.tuileHaut, 0);
        setGround(l, m.basX, m.basY, p.tuileBas, 0);
    }
    for (const MarcheRecit& m : kMarchesRecit)
        if (m.zone == z.zone)
            for (int k = 0; k < 2; k++) // the hero's box takes two columns
                setGround(l, m.x / 16 + k, m.y / 16, k == 0 ? m.tuile : z.outdoor ? t.grass : t.floor, 0);
}
