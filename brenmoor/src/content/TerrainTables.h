#ifndef TERRAIN_TABLES_H
#define TERRAIN_TABLES_H

#include "Personnage.h"
#include "Table.h"

// The tiles the terrain queries test and the cells they write.

// A liftable tile: the strength it needs, what it leaves and what is carried.
struct Soulevable {
    int tuile;
    int force;
    int laisse;
    int porte;
};
// Null for a tile that cannot be lifted.
const Soulevable* soulevable(int tuile);
// What any other lifted tile leaves: the tile plus this.
constexpr int kLaisseAutre = 9;

// Signs: readable ground tiles.
bool isPanneau(int tuile);

// The probes in front of the hero, by facing.
struct Sonde {
    int dx, dy;
};
Sonde sondeLire(Direction d);
Sonde sondeSoulever(Direction d);

// A house door half: the cells (dx = 0 and 1 from the left half) it writes.
struct PorteMaison {
    int tuile;
    int gauche;             // column of the left half from the probed cell: 0 or -1
    int ouverte1, ouverte2; // the left and right halves' new tiles
};
Table<PorteMaison> portesMaison();

// Ground the ice rod freezes, inclusive ranges.
struct Gelable {
    int premier, dernier;
    int gele;
    bool loinDesBords; // only well inside the room (see kMargeGel...)
    int quartSolide;   // -1 none, 0 top-left, 1 top-right
};
constexpr int kMargeGelHautGauche = 31, kMargeGelBasDroite = 20;
Table<Gelable> gelables();

// Pegs the rod flattens.
struct Piquet {
    int tuile, aplati;
};
Table<Piquet> piquets();

// A lifted object in a dungeon reveals what its content value names.
struct Revele {
    int contenu, tuile;
};
Table<Revele> reveles();

// Zone 5's lifting puzzle: a lift at the cell moves the counter from avant
// (-1: any) to apres.
struct EtapeLevee {
    int cx, cy, avant, apres;
};
Table<EtapeLevee> etapesLevee();
constexpr int kZoneLevee = 5;
constexpr int kLeveeFinCx = 109, kLeveeFinCy = 22, kLeveeFin = 8;
constexpr int kTuileTrouLevee = 194;

// Harmful ground and barriers.
constexpr int kBarriereMin = 2001, kBarriereMax = 2004;
bool isSolDangereux(int tuile);

// The chest game's nine chests and their cells.
constexpr int kCoffreFerme = 303, kCoffreOuvert = 304;
// Each chest's x and y among these, in pixels.
constexpr int kCoffresJeu[] = {96, 128, 160};

// Torches.
constexpr int kTorcheEteinte = 1000, kTorcheAllumee = 1001;

// The teleporter pad and the star switches.
constexpr int kTeleporteur = 3417;
constexpr int kEtoileLevee = 2951, kEtoileBaissee = 2950;

// Breakable barriers: the upper tile and the column of the barrier's first cell.
struct BarriereCassable {
    int tuile, colonne;
};
Table<BarriereCassable> barrieresCassables();

// Where a village refuses the hero: in demon form, or in his own.
struct RefusVillage {
    int zone;
    bool refuseDemon;
};
Table<RefusVillage> refusVillages();
constexpr int kTexteRefusVillage = 129;

// The star switches' cells (pixels) and the cell rectangles they make holes
// of (vide) or fill (rempli), for the room of zone 23 at left 3840; the other
// rooms of zone 23 do the reverse.
struct PointCarte {
    int x, y;
};
struct RectCellules {
    int cx, cy, w, h;
};
constexpr int kZoneEtoiles = 23, kSalleEtoiles = 3840;
Table<PointCarte> etoilesLevees();   // become raised in that room
Table<PointCarte> etoilesBaissees(); // become pressed in that room
Table<RectCellules> etoilesVides();
Table<RectCellules> etoilesRemplies();
constexpr int kZoneEtoile25 = 25;
constexpr PointCarte kEtoile25 = {496, 1584};
constexpr RectCellules kVide25 = {31, 108, 3, 3};

#endif
