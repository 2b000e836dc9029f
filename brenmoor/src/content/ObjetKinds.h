#ifndef OBJETKINDS_H
#define OBJETKINDS_H

#include "ObjetGenres.h"
#include "Table.h"

const int kNbGenresObjet = 16;

// Zones that hold a crystal, and its index.
struct CristalZone {
    int zone, cristal;
};
Table<CristalZone> cristauxParZone();

// The chest flag a small key sets, by zone and the room's top-left corner.
const int kToutesSalles = -1;
struct CleSalle {
    int zone, salleX, salleY; // kToutesSalles: any room of the zone
    int groupe, drapeau;
};
Table<CleSalle> clesParSalle();

#endif
