#ifndef JEU_TABLES_H
#define JEU_TABLES_H

#include "Table.h"

// The game object's tables: zone classes, village areas, arrival facings,
// warps and the tunes that change with the story.

enum ClasseZone { Z_DEHORS, Z_DONJON, Z_GROTTE, Z_MAISON };

struct ClasseDeZones {
    int premiere, derniere;
    ClasseZone classe;
};
Table<ClasseDeZones> classesDeZones();
// The class of a zone, or -1 for the zones of none.
int classeDeZone(int zone);

// A village area of an outdoor zone, right and bottom exclusive.
struct RectVillage {
    int zone;
    int gauche, haut, droite, bas;
};
Table<RectVillage> rectsVillages();
// The zones that are all village wherever the hero stands.
constexpr int kPremiereMaison = 46, kDerniereMaison = 70;

// Arrivals on which the hero turns to face down; kPartout matches any x or y.
constexpr int kPartout = -1;
struct ArriveeFaceBas {
    int zone, x, y;
};
Table<ArriveeFaceBas> arriveesFaceBas();
// The arrival on which the hero turns to face up, whatever the zone kind.
struct ArriveeFaceHaut {
    int zone, x, y;
};
constexpr ArriveeFaceHaut kArriveeFaceHaut = {28, 2392, 1808};

// The warp map's destinations, by number.
struct Teleport {
    int zone, x, y;
};
Table<Teleport> teleports();

// A zone's tune once the story has passed a point.
struct MusiqueSuivante {
    int zone;
    int avancementAuDela; // progress above this
    int musique;
};
Table<MusiqueSuivante> musiquesSuivantes();

// The texts the zone change opens.
constexpr int kBanniereDonjon = 186; // + zone: the dungeon's name
constexpr int kTexteRetourMechant = 192;
constexpr int kAvancementRetourMechant = 66; // up to this progress
constexpr int kObjetRetourMechant = 14, kEtatRetourMechant = 2;
constexpr int kTexteRejoindre = 171, kAvancementRejoindre = 63;
constexpr int kTexteAsile = 338, kZoneAsile = 53;

// The hero's animation type that a zone change or scroll ends (and the one it
// becomes), and the types the wipe's black moment keeps.
constexpr int kAnimInterrompue = 19, kAnimApresInterruption = 1;

#endif
