#ifndef FERMETURE_PORTE_H
#define FERMETURE_PORTE_H

// A door that shuts across a doorway: rows of ground tiles drawn over it
// (walk codes 0, content 0; a row either keeps the upper layer or clears it),
// then a block of 8-pixel walk codes that makes it solid. brenmoor and
// caldrith shut their boss rooms and a few other doors this way.
struct FermeturePorte {
    int x, y;             // top-left cell, world pixels
    int colonnes, lignes; // in 16-pixel cells, at most 2 by 4
    int tuiles[4][2];
    bool garde[4];          // the row keeps its upper tile
    int qx, qy;             // top-left walk quarter of the codes
    int qColonnes, qLignes; // at most 4 by 6
    int murs[6][4];
};

// The 32 by 32 door of a boss room, first tile t: its top 8-pixel row stays
// walkable.
inline FermeturePorte porteCarree(int x, int y, int t) {
    FermeturePorte f{};
    f.x = x;
    f.y = y;
    f.colonnes = f.lignes = 2;
    f.tuiles[0][0] = t;
    f.tuiles[0][1] = t + 1;
    f.tuiles[1][0] = t + 2;
    f.tuiles[1][1] = t + 3;
    f.garde[0] = true;
    f.qx = x / 8;
    f.qy = y / 8 + 1;
    f.qColonnes = 4;
    f.qLignes = 3;
    const int codes[3] = {1, 4, 2};
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 4; c++)
            f.murs[r][c] = codes[r];
    return f;
}

template <class M> void fermePorte(M* m, const FermeturePorte& f) {
    for (int r = 0; r < f.lignes && r < 4; r++)
        for (int c = 0; c < f.colonnes && c < 2; c++)
            m->setValeur(f.x + 16 * c, f.y + 16 * r, f.tuiles[r][c], f.garde[r] ? -1 : 0, 0, 0);
    for (int r = 0; r < f.qLignes && r < 6; r++)
        for (int c = 0; c < f.qColonnes && c < 4; c++)
            m->setMurs(f.qx + c, f.qy + r, f.murs[r][c]);
}

#endif
