#ifndef DATAGEN_BRENMOORDATA_H
#define DATAGEN_BRENMOORDATA_H

#include "DataSet.h"

// brenmoor's data set: its tables, read from its core.
extern const Program kBrenmoor;

// Where its sheets hold the pictures of its items (BrenmoorItems.cpp).
std::vector<ItemCell> brenmoorItems();

// The sheets of the projectiles, effects and aimed shots (BrenmoorShots.cpp).
void addBrenmoorShots(std::vector<Picture>& v);

// The grail of the window icon (BrenmoorIcon.cpp).
void drawGrailIcon(Raster& r);

class MapLayers;
struct MapTiles;
struct ZoneMap;

struct Sortie;

// The doorway, in pixels, that a room exit opens in its room's wall.
Box exitDoorway(const Sortie& s);
// The ground tile of an outdoor door (BrenmoorPlaces.cpp).
int brenmoorDoorTile();
// Draws the zone's rooms and doors of the table of places over its map.
void drawBrenmoorPlaces(MapLayers& l, const ZoneMap& z, const MapTiles& t);
// Draws the zone's switches, chests, event doors and torches (BrenmoorEvents.cpp).
void drawBrenmoorEvents(MapLayers& l, int zone);

#endif
