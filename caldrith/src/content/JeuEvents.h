#ifndef JEU_EVENTS_H
#define JEU_EVENTS_H

#include "FermeturePorte.h"
#include "Table.h"

#include <climits>

// The room events of the dungeons and of cave 23: the doors that shut behind
// the hero and what opens them again. The game and the data set generator
// both read these rows, so a map holds its doors and torches where the rules
// look for them.

// Ground tiles of the torches.
constexpr int kTorcheAllumee = 1181, kTorcheEteinte = 1455;
constexpr int kSonPorte = 20;

// Monde::passage(i, j, kind) in 16-pixel cells; kind -1: none.
struct Ouverture {
    int i, j, kind;
};

// What must hold besides the room and the tile.
enum GardeSalle {
    G_TOUJOURS,
    G_CRISTAL,      // crystal valeur held
    G_SANS_CRISTAL, // crystal valeur not held
    G_NETTOYEE,     // no enemy left in the room
    G_AU_PLUS_UN,   // at most one enemy left
    G_PEUPLEE,      // at least one enemy left
    G_EPEE,         // sword level valeur
    G_CLE_BOSS,     // the castle's boss key
    G_CLE,          // at least one of the castle's small keys
    G_ALLUMEES,     // every torch of the row lit
    G_ETEINTES,     // every torch of the row put out
};

enum EffetSalle {
    E_OUVRE,      // sound 20, then the passages
    E_OUVRE_MUET, // the passages alone
    E_ENFERME,    // the boss room's shut-in: door tile ferme, tune special
    E_RALLUME,    // the passages alone, then the row's torches lit
    E_FERME,      // sound 20, the hero pushed back, door shape ferme shut
};

struct PointSol {
    int x, y;
};

// Any room: gaucheMin kPartout. Any top: haut kPartout.
constexpr int kPartout = INT_MIN;

// One row of a zone's list, tested in order: in a room whose left lies in
// gaucheMin..gaucheMax and whose top is haut, when the garde holds and the
// ground at (x, y) is (egal) or is not (!egal) tuile, the effect; arret ends
// the list there.
struct EvenementSalle {
    int zone;
    int gaucheMin, gaucheMax, haut;
    GardeSalle garde;
    int valeur;
    int nbTorches;
    PointSol torches[4];
    int x, y, tuile;
    bool egal;
    EffetSalle effet;
    Ouverture p1, p2;
    int ferme, special;
    bool arret;
};
Table<EvenementSalle> evenementsSalles();

// The doors E_FERME shuts, by index, and the raw step that puts the hero
// back out of the doorway first.
struct PorteFermante {
    FermeturePorte forme;
    int reculX, reculY;
};
Table<PorteFermante> portesFermantes();

#endif
