#ifndef GRILLE_H
#define GRILLE_H

#include "Programme.h"

#include <istream>
#include <vector>

// One map layer, indexed [x][y], of up to `capacity` places a side. Only the
// part up to the farthest place written is held: the rest reads as empty.
class Grille {
  public:
    explicit Grille(int capacity) : cap(capacity), w(0), h(0) {}
    int get(int i, int j) const {
        return i >= 0 && i < w && j >= 0 && j < h ? v[static_cast<size_t>(i) * h + j] : 0;
    }
    // Outside the capacity the value is dropped.
    void set(int i, int j, int value);
    // Holds at least w by h places (within the capacity).
    void reserve(int w, int h);
    // All empty, nothing held.
    void clear();

  private:
    void grow(int nw, int nh);
    int cap, w, h;
    std::vector<int> v;
};

// A map's four layers: ground tiles, upper tiles and content values by 16 by 16
// cell, walk codes by 8 by 8 quarter, on the program's grid.
struct Couches {
    static const int CELLS = kCellules;
    static const int QUARTERS = 2 * kCellules;
    static bool dansCellules(int i, int j) { return i >= 0 && i < CELLS && j >= 0 && j < CELLS; }
    static bool dansQuarts(int i, int j) {
        return i >= 0 && i < QUARTERS && j >= 0 && j < QUARTERS;
    }

    Grille motif{CELLS};
    Grille mur{QUARTERS};
    Grille air{CELLS};
    Grille contenu{CELLS};
    void clear();

    // Reads a map file's numbers into cleared layers: sizes clamped to the
    // grid, entries outside it skipped, stops at the first bad number (what
    // was read stands).
    void lit(std::istream& in, int& largeur, int& hauteur);
};

#endif
