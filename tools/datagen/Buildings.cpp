// Buildings round doors: a front as wide as the door and two walls' width on
// each side, rising over the door row.
#include "Buildings.h"

#include <algorithm>

namespace {

struct Shape {
    int side;   // cells of wall left and right of the door
    int height; // rows from the door row up, at most
};

Shape shapeOf(Building b) {
    switch (b) {
    case Building::Castle:
        return Shape{3, 6};
    case Building::Cave:
        return Shape{2, 3};
    default:
        return Shape{2, 4};
    }
}

// The tile of a building's cell: row 0 is the door row, counted upwards;
// top the building's highest row; edge true on its leftmost and rightmost column.
int tileOf(Building b, const BuildingTiles& t, int row, int top, bool edge, bool window) {
    switch (b) {
    case Building::Castle:
        if (edge) return t.tower;
        return row == top ? t.battlement : t.stone;
    case Building::Cave:
        return row == top ? t.cliffTop : t.cliff;
    default:
        if (row == top) return t.ridge;
        if (row >= 2) return t.roof;
        return window && row == 1 ? t.window : t.wall;
    }
}

} // namespace

void layBuildings(const std::vector<Doorway>& doors, const Lot& lot, const BuildingTiles& t) {
    for (const Doorway& d : doors) {
        const Shape s = shapeOf(d.kind);
        const int width = std::max(d.width, d.open);
        auto door = [&](int x) { return x >= d.cx && x < d.cx + width; };
        // The highest row a front of that many cells left and right of the
        // door can rise to, -1 if none; a castle too low for its keep becomes a
        // gatehouse. Where a place or a landing stands close, the front narrows
        // down to a single wall each side, then to walls on one side only.
        auto rise = [&](int left, int right) {
            const int x0 = d.cx - left, x1 = d.cx + width - 1 + right;
            int top = -1;
            if (x0 < 1 || x1 >= lot.cols - 1) return top;
            for (int row = 0; row < s.height && d.cy - row >= 1; row++) {
                bool free = true;
                for (int x = x0; x <= x1 && free; x++)
                    if (!(door(x) && row <= 1)) free = !lot.reserved(x, d.cy - row);
                if (!free) break;
                top = row;
            }
            return top;
        };
        int left = 0, right = 0, top = -1;
        for (int side = s.side; side >= 1 && top < 1; side--)
            if ((top = rise(side, side)) >= 1) left = right = side;
        for (int side = s.side; side >= 1 && top < 1; side--)
            if ((top = rise(0, side)) >= 1)
                right = side;
            else if ((top = rise(side, 0)) >= 1)
                left = side;
        if (top < 1) continue; // room at least for a wall over the door
        const int x0 = d.cx - left, x1 = d.cx + width - 1 + right;
        for (int row = 0; row <= top; row++)
            for (int x = x0; x <= x1; x++) {
                const int y = d.cy - row;
                if (door(x)) {
                    if (row == 1)
                        lot.set(x, y, d.kind == Building::Castle && d.main ? t.gate : t.doorTop, 0);
                    if (row <= 1) continue;
                }
                const bool window = (left > 1 && x == x0 + 1) || (right > 1 && x == x1 - 1);
                lot.set(x, y, tileOf(d.kind, t, row, top, x == x0 || x == x1, window), 1);
            }
    }
}
