#ifndef JEU_PORTES_H
#define JEU_PORTES_H

#include "Table.h"

// The tiles that caldrith's openers look for: cracked walls for the bombs,
// locks for the keys, and the stones of the hammer's staircase. The data set
// generator lays them where the map corrections' rows put their passages.

// A cracked wall's tiles (one per set of pictures that has it), the passage
// their cell opens (dx, dy from the cell) and whether its walk codes are freed
// before the passage is written.
struct Fissure {
    int tuiles[3];
    int dx, dy, kind;
    bool libere;
};
Table<Fissure> fissures();

// A locked door's tiles, one per dungeon's pictures (that dungeon in zones),
// and the passage: from the probe's cell, or from the hero's step
// ((x + 17) / 16, (y + 18) / 16) where the door is met from the left or from
// above. The lock's cell lies (ci, cj) from the passage's anchor.
enum class Famille { Boss, Cle };
struct Verrou {
    Famille famille;
    int tuiles[9];
    int zones[9];
    int di;
    bool iDuPas;
    int dj;
    bool jDuPas;
    int kind;
    int ci, cj;
};
Table<Verrou> verrous();

// The hammer's stones, left to right along the staircase's bottom row.
constexpr int kPierreMarches = 960, kNbPierres = 3, kMarchesDessus = 2;

#endif
