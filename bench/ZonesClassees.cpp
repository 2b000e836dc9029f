// The part of BenchProgram.cpp that brenmoor and caldrith share: their zones
// have a class, and a zone change keeps the facing the place gives.
#include "BenchProgram.h"

#include "Jeu.h"
#include "JeuTables.h"

bool isDehors(int zone) {
    return classeDeZone(zone) == Z_DEHORS;
}

void entre(Jeu& jeu, const Lieu& l) {
    jeu.setNewZone(l.zone);
    jeu.setNewX(l.x);
    jeu.setNewY(l.y);
    jeu.finZone();
}
