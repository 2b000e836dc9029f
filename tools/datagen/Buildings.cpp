// Buildings round doors: a front as wide as the door and two walls' width on
// each side, rising over the door row.
#include "Buildings.h"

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
        auto door = [&](int x) { return x >= d.cx && x < d.cx + d.width; };
        // The highest row a front of that many side cells can rise to; a castle
        // too low for its keep becomes a gatehouse. Where a place or a landing
        // stands close, the front narrows down to a single wall each side.
        int side = s.side, top = 0;
        for (; side >= 1; side--) {
            const int x0 = d.cx - side, x1 = d.cx + d.width - 1 + side;
            top = 0;
            if (x0 < 1 || x1 >= lot.cols - 1) continue;
            for (int row = 0; row < s.height && d.cy - row >= 1; row++) {
                bool free = true;
                for (int x = x0; x <= x1 && free; x++)
                    if (!(door(x) && row <= 1)) free = !lot.reserved(x, d.cy - row);
                if (!free) break;
                top = row;
            }
            if (top >= 1) break; // room at least for a wall over the door
        }
        if (side < 1) continue;
        const int x0 = d.cx - side, x1 = d.cx + d.width - 1 + side;
        for (int row = 0; row <= top; row++)
            for (int x = x0; x <= x1; x++) {
                const int y = d.cy - row;
                if (door(x)) {
                    if (row == 1)
                        lot.set(x, y, d.kind == Building::Castle && d.main ? t.gate : t.doorTop, 0);
                    if (row <= 1) continue;
                }
                const bool window = side > 1 && (x == x0 + 1 || x == x1 - 1);
                lot.set(x, y, tileOf(d.kind, t, row, top, x == x0 || x == x1, window), 1);
            }
    }
}
