#ifndef DATAGEN_CALDRITHDATA_H
#define DATAGEN_CALDRITHDATA_H

#include "DataSet.h"

// caldrith's data set: its tables, read from its core.
extern const Program kCaldrith;

// Where its sheets hold the pictures of its items (CaldrithItems.cpp).
std::vector<ItemCell> caldrithItems();

// The sheets of the projectiles, effects and enemy shots (CaldrithTirs.cpp).
void addCaldrithTirs(std::vector<Picture>& v);
// A sheet per character kind (CaldrithPnjs.cpp); the blocks' sheet
// (CaldrithObjets.cpp).
void addCaldrithCharacterSheets(std::vector<Picture>& v);
void addCaldrithBlockSheet(std::vector<Picture>& v);

// The crown of the window icon (CaldrithIcon.cpp).
void drawCrownIcon(Raster& r);

// The front end's pictures (CaldrithScreens.cpp, CaldrithIntro.cpp), given
// to their pictures of the list.
void setCaldrithDrawings(std::vector<Picture>& v);
void drawCaldrithLogo(Raster& r);
void drawCaldrithTitleBack(Raster& r);
void drawCaldrithTitle(Raster& r);
void drawCaldrithNight(Raster& r);
void drawCaldrithEnding(Raster& r);
void drawCaldrithTree(Raster& r);
void drawCaldrithBackdrop(Raster& r); // over the frame sheet's look
void drawCaldrithIntro1(Raster& r);
void drawCaldrithIntro2(Raster& r);
void drawCaldrithIntro3(Raster& r);
void drawCaldrithIntro4(Raster& r);
void drawCaldrithIntro5(Raster& r);
// The colour of crystal k, 0 to 6.
Rgb crystalColour(int k);
// The seven crystals in an arch round (cx, cy), alight or dimmed (light 0).
void drawSevenCrystals(Raster& r, int cx, int cy, int spread, int size, int light);

// The enemies' sheets, one per kind (CaldrithEnnemis.cpp).
void addCaldrithEnnemis(std::vector<Picture>& v);

// What each tile its maps and rules write looks like (CaldrithTileRoles.cpp).
TileKind caldrithTileKind(int v);

// The ground tiles that its maps are laid out from.
struct CaldrithTiles {
    static constexpr int kSol = 0, kMur = 213, kPorte = 214, kEau = 28;
    static constexpr int kHerbe = 2, kArbre = 3, kRocher = 4; // outdoors
};

// The boxes of the actors that have places of their own in a zone
// (CaldrithPopulation.cpp).
std::vector<Box> caldrithActorBoxes(const ZoneMap& z);
// And the counters under the shop's goods.
void addCaldrithCounters(ZoneMap& z);

// Draws the zone's rooms, doors, exits and stairs of the table of places over
// its map (CaldrithPlaces.cpp).
void drawCaldrithPlaces(MapLayers& l, const ZoneMap& z, const MapTiles& t);
// Then its room events' doors, torches and colour blocks (CaldrithEvents.cpp).
void drawCaldrithEvents(MapLayers& l, const ZoneMap& z, const MapTiles& t);
// The torches' and the event doors' tiles: their role, when v is one.
bool caldrithEventTile(int v, TileKind& k);
// Shuts the zone's passages that the map corrections open (CaldrithPortes.cpp).
void drawCaldrithPassages(MapLayers& l, const ZoneMap& z, const MapTiles& t);

// Where the maps put the two stair tiles of a pair, in cells, and the hero's
// landing in pixels when he takes the up tile.
struct PlaceMarches {
    int hautX, hautY, basX, basY;
    int arriveeX, arriveeY;
};
PlaceMarches placeMarches(const struct PaireMarches& p);

// The doorway, in pixels, that a room exit opens in its room's wall.
Box exitDoorway(const struct SortieSalle& s, int largeurCarte);

// The map screen's pictures (CaldrithCarte.cpp): the sheets, and each dungeon
// floor's plan and cover from the rooms of the zone's map.
void addCaldrithCarte(std::vector<Picture>& v, const std::vector<ZoneMap>& cartes);
void drawCaldrithWorldMap(Raster& r, const Picture& p, const Program& prog);
void drawCaldrithMapMark(Raster& r);
void drawCaldrithShownFloor(Raster& r);
void drawCaldrithCompassMarks(Raster& r);
// A floor's plan: its size in 16-pixel cells, one a cell of the explored grid
// from the floor's first, and a box per room of the floor.
struct PlanCaldrith {
    int w = 0, h = 0;
    std::vector<Cell> salles;
};
PlanCaldrith planCaldrith(const struct PlanCarte& p, int colonnes, int lignes);

#endif
