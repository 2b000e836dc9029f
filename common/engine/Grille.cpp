/*
 * Keeps map layers as column-by-column arrays that grow on demand, and fills four of them from a
 * stream of numbers. Writes beyond the held part go through grow, which lays the values out again;
 * lit reserves the full size first, so its cell loop causes no further growth.
 */
#include "Grille.h"

#include <algorithm>

void Grille::set(int i, int j, int value) {
    if (i < 0 || i >= cap || j < 0 || j >= cap) return;
    if (i >= w || j >= h) {
        if (value == 0) return; // reads so already
        // Grown by half at least, so a run of writes outward copies little.
        grow(i < w ? w : std::min(cap, std::max(i + 1, w + w / 2)),
             j < h ? h : std::min(cap, std::max(j + 1, h + h / 2)));
    }
    v[static_cast<size_t>(i) * h + j] = value;
}

void Grille::reserve(int nw, int nh) {
    grow(std::max(w, std::min(cap, nw)), std::max(h, std::min(cap, nh)));
}

// The index i * h + j depends on h, so a new height moves the columns: each is copied to its new
// start and added places stay 0. Neither size may shrink, or the copy could overrun n.
void Grille::grow(int nw, int nh) {
    if (nw == w && nh == h) return;
    std::vector<int> n(static_cast<size_t>(nw) * nh, 0);
    for (int i = 0; i < w; i++)
        std::copy(v.begin() + static_cast<size_t>(i) * h, v.begin() + static_cast<size_t>(i + 1) * h,
                  n.begin() + static_cast<size_t>(i) * nh);
    v.swap(n);
    w = nw;
    h = nh;
}

void Grille::clear() {
    std::vector<int>().swap(v);
    w = h = 0;
}

void Couches::clear() {
    motif.clear();
    mur.clear();
    air.clear();
    contenu.clear();
}

void Couches::lit(std::istream& in, int& largeur, int& hauteur) {
    const int pixels = CELLS * 16;
    int v = 0;
    if (!(in >> v)) return;
    largeur = std::max(0, std::min(v, pixels));
    if (!(in >> v)) return;
    hauteur = std::max(0, std::min(v, pixels));
    const int nx = largeur / 16, ny = hauteur / 16;
    motif.reserve(nx, ny);
    mur.reserve(2 * nx, 2 * ny);
    air.reserve(nx, ny);
    contenu.reserve(nx, ny);
    for (int i = 0; i < nx; i++)
        for (int j = 0; j < ny; j++) {
            if (!(in >> v)) return;
            motif.set(i, j, v);
            // Four walk codes follow each ground tile: top left, top right, bottom left, bottom
            // right.
            for (int q = 0; q < 4; q++) {
                if (!(in >> v)) return;
                mur.set(2 * i + q % 2, 2 * j + q / 2, v);
            }
        }
    // Upper tiles, then content: a count, then that many x, y, value triples.
    for (int couche = 0; couche < 2; couche++) {
        int n = 0;
        if (!(in >> n)) return;
        Grille& dst = couche == 0 ? air : contenu;
        for (int k = 0; k < n; k++) {
            int i, j;
            if (!(in >> i >> j >> v)) return;
            dst.set(i, j, v);
        }
    }
}
