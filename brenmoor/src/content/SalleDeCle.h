#ifndef BRENMOOR_SALLEDECLE_H
#define BRENMOOR_SALLEDECLE_H

// The room whose small-key chest sets flag `drapeau` of the zone's row when
// its key is taken (left and top edges, -1 for any) and the part of it the
// hero must stand in (x from xMin up to xFin, the same for y); false when no
// room of the zone sets that flag.
struct SalleDeCle {
    int gauche, haut;
    int xMin, xFin, yMin, yFin;
};
bool salleDeCle(int zone, int drapeau, SalleDeCle& s);

#endif
