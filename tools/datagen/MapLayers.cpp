/*
 * Sizes a map's layers, zero at first, and stamps whole cells into them.
 */
#include "MapLayers.h"

MapLayers::MapLayers(int cols, int rows)
    : c(cols), r(rows), ground(size_t(cols) * rows, 0), walk(ground.size() * 4, 0),
      upper(ground.size(), 0), content(ground.size(), 0) {}

void MapLayers::setCell(const SpecialCell& s) {
    if (s.cx < 0 || s.cy < 0 || s.cx >= c || s.cy >= r) return;
    setMotif(s.cx, s.cy, s.ground);
    // Quarters go row by row: cell (3, 5) fills (6, 10), (7, 10), (6, 11), (7, 11).
    for (int q = 0; q < 4; q++)
        setMur(2 * s.cx + q % 2, 2 * s.cy + q / 2, s.walk);
    // Zero erases nothing: an upper tile or content stamped earlier stays.
    if (s.upper > 0) setAir(s.cx, s.cy, s.upper);
    if (s.content != 0) setContenu(s.cx, s.cy, s.content);
}
