#ifndef DATAGEN_ACTORFLOOR_H
#define DATAGEN_ACTORFLOOR_H

#include "DataSet.h"

#include <functional>

class MapLayers;

// The walls of a room give way under the sprites of the actors that have
// places of their own (z.ownPlaces); roomOf: the room, in pixels, of a pixel.
void openActorFloor(MapLayers& l, const ZoneMap& z, const MapTiles& t,
                    const std::function<Box(int x, int y)>& roomOf);

#endif
