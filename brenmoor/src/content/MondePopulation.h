#ifndef MONDE_POPULATION_H
#define MONDE_POPULATION_H

#include "PopulationKit.h"
#include "Table.h"

#include <vector>

// brenmoor's rows of who lives in each zone (the engine reads them).

// The hero's values a condition reads.
enum Source {
    AUCUNE, // an unused slot
    AVANCE = population::kAvance,
    MALEDICTION,
    EXIL, // 1 while the villagers have left for the houses
    COEUR_,
    CRISTAL,
    OBJET_,
    BOUTEILLE,
    MELODIE,
    MAGIE_MAX,
    COFFRE, // arg: group * 64 + flag
};

// The rows of the outdoors, caves and houses, and of the dungeons.
Table<Ligne> lignesDehors();
Table<Ligne> lignesDonjons();

// The roaming enemies, in the order their zones are drawn. They roam the
// zones with an ERRANT row, at its spot; each draw picks one of zones 1 to 14.
struct Errant {
    int kind;
};
Table<Errant> errants();
constexpr int kPremiereZoneTiree = 1, kNbZonesTirees = 14;

// The cells of the houses' counters that hold a text the hero reads across
// the counter: the offer under each of a shop's wares (etal), and a bar's
// counter cell. Pixels of the cell's top-left corner.
struct CaseComptoir {
    int zone, x, y;
    bool etal;
};
std::vector<CaseComptoir> casesComptoirs();

// A place of its own: the generator keeps its floor free.
struct PlaceFixe {
    int zone;
    Acteur acteur;
    int kind, x, y;
};
std::vector<PlaceFixe> placesFixes();

#endif
