// The data set of caldrith as far as its program reads it today: the shell's,
// the front end's, the hero's and the world's pictures, its sounds and tunes,
// and stand-in maps of its 44 zones (free ground outdoors, walled rooms joined
// by doorways indoors) laid out from its table of places.
#include "CaldrithData.h"

#include "Audio.h"
#include "Lieux.h"
#include "Programme.h"

#include <algorithm>

namespace {

// Two sheets of 1600 tiles; a 350 by 350 cell grid.
const TileLayout kLayout{2, 1600, 350};

const int kLastOutdoor = 11;

struct ZoneSize {
    int first, last, cols, rows; // size in screens of 320 by 240
};

// Outdoors as the edges' offsets fix them; indoors as large as every room,
// door and floor of the zone needs.
const ZoneSize kZoneSizes[] = {
    {1, 1, 3, 5},   {2, 2, 5, 4},   {3, 3, 7, 4},   {4, 4, 6, 3},   {5, 5, 7, 3},
    {6, 6, 3, 5},   {7, 7, 6, 4},   {8, 8, 3, 4},   {9, 9, 5, 4},   {10, 11, 8, 4},
    {12, 12, 7, 5}, {13, 13, 6, 6}, {14, 14, 16, 8}, {15, 15, 11, 5}, {16, 16, 9, 6},
    {17, 17, 7, 10}, {18, 18, 10, 5}, {19, 19, 4, 10}, {20, 20, 10, 7}, {21, 21, 1, 1},
    {22, 22, 3, 4}, {23, 23, 4, 5}, {24, 29, 1, 1}, {30, 30, 1, 2}, {31, 31, 1, 1},
    {32, 32, 2, 1}, {33, 44, 1, 1},
};

// Where the hero arrives other than through a door: a new game at home.
struct Arrival {
    int zone, x, y;
};
const Arrival kArrivals[] = {{21, 86, 24}, {20, 1432, 136}};

struct TileRole {
    int first, last;
    TileKind kind;
};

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
    {932, 932, TileKind::Stairs},    {2267, 2267, TileKind::Stairs}, // the field's way to the castle
};

TileKind caldrithTileKind(int v) {
    for (const TileRole& r : kTileRoles)
        if (v >= r.first && v <= r.last) return r.kind;
    for (const Marche& m : marches())
        if (v == m.tuile) return TileKind::Stairs;
    TileKind k;
    if (caldrithEventTile(v, k)) return k;
    return TileKind::Plain;
}

// Sounds drawn as noise rather than a tone: falls, blasts, flames, blows,
// splashes, breaking and bushes.
const std::initializer_list<int> kNoisySounds = {12, 16, 27, 29, 30, 31, 36, 38};

std::vector<Picture> caldrithPictures() {
    std::vector<Picture> v;
    v.push_back(fontSheet());
    v.push_back(heartsSheet());
    v.push_back(textFrames());
    addFrontEnd(v, 256, 208);
    v.push_back(pic("images/logos/nuit.png", 320, 240, Look::Screen, false));
    v.push_back(pic(belowData(kIconeFenetre), 32, 32, Look::Icon));
    v.push_back(grid(pic("images/statut/statut.png", 202, 55), 16, 16));
    v.push_back(grid(pic("images/statut/inventaire.png", 48, 102, Look::Cells, false), 16, 17));
    v.push_back(grid(pic("images/statut/objets.png", 162, 16, Look::Cells, false), 16, 16));
    v.push_back(pic("images/statut/chiffres.png", 48, 32, Look::Digits));
    addHeroSheets(v, HeroSheets{{{64, 160, 72}}, Rgb{0, 0, 0}, 216, false, false, 5, {}, {}, 3});
    v.push_back(pic("images/arlen/objets.png", 128, 116));
    v.push_back(grid(pic("images/objet/objets.png", 224, 85), 16, 17));
    addCaldrithTirs(v);
    addCaldrithCharacterSheets(v);
    addCaldrithBlockSheet(v);
    addCaldrithEnnemis(v);
    addTileSheets(v, kLayout);
    v.push_back(labels("images/menu/level.png"));
    addCaldrithCarte(v, kCaldrith.maps());
    setCaldrithDrawings(v);
    return v;
}

std::vector<Sound> caldrithSounds() {
    return soundFiles(kNbSons, Audio::fichierSon, kNoisySounds);
}

std::vector<std::string> caldrithTunes() {
    return tuneFiles(Audio::tousLesFichiersMusique());
}

const ZoneSize* sizeOf(int zone) {
    for (const ZoneSize& s : kZoneSizes)
        if (zone >= s.first && zone <= s.last) return &s;
    return nullptr;
}

// Where the hero lands in the next map across an edge: transitZone's target.
Point edgeLanding(const Bord& b, int x, int y) {
    x -= 320 * b.dx;
    y -= 240 * b.dy;
    switch (b.bord) {
    case N:
        y -= 36;
        break;
    case S:
        y += 32;
        break;
    case W:
        x -= 28;
        break;
    case E:
        x += 28;
        break;
    }
    return Point{x, y};
}

// The stretches of an outdoor map's edge whose exit would put the hero
// outside the next map are walled.
void addEdgeWalls(ZoneMap& z) {
    for (const Bord& b : bords()) {
        if (b.zone != z.zone) continue;
        const ZoneSize* t = sizeOf(b.cible);
        const int tw = t->cols * 320, th = t->rows * 240;
        const bool alongX = b.bord == N || b.bord == S;
        const int length = alongX ? z.w : z.h;
        for (int cell = 0; cell < length / 16; cell++) {
            bool bad = false;
            for (int c = cell * 16; c < cell * 16 + 16; c++) {
                if (c < b.de || c > b.a) continue;
                const int x = alongX ? c : (b.bord == W ? 4 : z.w - 20);
                const int y = alongX ? (b.bord == N ? 4 : z.h - 26) : c;
                const Point p = edgeLanding(b, x, y);
                bad = bad || p.x < 0 || p.y < 0 || p.x + 16 > tw || p.y + 24 > th;
            }
            if (bad) z.walls.push_back(EdgeWall{b.bord == N   ? 'T'
                                                : b.bord == S ? 'B'
                                                : b.bord == W ? 'L'
                                                              : 'R',
                                                cell * 16, cell * 16 + 15});
        }
    }
}

// The cells of an outdoor door: those under the middle of each square of its range.
void addDoors(ZoneMap& z) {
    for (const Porte& p : portes()) {
        if (p.zone != z.zone) continue;
        for (int x = p.x0; x <= p.x1; x += 16)
            for (int y = p.y0; y <= p.y1; y += 16)
                z.special.push_back(SpecialCell{(x + 8) / 16, (std::max(y, 0) + 8) / 16,
                                                CaldrithTiles::kPorte, 0, 0, 0});
    }
}

std::vector<ZoneMap> caldrithMaps() {
    std::vector<ZoneMap> v;
    for (const ZoneSize& s : kZoneSizes)
        for (int zone = s.first; zone <= s.last; zone++) {
            ZoneMap z = zoneOfScreens(zone, s.cols, s.rows, zone <= kLastOutdoor);
            if (z.outdoor) {
                addEdgeWalls(z);
                addDoors(z);
                for (const SortieSalle& e : sortiesSalles())
                    if (e.cible == zone) z.clearPoints.push_back(Point{e.versX, e.versY});
            } else {
                for (const Porte& p : portes())
                    if (p.cible == zone) z.arrivals.push_back(Point{p.versX, p.versY});
                for (const Arrival& a : kArrivals)
                    if (a.zone == zone) z.arrivals.push_back(Point{a.x, a.y});
            }
            z.actors = caldrithActorBoxes(z);
            z.places = [](MapLayers& l, const ZoneMap& m, const MapTiles& t) {
                drawCaldrithPlaces(l, m, t);
                drawCaldrithEvents(l, m, t);
                drawCaldrithPassages(l, m, t);
            };
            v.push_back(z);
        }
    return v;
}

} // namespace

const Program kCaldrith = {
    "caldrith",     caldrithPictures,
    caldrithSounds, caldrithTunes,
    caldrithMaps,   MapTiles{CaldrithTiles::kSol, CaldrithTiles::kMur, CaldrithTiles::kHerbe,
                           CaldrithTiles::kArbre, CaldrithTiles::kRocher, CaldrithTiles::kEau},
    caldrithTileKind, caldrithItems,
    kLayout,        drawCrownIcon,
    drawCaldrithWorldMap,
};
