#ifndef DATAGEN_TIDEMEREDATA_H
#define DATAGEN_TIDEMEREDATA_H

#include "DataSet.h"

#include "Monde.h"

// tidemere's data set: its tables, read from its core.
extern const Program kTidemere;
std::vector<ItemCell> tidemereItems();

// The table of places of a zone over its generated layers, through the
// program's own door and chest writers (PlaceWriter.cpp).
void drawTidemerePlaces(MapLayers& l, const ZoneMap& z, const MapTiles& t);
// The ground tiles of the staircases the places table holds.
bool isStairTile(int v);
// The cracked tiles of the walls the places table opens by blast or flame.
bool isCrackedTile(int v);
// The map screen's plan of an era's outdoor zones (WorldMap.cpp).
void drawWorldMap(Raster& r, const Picture& p, const Program& prog);
// The flute of the window icon (TidemereIcon.cpp).
void drawFluteIcon(Raster& r);

#endif
