// The data set of brenmoor as far as its program reads it today: the shell's,
// the front end's and the world's pictures, its sounds and tunes, and stand-in
// maps of its zones (free ground outdoors, walled rooms joined by doorways
// indoors) with the rooms and doors of its table of places.
#include "BrenmoorData.h"

#include <algorithm>

#include "BrenmoorTables.h"
#include "EnnemiKinds.h"
#include "JeuEvents.h"
#include "Lieux.h"
#include "Monde.h"
#include "MondePopulation.h"
#include "Pnj.h"

namespace {

// Pictures an enemy kind cuts from its sheet outside its walking cells: a
// column of n cells from (x, y), facing as given. Kind 75's sword swings.
struct Piece {
    int kind, x, y, w, h, n, facing;
};
const Piece kPieces[] = {{75, 113, 0, 40, 44, 6, 0},
                         {75, 76, 0, 37, 43, 6, 1},
                         {75, 153, 0, 39, 36, 6, 2},
                         {75, 192, 0, 39, 36, 6, 3}};

int hauteurPieces(int kind) {
    int h = 0;
    for (const Piece& p : kPieces)
        if (p.kind == kind) h = std::max(h, p.y + p.n * p.h);
    return h;
}

// Five sheets of 1000 tiles; a 400 by 400 cell grid.
const TileLayout kLayout{5, 1000, 400};

const int kLastOutdoor = 14;

struct ZoneSize {
    int first, last, cols, rows; // size in screens of 320 by 240
};

const ZoneSize kZoneSizes[] = {
    {1, 1, 4, 4},    {2, 2, 6, 4},   {3, 4, 4, 4},   {5, 5, 10, 6},  {6, 6, 6, 4},
    {7, 7, 4, 4},    {8, 8, 2, 4},   {9, 9, 4, 8},   {10, 13, 4, 4}, {14, 14, 7, 6},
    {15, 15, 10, 4}, {16, 16, 15, 7}, {17, 17, 13, 8}, {18, 18, 16, 5}, {19, 19, 10, 5},
    {20, 20, 13, 6}, {21, 21, 15, 4}, {22, 22, 12, 6}, {23, 23, 18, 5}, {24, 24, 15, 5},
    {25, 25, 12, 8}, {26, 26, 17, 7}, {27, 27, 16, 9}, {28, 28, 15, 10}, {29, 29, 1, 3},
    {30, 33, 1, 1},  {34, 34, 3, 1}, {35, 39, 1, 1}, {40, 40, 3, 1}, {41, 41, 5, 2},
    {42, 44, 1, 1},  {45, 45, 2, 1}, {46, 47, 1, 1}, {48, 49, 2, 1}, {50, 52, 1, 1},
    {53, 53, 1, 2},  {54, 54, 1, 1}, {55, 55, 2, 1}, {56, 71, 1, 1},
};

// Outdoor edge stretches whose exit would land the hero outside the next zone.
struct ZoneWall {
    int zone;
    EdgeWall wall;
};

const ZoneWall kEdgeWalls[] = {
    {1, {'T', 952, 1279}},  {2, {'T', 632, 967}},   {2, {'B', 632, 967}},
    {3, {'T', 952, 1279}},  {3, {'B', 952, 1279}},  {4, {'B', 0, 647}},
    {5, {'B', 0, 1927}},    {6, {'T', 1272, 1287}}, {7, {'T', 632, 1279}},
    {9, {'L', 944, 975}},   {9, {'T', 952, 1279}},  {9, {'R', 944, 975}},
    {10, {'R', 704, 959}},  {14, {'B', 1272, 1287}},
};

// Where the hero arrives indoors other than through an outdoor door: the
// top exit of house 45 and the exit of dungeon 27 lead into each other.
struct Arrival {
    int zone, x, y;
};

const Arrival kInnerArrivals[] = {{27, 472, 2120}, {45, 472, 8}};

// What the tiles the maps use, or the program writes, look like.
const TileRole kTileRoles[] = {
    {0, 0, TileKind::Floor},          {213, 213, TileKind::Wall},
    {kHerbe, kHerbe, TileKind::Grass}, {kArbre, kArbre, TileKind::Tree},
    {kRocher, kRocher, TileKind::Rock}, {kChemin, kChemin, TileKind::Path},
    {kHaie, kHaie, TileKind::Hedge},  {kFleurs, kFleurs, TileKind::Flowers},
    {214, 214, TileKind::DoorOpen},   {303, 303, TileKind::Chest},
    {304, 304, TileKind::ChestOpen},  {28, 28, TileKind::Pond},
    {463, 463, TileKind::Pond},       {466, 466, TileKind::Pond},
    {2450, 2462, TileKind::Pond},     {540, 540, TileKind::Pond},
    {543, 543, TileKind::Pond},       {27, 27, TileKind::Ice},
    {980, 981, TileKind::Ice},        {999, 999, TileKind::Open},
    {1000, 1000, TileKind::Torch},    {1001, 1001, TileKind::TorchLit},
    {1004, 1004, TileKind::Switch},   {1005, 1005, TileKind::SwitchDown},
    {kCounterFront, kCounterFront, TileKind::Counter},
    {kCounterTop, kCounterTop, TileKind::CounterTop},
    {Monde::kBlocABas, Monde::kBlocABas, TileKind::BlockLowered},
    {Monde::kBlocAHaut, Monde::kBlocAHaut, TileKind::BlockRaised},
    {Monde::kBlocBBas, Monde::kBlocBBas, TileKind::BlockLoweredB},
    {Monde::kBlocBHaut, Monde::kBlocBHaut, TileKind::BlockRaisedB},
};

TileKind brenmoorTileKind(int v) {
    TileKind k;
    if (roleIn(kTileRoles, v, k)) return k;
    for (const Escalier& e : escaliers())
        if (v == e.tuileHaut || v == e.tuileBas) return TileKind::Stairs;
    // The dungeons' doors and cracks, by the tiles their rows name, so that a
    // shut door reads as one and not as a patch of wall.
    for (const PorteCleH& h : portesClesH())
        if (v == h.hg || v == h.hd || v == h.bg || v == h.bd) return TileKind::Lock;
    for (const PorteCleV& pv : portesClesV())
        if (v == pv.gauche || v == pv.droite) return TileKind::Lock;
    for (const PorteBoss& b : portesBoss())
        if (v == b.gauche || v == b.droite) return TileKind::DoorShut;
    for (const TuileFissure& f : tuilesFissures())
        if (v == f.tuile) return TileKind::Cracked;
    return brenmoorTerrainRole(v);
}


// Sounds drawn as noise rather than a tone: falls, blasts, flames, blows,
// splashes, breaking and bushes.
const std::initializer_list<int> kNoisySounds = {12, 16, 27, 29, 30, 31, 36, 38, 43};

// The pictures drawn by hand rather than by their look.
struct Drawn {
    const char* path;
    void (*draw)(Raster& r);
};

const Drawn kDrawn[] = {
    {"images/logos/logo.png", drawBrenmoorLogo},
    {"images/logos/fond.png", drawBrenmoorTitleBack},
    {"images/logos/titre.png", drawBrenmoorTitle},
    {"images/logos/intro1.png", drawBrenmoorIntro1},
    {"images/logos/intro2.png", drawBrenmoorIntro2},
    {"images/logos/intro3.png", drawBrenmoorIntro3},
    {"images/logos/intro4.png", drawBrenmoorIntro4},
    {"images/logos/intro5.png", drawBrenmoorIntro5},
    {"images/logos/fin.png", drawBrenmoorEnding},
    {"images/logos/arbre.png", drawBrenmoorTree},
    {"images/motifs/fond.png", drawBrenmoorClearSky},
    {"images/motifs/fond2.png", drawBrenmoorDarkSky},
    {"images/motifs/fond3.png", drawBrenmoorStorm},
    {"images/motifs/ciel.png", drawBrenmoorSkySprites},
    {"images/motifs/eclair.png", drawBrenmoorLightning},
    {"images/carte/arlen.png", drawBrenmoorMapMark},
    {"images/carte/level2.png", drawBrenmoorShownFloor},
    {"images/ennemi/ennemi20.png", drawBrenmoorColourSwitch},
};

void tailleZone(int zone, int& cols, int& rows) {
    cols = rows = 0;
    for (const ZoneSize& s : kZoneSizes)
        if (zone >= s.first && zone <= s.last) cols = s.cols, rows = s.rows;
}

// A character's sheet: a column per facing (layout 0), one column (1) or two
// (2), a row per animation frame; kind 46 also has its standing row 2.
void addCharacterSheets(std::vector<Picture>& v) {
    for (const Pnj::Genre& g : Pnj::genres())
        for (int kind : g.ids) {
            if (kind == 0) break;
            const int rows = std::max(kind == 46 ? 3 : 1, g.animMax + 1);
            v.push_back(characterSheet(kind, g.w, g.h, g.disposition, rows));
        }
}

std::vector<Picture> brenmoorPictures() {
    std::vector<Picture> v;
    v.push_back(fontSheetAccents());
    v.push_back(heartsSheet());
    v.push_back(textFrames());
    addFrontEnd(v, 224, 192);
    v.push_back(pic(belowData(kIconeFenetre), 32, 32, Look::Icon));
    // The slot screen's hearts, items and equipment.
    v.push_back(grid(pic("images/statut/statut.png", 222, 55), 16, 16));
    v.push_back(pic("images/statut/inventaire.png", 48, 119, Look::Items, false));
    v.push_back(grid(pic("images/statut/objets.png", 178, 32, Look::Cells, false), 16, 16));
    v.push_back(pic("images/statut/chiffres.png", 48, 32, Look::Digits));
    addHeroSheets(v, HeroSheets{{{64, 160, 72}, {72, 96, 200}, {200, 64, 56}},
                                Rgb{120, 24, 40},
                                348,
                                true,
                                true,
                                5,
                                {"epeeVael.png", "epeeVael2.png"},
                                {"bouclierVael.png", "bouclierVael2.png"},
                                3});
    // The held items and carried objects; the items held up.
    v.push_back(pic("images/arlen/objets.png", 128, 128));
    v.push_back(pic("images/objet/objets.png", 256, 169, Look::Items));
    addBrenmoorShots(v);
    // The enemies: a cell per facing and frame of the kind's layout, one resting
    // frame past the walk; big enough for the pieces the scripts cut from it.
    for (const EnnemiKind& k : ennemiKinds()) {
        const std::string path = "images/ennemi/ennemi" + std::to_string(k.id) + ".png";
        const int cw = k.w >= 8 ? k.w : 8, ch = k.h >= 8 ? k.h : (k.id == 66 ? 124 : 64);
        if (k.id == 70) { // the closing walls: drawn without a colour key
            v.push_back(grid(pic(path, 320, k.h, Look::Cells, false), 16, 16));
            continue;
        }
        Picture e = enemySheet(k.id, cw, ch, k.animMax + 2, k.disposition, hauteurPieces(k.id));
        for (const Piece& c : kPieces)
            if (c.kind == k.id)
                for (int n = 0; n < c.n; n++)
                    e.cells.push_back(Cell{c.x, c.y + n * c.h, c.w, c.h, c.facing});
        v.push_back(e);
    }
    // The blocks' six cells, drawn without a colour key.
    v.push_back(pic("images/objet/caisse.png", 48, 32, Look::Cells, false));
    addCharacterSheets(v);
    addTileSheets(v, kLayout);
    // The world's backgrounds, weather, sky sprites and floor sign.
    for (const char* f : {"fond", "fond2", "fond3"})
        v.push_back(pic("images/motifs/" + std::string(f) + ".png", 320, 240, Look::Screen, false));
    for (int n = 1; n <= 3; n++)
        v.push_back(pic("images/motifs/pluie" + std::to_string(n) + ".png", 320, 240, Look::Rain));
    v.push_back(grid(pic("images/motifs/eclair.png", 96, 128), 32, 64));
    v.push_back(pic("images/motifs/ciel.png", 80, 24));
    v.push_back(labels("images/menu/level.png"));
    addBrenmoorCarte(v, tailleZone);
    for (Picture& p : v)
        for (const Drawn& d : kDrawn)
            if (p.path == d.path) p.draw = d.draw;
    return v;
}

std::vector<Sound> brenmoorSounds() {
    return soundFiles(kNbSons, fichierSon, kNoisySounds);
}

std::vector<std::string> brenmoorTunes() {
    return tuneFiles(tousLesFichiersMusique());
}

// The sprite boxes of the actors that have places of their own in a zone,
// within its map (a few start above it).
std::vector<Box> fixedActorBoxes(const ZoneMap& z) {
    std::vector<Box> v;
    for (const PlaceFixe& p : placesFixes()) {
        if (p.zone != z.zone) continue;
        Box b{p.x, p.y, 16, 16};
        if (p.acteur == PNJ) {
            if (const Pnj::Genre* g = Pnj::genre(p.kind)) b.w = g->w, b.h = g->h;
        } else if (p.acteur == ENNEMI || p.acteur == SOL || p.acteur == PIEGE ||
                   p.acteur == ERRANT) {
            if (const EnnemiKind* k = ennemiKind(p.kind)) b.w = k->w, b.h = std::max(k->h, 16);
        }
        if (b.x < 0 || b.y < 0 || b.x >= z.w || b.y >= z.h) continue;
        v.push_back(Box{b.x, b.y, std::min(b.w, z.w - b.x), std::min(b.h, z.h - b.y)});
    }
    return v;
}

// An actor's box grown to reach the floor inside its room's walls, so the
// floor opened under an actor against a wall joins the room's.
std::vector<Box> reachingIn(const ZoneMap& z, const std::vector<Box>& boxes) {
    const int wall = 32;
    std::vector<Box> v;
    for (const Box& b : boxes) {
        const Box r = roomOf(z, b.x, b.y);
        const int x0 = std::min(b.x, r.x + r.w - wall - 1);
        const int y0 = std::min(b.y, r.y + r.h - wall - 1);
        const int x1 = std::max(b.x + b.w, r.x + wall + 1);
        const int y1 = std::max(b.y + b.h, r.y + wall + 1);
        v.push_back(Box{x0, y0, x1 - x0, y1 - y0});
    }
    return v;
}

std::vector<ZoneMap> brenmoorMaps() {
    std::vector<ZoneMap> v;
    for (const ZoneSize& s : kZoneSizes)
        for (int zone = s.first; zone <= s.last; zone++) {
            ZoneMap z = zoneOfScreens(zone, s.cols, s.rows, zone <= kLastOutdoor);
            for (const ZoneWall& w : kEdgeWalls)
                if (w.zone == zone) z.walls.push_back(w.wall);
            if (!z.outdoor) {
                for (const Porte& p : portes())
                    if (p.cible == zone) z.arrivals.push_back(Point{p.versX, p.versY});
                for (const Arrival& a : kInnerArrivals)
                    if (a.zone == zone) z.arrivals.push_back(Point{a.x, a.y});
                if (z.arrivals.empty()) z.arrivals.push_back(Point{kArriveeX, kArriveeY});
            }
            // Outdoors the ways out of the houses, caves and dungeons land
            // on ground kept clear.
            for (const Sortie& s : sorties())
                if (s.cible == zone) z.clearPoints.push_back(Point{s.versX, s.versY});
            for (const Montee& m : montees())
                if (m.cible == zone) z.clearPoints.push_back(Point{m.versX, m.versY});
            z.actors = fixedActorBoxes(z);
            z.ownPlaces = reachingIn(z, z.actors);
            z.places = drawBrenmoorPlaces;
            v.push_back(z);
        }
    return v;
}

} // namespace

// Floor 0 and walls 213 indoors, outdoor doors 214 (tiles no rule of the
// program names); grass, trees, rocks and hedges outdoors; ponds of water 28,
// which ice freezes.
const Program kBrenmoor = {
    "brenmoor",     brenmoorPictures,
    brenmoorSounds, brenmoorTunes,
    brenmoorMaps,   MapTiles{0, 213, kHerbe, kArbre, kRocher, 28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             BuildingTiles{}, kChemin, kHaie, kFleurs},
    brenmoorTileKind, brenmoorItems,
    kLayout,        drawGrailIcon,
    drawBrenmoorWorldMap,
};
