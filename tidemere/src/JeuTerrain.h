#ifndef JEUTERRAIN_H
#define JEUTERRAIN_H

#include "Personnage.h"

// The game's tables of the hero's dealings with the map: what can be lifted
// and what it leaves, the signs, the points in front of the hero, and the
// boat and mine cart stations.

// Lowest lift level that raises the ground tile, or -1 when nothing does.
int niveauSoulevable(int tile);

// The carried kind of a liftable tile and the tile it leaves (-1: the tile
// stays). False for a tile that cannot be lifted.
bool objetSouleve(int tile, int& porte, int& laisse);

// Ground tiles that read as signs.
bool isPanneau(int tile);

// The point in front of a hero at (0, 0) facing d, for lifting or for reading.
void pointSoulever(Direction d, int& dx, int& dy);
void pointLire(Direction d, int& dx, int& dy);

// Boat station of a cell column (0 where there is none).
int stationBarque(int colonne);

// Boarding the cart at a rail column: the station it needs and where the hero
// is put. False for a column without a station.
bool departWagon(int colonne, int& station, int& x, int& y);
// Leaving it at a station: the hero's place and facing. False outside 0 to 2.
bool arriveeWagon(int station, int& x, int& y, Direction& d);

// Zone 27's lifting puzzle: the counter after lifting at cell (i, j) with the
// counter at u; -1 when that lift leaves it as it is.
int etapePuzzle27(int i, int j, int u);
const int PUZZLE27_I = 51, PUZZLE27_J = 49, PUZZLE27_FIN = 5; // the last lift opens a pit

// In a dungeon, the floor switch a content value hides under a liftable
// (0: none).
int interrupteurCache(int contenu);

// Zone 57's chest room in the story's late steps: the text of a tile (0: none).
int texteSalle57(int tile);

#endif
