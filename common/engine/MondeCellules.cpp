/*
 * Reads and writes the current map's layers: ground tile, upper tile, wall code and content. The
 * value queries and setValeur take pixel positions, while the single-layer setters take grid
 * indices directly. Walls lie on a grid twice as fine as the other layers, 8 pixels against 16.
 * Outside the grid, reads give 0 and writes do nothing.
 */
#include "Monde.h"

#include "Programme.h"

// The cells of the zone's map: queries and setters, the same in every program
// but for its grid constants.

int Monde::motifValue(int x, int y) {
    int i = x / 16, j = y / 16;
    return Couches::dansCellules(i, j) ? cur->motif.get(i, j) : 0;
}

int Monde::motifAirValue(int x, int y) {
    int i = x / 16, j = y / 16;
    return Couches::dansCellules(i, j) ? cur->air.get(i, j) : 0;
}

// Pixel (40, 24) is wall quarter (5, 3), but cell (2, 1) in the other layers.
int Monde::murValue(int x, int y) {
    int i = x / 8, j = y / 8;
    return Couches::dansQuarts(i, j) ? cur->mur.get(i, j) : 0;
}

int Monde::contenuValue(int x, int y) {
    int i = x / 16, j = y / 16;
    return Couches::dansCellules(i, j) ? cur->contenu.get(i, j) : 0;
}

int Monde::regionValue(int i) {
    return (i >= 0 && i < 4) ? region[i] : 0;
}

void Monde::setRegion(int left, int top, int right, int bottom) {
    region[0] = left;
    region[1] = top;
    region[2] = right;
    region[3] = bottom;
}

void Monde::setValeur(int x, int y, int tile, int code) {
    int i = x / 16, j = y / 16;
    if (!Couches::dansCellules(i, j)) return;
    cur->motif.set(i, j, tile);
    // With kMur999 set, code 999 changes the tile and keeps the walls already there.
    if (kMur999 && code == 999) return;
    // One cell covers four wall quarters: cell (3, 5) fills columns 6 and 7 of rows 10 and 11.
    cur->mur.set(2 * i, 2 * j, code);
    cur->mur.set(2 * i + 1, 2 * j, code);
    cur->mur.set(2 * i, 2 * j + 1, code);
    cur->mur.set(2 * i + 1, 2 * j + 1, code);
}

void Monde::setValeur(int x, int y, int tile, int upper, int code, int content) {
    setValeur(x, y, tile, code);
    int i = x / 16, j = y / 16;
    if (!Couches::dansCellules(i, j)) return;
    // A negative upper keeps the present upper tile; a negative content is kept out only when
    // kContenuSiPositif is set.
    if (upper >= 0) cur->air.set(i, j, upper);
    if (content >= 0 || !kContenuSiPositif) cur->contenu.set(i, j, content);
}

// Changes the ground tile alone; the cell's walls stay as they were, unlike with setValeur.
void Monde::setMap(int i, int j, int v) {
    if (Couches::dansCellules(i, j)) cur->motif.set(i, j, v);
}

void Monde::setAir(int i, int j, int v) {
    if (Couches::dansCellules(i, j)) cur->air.set(i, j, v);
}

// Here i and j count wall quarters, not cells.
void Monde::setMurs(int i, int j, int v) {
    if (Couches::dansQuarts(i, j)) cur->mur.set(i, j, v);
}

void Monde::setContenu(int i, int j, int v) {
    if (Couches::dansCellules(i, j)) cur->contenu.set(i, j, v);
}

void Monde::litCarte(std::istream& in, Layers& l, int& largeur, int& hauteur) {
    l.lit(in, largeur, hauteur);
}
