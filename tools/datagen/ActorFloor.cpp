// Actors whose places lie at the edge of a room stand partly in its walls:
// the room's own wall cells under their sprites become floor. Cells of other
// rooms and every place cell (doors, torches, switches) stay as they are, so
// no new way opens between rooms; on the map's outer edge the cell looks like
// floor but stays solid, so no way leads off the map.
#include "ActorFloor.h"

#include "MapLayers.h"

void openActorFloor(MapLayers& l, const ZoneMap& z, const MapTiles& t,
                    const std::function<Box(int x, int y)>& roomOf) {
    const int cols = z.w / 16, rows = z.h / 16;
    for (const Box& b : z.ownPlaces) {
        const Box r = roomOf(b.x, b.y);
        for (int cx = b.x / 16; cx <= (b.x + b.w - 1) / 16; cx++)
            for (int cy = b.y / 16; cy <= (b.y + b.h - 1) / 16; cy++) {
                if (cx < 0 || cy < 0 || cx >= cols || cy >= rows) continue;
                if (cx * 16 < r.x || cx * 16 >= r.x + r.w || cy * 16 < r.y ||
                    cy * 16 >= r.y + r.h || l.motif(cx, cy) != t.wall)
                    continue;
                l.setMotif(cx, cy, t.floor);
                if (cx == 0 || cy == 0 || cx == cols - 1 || cy == rows - 1) continue;
                for (int q = 0; q < 4; q++)
                    l.setMur(2 * cx + q % 2, 2 * cy + q / 2, 0);
            }
    }
}
