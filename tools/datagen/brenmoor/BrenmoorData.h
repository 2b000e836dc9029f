#ifndef DATAGEN_BRENMOORDATA_H
#define DATAGEN_BRENMOORDATA_H

#include "DataSet.h"
#include "MondeTables.h"

// brenmoor's data set: its tables, read from its core.
extern const Program kBrenmoor;

// Where its sheets hold the pictures of its items (BrenmoorItems.cpp).
std::vector<ItemCell> brenmoorItems();

// The sheets of the projectiles, effects and aimed shots (BrenmoorShots.cpp).
void addBrenmoorShots(std::vector<Picture>& v);

// The grail of the window icon (BrenmoorIcon.cpp).
void drawGrailIcon(Raster& r);

// The front end's pictures (BrenmoorScreens.cpp, BrenmoorIntro.cpp).
void drawBrenmoorLogo(Raster& r);
void drawBrenmoorTitleBack(Raster& r);
void drawBrenmoorTitle(Raster& r);
void drawBrenmoorEnding(Raster& r);
void drawBrenmoorTree(Raster& r);
void drawBrenmoorIntro1(Raster& r);
void drawBrenmoorIntro2(Raster& r);
void drawBrenmoorIntro3(Raster& r);
void drawBrenmoorIntro4(Raster& r);
void drawBrenmoorIntro5(Raster& r);

// The world's skies under the ground (BrenmoorSky.cpp).
void drawBrenmoorClearSky(Raster& r);
void drawBrenmoorDarkSky(Raster& r);
void drawBrenmoorStorm(Raster& r);
void drawBrenmoorSkySprites(Raster& r);
void drawBrenmoorLightning(Raster& r);

struct PlanCarte;

// The map screen's pictures (BrenmoorCarte.cpp); taille gives a zone's size in
// screens of 320 by 240.
void addBrenmoorCarte(std::vector<Picture>& v, void (*taille)(int zone, int& cols, int& rows));
void drawBrenmoorWorldMap(Raster& r, const Picture& p, const Program& prog);
void drawBrenmoorMapMark(Raster& r);
void drawBrenmoorShownFloor(Raster& r);
// A dungeon floor's plan: its size in 16-pixel cells, one cell per screen of
// the zone's cols by rows, and a box per room on that floor.
struct PlanEtage {
    int w = 0, h = 0;
    std::vector<Cell> salles;
};
PlanEtage planEtage(const PlanCarte& p, int cols, int rows);

class MapLayers;
struct MapTiles;
struct ZoneMap;

struct Sortie;

// The doorway, in pixels, that a room exit opens in its room's wall.
Box exitDoorway(const Sortie& s);
// The ground tile of an outdoor door (BrenmoorPlaces.cpp).
int brenmoorDoorTile();
// The houses' counters: the front, read from below, and the top the wares lie
// on; both tiles the program reads, laid solid.
constexpr int kCounterFront = 560, kCounterTop = 561;
// A counter's cell (pixels) whose text the hero reads across it, from the
// houses' population; a shop's has its wares on the top above it.
struct Counter {
    int zone, x, y;
    bool shop;
};
std::vector<Counter> brenmoorCounters();
// The room, in pixels, that holds a pixel of the zone.
Box roomOf(const ZoneMap& z, int x, int y);
// The colour switch's sheet: its state 0 (the first colour raised) and its
// state 1 (the second), each an orb of the colour of the blocks raised.
void drawBrenmoorColourSwitch(Raster& r);
// Draws the zone's rooms and doors of the table of places over its map.
void drawBrenmoorPlaces(MapLayers& l, const ZoneMap& z, const MapTiles& t);
// Draws the zone's switches, chests, event doors and torches (BrenmoorEvents.cpp).
void drawBrenmoorEvents(MapLayers& l, int zone, const MapTiles& t);

// The ground tile of open air, wholly transparent: the solid cells of the
// rooms where the program draws a sky under the ground (BrenmoorSky.cpp).
int brenmoorSkyTile();
// Whether the program draws a background under the room at (x1, y1) of a zone.
bool showsBackground(int zone, int x1, int y1);
void openToTheSky(MapLayers& l, const ZoneMap& z, const MapTiles& t);

// The outdoors' ground and scenery, on the last sheet, which no rule of the
// program reads or animates.
constexpr int kHerbe = kSolHerbe, kArbre = 4901, kRocher = 4902, kChemin = 4903, kHaie = 4904,
              kFleurs = 4905;
// The look of the tiles the hero's terrain queries name (BrenmoorTerrainRoles.cpp);
// Plain for any other.
TileKind brenmoorTerrainRole(int v);

#endif
