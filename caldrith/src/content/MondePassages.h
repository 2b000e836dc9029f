#ifndef MONDE_PASSAGES_H
#define MONDE_PASSAGES_H

// The open forms of caldrith's passages: blown outdoor walls and the hammer's
// staircase, and the doors and openings in the walls between dungeon rooms.
// The world writes them when something opens; the data set generator writes
// the same forms, so a map's doors are where and what the code opens.

#include <vector>

// Where a passage is written: the world's map, or a map being generated.
class EcrivainCarte {
  public:
    virtual ~EcrivainCarte() = default;
    virtual void setMap(int i, int j, int v) = 0;
    virtual void setAir(int i, int j, int v) = 0;
    virtual void setMurs(int i, int j, int v) = 0;
    // Pixels; upper -1 keeps the upper layer.
    virtual void setValeur(int x, int y, int tile, int upper, int code, int content) = 0;
};

// Writes passage kind at cell (i, j) of zone's map; nothing for a kind the
// zone does not know.
void ecritPassage(EcrivainCarte& c, int zone, int i, int j, int kind);

class Monde;
// The same into the world's map of zone (which may not be the game's zone yet
// while a scroll loads the next map).
void ecritPassage(Monde& m, int zone, int i, int j, int kind);

// The shut form of a dungeon door or opening that `ecritPassage` opens:
// cells i0..i1, j0..j1, and the quarters of that block kept solid: the lane
// one hero wide through the doorway, less its outer quarter on each side, so
// the hero's step reaches the lock (the quarters beside the lane are too
// narrow to pass).
struct BlocPassage {
    int i0, j0, i1, j1;
    int qx0, qy0, qx1, qy1;
};
BlocPassage blocFerme(int i, int j, int kind);

// What a tile of an open passage shows, for the data set's pictures of it:
// the doorway's floor with its jamb on side cote ('W', 'E', 'N', 'S', or 0
// for none), the wall's top over the doorway (its top row 'N', the rows
// under it 0), a step of the hammer's staircase, or nothing drawn.
enum class PartiePassage { Seuil, Dessus, Marche, Vide };
struct TuilePassage {
    int tuile;
    PartiePassage partie;
    char cote;
};
// Every tile that `ecritPassage` writes, in any zone.
std::vector<TuilePassage> tuilesPassages();

#endif
