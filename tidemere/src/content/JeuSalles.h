#ifndef JEU_SALLES_H
#define JEU_SALLES_H

#include <utility>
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

// What makes a room rule act, in the order of its own conditions.
enum class Besoin {
    Toujours,
    Nettoye,    // no living enemy in the room
    DrapeauNul, // coffre(d, valeur) = 0
    DrapeauUn,  // coffre(d, valeur) = 1
    Medaillon,
    Objet,
    ObjetNon,
    Coeur, // heart vessel valeur taken
    EnnemiBattu,
    EnnemiJamais,
    AvancePlus, // progress above valeur
    Cristal,
    CristalNon,
    EpeePlus,
    BouclierPlus,
    TuniquePlus,
};

// A cell a room rule changes: a door it shuts or opens, or a chest, switch,
// pad or floor it lays down, with what the rule waits for.
struct RegleCellule {
    int zone, gauche, haut;
    const char* quoi;
    int cx, cy;          // the cell the rule reads
    int avant, apres;    // the tile it waits for there and the one it leaves; 0 any
    int tx, ty, kind;    // the door or passage it shuts or opens, tx -1 none
    bool ferme;          // it shuts that door
    Besoin besoin;
    int valeur;
    std::vector<int> drapeaux;                // torch flags that must be set
    std::vector<std::pair<int, int>> torches; // torch cells that must show tuileTorche
    int tuileTorche;
    bool blocs;          // its blocks must stand on their marks
    int x0, x1, y0, y1;  // where the hero must stand, exclusive
};

// Those cells of every dungeon rule of zones 46 to 60, in rule order; a boss
// room gives its door's shutting, its opening and its exit.
std::vector<RegleCellule> reglesCellules();

#endif
