#ifndef MONDE_TABLES_H
#define MONDE_TABLES_H

#include "MondeDessin.h"
#include "Table.h"

// The world's tables: tile animations, floors and the liftable objects that
// entering a room puts back.

Table<RegleAnim> animationsSol();
Table<RegleAnim> animationsAir();

// A dungeon's or cave's floor by its room's left and top edges: the first row
// of the zone whose ranges (inclusive) hold them; 0 when none does.
struct EtageSalle {
    int zone;
    int gaucheMin, gaucheMax, hautMin, hautMax;
    int etage;
};
Table<EtageSalle> etagesSalles();
int etageDe(int zone, int gauche, int haut);

// Liftable objects put back on room entry: tile tuile (walk code 1) at every
// (x, y) of xs by ys, world pixels.
struct Remise {
    int zone, tuile;
    int nx, xs[6];
    int ny, ys[3];
};
Table<Remise> remises();

#endif
