#ifndef MUR_OUVERT_H
#define MUR_OUVERT_H

// What brenmoor and caldrith open the same way: the outdoor wall a bomb blows
// open, and the cracked floor that breaks into a hole wherever it is hit.

// The blown wall of kind 0 or 1 (two pictures of its lower row): 2 by 2 cells
// from (i, j), a lane one hero wide freed from 8 pixels below its top; the
// outer quarters stay as the map has them.
constexpr int kMurOuvert[2][4] = {{534, 535, 536, 537}, {534, 535, 792, 793}};
template <class Carte> void ouvreMurDehors(Carte& c, int i, int j, int kind) {
    for (int k = 0; k < 4; k++)
        c.setMap(i + k % 2, j + k / 2, kMurOuvert[kind][k]);
    for (int qi = 2 * i + 1; qi <= 2 * i + 2; qi++)
        for (int qj = 2 * j + 1; qj <= 2 * j + 3; qj++)
            c.setMurs(qi, qj, 0);
}

// The top-left cell of the cracked floor of tile v from its cell (i, j): left
// while the cell on the left is cracked too, then up.
template <class Monde> void coinDuSolFissure(Monde& m, int v, int& i, int& j) {
    while (m.motifValue(16 * (i - 1), 16 * j) == v)
        i--;
    while (m.motifValue(16 * i, 16 * (j - 1)) == v)
        j--;
}

#endif
