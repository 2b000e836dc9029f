#ifndef MONDE_CORRECTIONS_H
#define MONDE_CORRECTIONS_H

#include "JeuEvents.h"

#include <cstdint>
#include <vector>

class Joueur;

// What the hero's progress rewrites on a zone's freshly read map: chests
// already opened show opened, and every door, wall or switch an event opened
// is written open again. The generator reads the same rows to put each chest,
// switch and door where the corrections look for it.

// When a chest counts as opened.
enum Quand {
    Q_JAMAIS, // no such chest
    Q_CLE,    // key entry quoi of the dungeon
    Q_DRAPEAU,
    Q_OBJET,
    Q_OBJET_NIVEAU,
    Q_EPEE,
    Q_BOUCLIER_PLUS,
    Q_BOUTEILLE,
};
constexpr int kContenuTunique = -1; // 166 while the tunic is at level 1, else 167

struct Coffre {
    int x, y; // pixels
    Quand quand;
    int quoi, niveau;
    int contenu;
    int air;        // the upper layer written with it, -1 unchanged
    bool seulFerme; // once opened the map is left as read
};

// The chests of a zone, in the order they are corrected.
std::vector<Coffre> coffresDe(int zone);

// A dungeon's corrected flags by the kind of passage they open, and the marks
// of its switches.
struct CorrectionDonjon {
    int zone;
    uint64_t parSorte[5];                // kinds 0, 1, 3, 4 and 8
    uint64_t marquesSol, marquesCachees; // ground 1005 at the switch; content 51
};
const CorrectionDonjon* correctionDonjon(int zone);
// The kind of passage a dungeon flag opens, -1 none.
int sorteDuDrapeau(const CorrectionDonjon& c, int n);

// Where flag (zone - 15, n) opens: up to two passages and a laid cell.
struct Ouverture {
    Ouvre p[2];
    int poseX, poseY, pose;
};
Ouverture ouvertureDuDrapeau(int zone, int n);
// The anchor of the door or wall behind a flag row: on the top wall (kinds 0
// and 4) or the left wall (1 and 3) of the room its condition names, or
// inside it (8).
Ouvre ancre(const DrapeauOuverture& d);

// An outdoor wall opened by its flag (row 14).
struct MurDehors {
    int zone, drapeau;
    Ouvre p;
};
Table<MurDehors> mursDehors();

// The small keys lying on zone 20's floor until their flags are set.
struct CleAuSol {
    int x, y, drapeau;
};
Table<CleAuSol> clesAuSol();

// The tiles of a dungeon's locked doors and cracked walls at the cells from
// which the program opens each one at its row's anchor.
struct Cellule {
    int i, j, tuile;
};
std::vector<Cellule> cellulesVerrouillees(int zone);

// A shut door of a dungeon, in a wall between two rooms: the passage (kind 0
// or 1) that opens it and what opens it. The maps hold it solid across the
// whole doorway until then; only the outer quarter row (kind 0) or column
// (kind 1) on each side stays free, so the hero's step reaches its lock tile.
enum Ouvreur {
    O_CLE,          // a small key of the dungeon
    O_CLE_BOSS,     // its boss key
    O_INTERRUPTEUR, // the floor switch at cell (x, y)
    O_SALLE,        // an event of the room that holds pixel (x, y)
};
struct PorteFermee {
    Ouvre p;
    Ouvreur par;
    int x, y;
};
std::vector<PorteFermee> portesFermees(int zone);
// The cells a passage of kind 0 or 1 covers: columns i0..i1, rows j0..j1.
struct Bloc {
    int i0, j0, i1, j1;
};
Bloc blocDe(const Ouvre& p);
// Whether the door keeps the quarter (qx, qy) of its block solid.
bool quartFerme(const Ouvre& p, int qx, int qy);

// The passages the corrections open for the hero's flags, in their order.
std::vector<Ouvre> ouverturesCorrigees(int zone, const Joueur& j);

#endif
