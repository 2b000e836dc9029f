#ifndef CARTETABLES_H
#define CARTETABLES_H

#include "Table.h"

// Where an outdoor zone lies on the world map: the hero at world pixel (X, Y)
// stands at ((X / 16) * a / b + x0, (Y / 16) * c / e + y0).
struct LieuCarte {
    int a, b, x0;
    int c, e, y0;
};

// A dungeon room that shows the world map, and where the hero stands on it.
struct SalleMonde {
    int zone, gauche, haut;
    int x, y;
};

// A teleport destination: its number, and the mark drawn instead when chosen.
struct TeleportCarte {
    const char* numero;
    int nx, ny;
    int mx, my;
};

struct DonjonCarte {
    int zone;
    const char* nom;
    int numero;    // of its plans' files: "d<numero>e<floor>.png"
    int bas, haut; // floor range
    int etageBoss; // the floor the boss mark beside the floor column marks...
    int coeur;     // ...while this heart is not taken (-1: always)
};

// A floor plan on the screen in 16-pixel cells (ox, oy), and the offset of its
// cells in the dungeon's grid of visited rooms (gx, gy).
struct PlanCarte {
    int zone, etage;
    int ox, oy;
    int gx, gy;
};

// The compass marks on "boussole.png".
enum FormeMarque { FORME_POINT, FORME_BOSS, FORME_MINI_BOSS };

// A compass mark, shown while the program's condition cond (with a and b)
// says the thing is still there (Carte::encoreLa).
struct MarqueCarte {
    int zone, etage;
    FormeMarque forme;
    int x, y;
    int cond, a, b;
};

struct TablesCarte {
    int premierDonjon; // the zone of the hero's dungeon records 0
    int dernierDehors; // outdoor zones 1 to this one, a row of lieux each in turn
    Table<LieuCarte> lieux;
    Table<SalleMonde> sallesMonde;
    Table<TeleportCarte> teleports;
    Table<DonjonCarte> donjons;
    Table<PlanCarte> plans;
    Table<MarqueCarte> marques;
};
const TablesCarte& tablesCarte();

#endif
