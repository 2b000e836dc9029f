#ifndef DATAGEN_PATHS_H
#define DATAGEN_PATHS_H

#include <functional>
#include <vector>

// Tracks of ground between the doors of an outdoor map: the shortest set of
// links that joins them all, each link straight with one bend where the
// ground allows, else round what stands in the way. A track only changes the
// look of open ground; what is solid stays solid and nothing else is touched.
struct Field {
    int cols, rows;
    std::function<bool(int, int)> walkable; // the hero may walk there
    std::function<bool(int, int)> paintable; // plain open ground, free to change
    std::function<void(int, int)> pave;
};

struct Spot {
    int x, y;
};

void layPaths(const std::vector<Spot>& ends, const Field& f);

#endif
