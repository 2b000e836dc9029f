#ifndef MONDE_TABLES_H
#define MONDE_TABLES_H

#include "Lieux.h"
#include "MondeDessin.h"
#include "Table.h"

#include <vector>

// The world's tables: rooms and their tunes, floors, backgrounds and weather,
// tile animations, the maze of zone 26 and the ways out of the villages.

// Cell (i, j) of the zone is one that a room change puts back.
bool celluleRemise(int zone, int i, int j);

// Zones that are one room wherever the hero stands (their row of salles()).
const Salle* salleFixe(int zone);

// Entering the room that holds one of these screens ends a special tune.
struct EcranMusique {
    int zone, colonne, ligne;
};
Table<EcranMusique> ecransMusique();

// A dungeon's floor by its room's left edge: the first band whose bound the
// edge lies below. Zones 25 and 28 count their floors by blocks of rooms.
constexpr int kSansBorne = 1 << 30;

// The outdoors' grass: the crowd stands on it as on the floor 0.
constexpr int kSolHerbe = 4900;
struct EtageBandes {
    int zone;
    int bornes[4]; // exclusive, rising; kSansBorne ends the list
    int etages[4];
};
Table<EtageBandes> etagesBandes();
struct EtageBlocs {
    int zone;
    int largeurBloc, hauteurBloc; // floor 2 - x1 / largeur - 2 (y1 / hauteur)
};
Table<EtageBlocs> etagesBlocs();
// The floor of the room whose top-left corner is (x1, y1); 0 outside the dungeons.
int etageSalle(int zone, int x1, int y1);

// Full-screen backgrounds under the ground: where, and which.
enum Fond { F_CIEL, F_ORAGE };
constexpr int kPartoutSalle = -1;
struct FondDeZone {
    int zone;
    int gaucheMin;    // the room's left edge at least this
    int gauche, haut; // or this exact room; kPartoutSalle: any
    Fond fond;
};
Table<FondDeZone> fondsDeZones();
// The sky background shows fond.png once the hero holds item 14 at this state.
constexpr int kObjetCiel = 14, kEtatCielClair = 2;

// Rain falls in these zones at this progress while the curse is off.
struct ZonePluie {
    int zone, avancement;
};
Table<ZonePluie> zonesPluie();

// The tile animations (RegleAnim: MondeDessin.h).
Table<RegleAnim> animationsSol();
Table<RegleAnim> animationsAir();

// The maze of zone 26: the room boundaries that lead back to the start.
constexpr int kZoneLabyrinthe = 26;
constexpr int kLabyrintheGauche = 2240, kLabyrintheDroite = 4479; // rooms' x1 in this range
enum Axe {
    A_LIGNES,  // between the row whose y1 is `avant` and the row below it
    A_COLONNES // between the column whose x1 is `avant` and the one to its right
};
constexpr int kSansSeuil = -(1 << 30);
struct FrontiereLabyrinthe {
    Axe axe;
    int avant;
    // Leads back when: toujours; or the left room's other edge (x1 across rows,
    // y1 across columns) is one of `valeurs` (none of them when `sauf`), is
    // below `sous` or above `dessus`.
    bool toujours;
    int valeurs[3];
    int nbValeurs;
    bool sauf;
    int sous, dessus;
};
Table<FrontiereLabyrinthe> frontieresLabyrinthe();

// Where a hero turned away from a village lands: a fixed place, or the
// landing of the way out of zone `porteDe` into the zone.
struct SortieDeVillage {
    int premiere, derniere;
    int zone, x, y;
    int porteDe; // 0: (x, y)
};
Table<SortieDeVillage> sortiesDeVillages();

// The colour blocks of every zone as a fresh map shows them: both colours
// lowered, so that the first colour switch raises set A.
struct BlocDeZone {
    int zone, c, r, tuile;
};
std::vector<BlocDeZone> blocsCouleurInitiaux();

#endif
