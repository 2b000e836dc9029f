#ifndef MONDE_POPULATION_H
#define MONDE_POPULATION_H

#include "PopulationKit.h"
#include "Table.h"

#include <vector>

// caldrith's rows of who lives in each zone (the engine reads them).

// The hero's values a condition reads.
enum Source {
    AUCUNE, // an unused slot
    AVANCE = population::kAvance,
    COEUR_,
    CRISTAL,
    MEDAILLON,
    OBJET_,
    BOUTEILLE,
    EPEE,        // the sword's level
    NB_CRISTAUX, // crystals held
    MAGIE_MAX,
};

// The rows of the outdoors, home, caves and houses, and of the dungeons.
Table<Ligne> lignesDehors();
Table<Ligne> lignesDonjons();

// The crowd stands on floor 0 indoors and on the grass outdoors.
constexpr int kSolHerbe = 2;

// A place of its own: the generator keeps its floor free.
struct PlaceFixe {
    int zone;
    Acteur acteur;
    int kind, x, y;
};
std::vector<PlaceFixe> placesFixes();

#endif
