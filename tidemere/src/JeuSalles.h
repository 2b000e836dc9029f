#ifndef JEU_SALLES_H
#define JEU_SALLES_H

#include <vector>

// A room whose rule waits for it to be cleared: cell (cx, cy) shows tile
// avant until the room holds no living enemy (0: any tile), then tile apres
// (0: any other tile than avant).
struct SalleANettoyer {
    int zone, gauche, haut;
    int cx, cy, avant, apres;
};

// Every such room of the room rules, in rule order; a room with two such
// rules is listed twice.
std::vector<SalleANettoyer> sallesANettoyer();

// A cell a room rule reads or writes besides its doors: where its chest or
// switch appears, one of its torches, or a cell it writes.
struct CelluleRegle {
    int zone, gauche, haut;
    int cx, cy; // -1 when the places table has no row for it
    const char* quoi;
};

// Those cells of every dungeon rule, in rule order.
std::vector<CelluleRegle> cellulesDesRegles();

#endif
