#ifndef DATAGEN_BUILDINGS_H
#define DATAGEN_BUILDINGS_H

#include <functional>
#include <vector>

// What stands round a door that leads inside.
enum class Building {
    House,  // timber walls, windows and a tiled roof
    Castle, // stone walls, battlements and towers; its gate under a great arch
    Cave,   // a cliff face
};

// A door on an outdoor map: its cells (cx .. cx + width - 1, cy). A castle's
// main door stands under the great arch, its other doors are plain. Where the
// hero takes the door standing partly beside it, the opening reaches over the
// cells he stands on: open cells from cx, when more than the door's width.
struct Doorway {
    int cx, cy, width;
    Building kind;
    bool main = true;
    int open = 0;
};

// The ground tiles buildings are laid from.
struct BuildingTiles {
    int wall = 0, window = 0, doorTop = 0, roof = 0, ridge = 0;
    int stone = 0, battlement = 0, tower = 0, gate = 0;
    int cliff = 0, cliffTop = 0;
};

// Where buildings may be laid: the map's size, the cells that must stay as
// they are (places, landings, actors, edges) and how a cell is written.
struct Lot {
    int cols, rows;
    std::function<bool(int, int)> reserved;
    std::function<void(int, int, int tile, int walk)> set;
};

// Lays a solid building round each door: the door stays the bottom middle of
// its front, the cells in front of it are left alone, and a building grows
// only as high as it can without covering a reserved cell. The cell above a
// door is its dark upper half and stays walkable, as the hero's head reaches
// into it when he takes the door. Where a reserved cell stands right beside
// the door, the front rises on the other side only, the door at its corner.
void layBuildings(const std::vector<Doorway>& doors, const Lot& lot, const BuildingTiles& t);

#endif
