/*
 * Hands out free floor boxes room by room. The constructor lists the rooms, those to clear first,
 * and the place methods differ only in which rooms they try and in what order. They all search a
 * room through dansSalle, which tests cells with libre and records the box in pris, so two actors
 * never get the same cell. ecran stands apart: it gives whole rooms and reserves nothing.
 */
#include "Placeur.h"

#include "Monde.h"

// Needs of the program's Monde: getLargeur(), getHauteur(), motifValue(x, y)
// and murValue(x, y) in pixels, ground 0 and walk code 0 being free floor.

namespace {
const int CELLULE = 16, ECRAN_W = 320, ECRAN_H = 240;
}

Placeur::Placeur(Monde& m, const std::function<Salle(int, int)>& salleDe,
                 const std::set<Case>& exclues, const std::set<Case>& aNettoyer, std::set<Case> p,
                 int sol)
    : monde(m), solLibre(sol), pris(std::move(p)) {
    std::set<Case> vues;
    std::vector<Salle> autres;
    for (int r = 0; r < m.getHauteur() / ECRAN_H; r++)
        for (int c = 0; c < m.getLargeur() / ECRAN_W; c++) {
            const Salle s = salleDe(c * ECRAN_W, r * ECRAN_H);
            // A room larger than one screen is met several times here; vues keeps its first
            // meeting only.
            if (!vues.insert({s.gauche, s.haut}).second || exclues.count({s.gauche, s.haut}))
                continue;
            (aNettoyer.count({s.gauche, s.haut}) ? salles : autres).push_back(s);
        }
    // Indices below nbANettoyer are the rooms to clear, which place and placeSure rely on.
    nbANettoyer = salles.size();
    salles.insert(salles.end(), autres.begin(), autres.end());
    remplies.assign(salles.size(), 0);
    marquees.assign(salles.size(), false);
    dernier = salles.size();
}

void Placeur::prend(std::set<Case>& pris, int x, int y) {
    // A box off the grid holds more cells: x = 16 takes columns 1 and 2, x = 8 takes 0 to 2.
    for (int cx = x / CELLULE; cx <= (x + 31) / CELLULE; cx++)
        for (int cy = y / CELLULE; cy <= (y + 31) / CELLULE; cy++)
            pris.insert({cx, cy});
}

bool Placeur::placeSure(int w, int h, int& x, int& y) {
    while (servies < nbANettoyer)
        if (dansSalle(servies++, w, h, x, y)) return true;
    return false;
}

bool Placeur::place(int w, int h, int& x, int& y, bool horsANettoyer) {
    const size_t n = salles.size();
    for (size_t t = 0; t < n; t++) {
        const size_t k = (tour + t) % n;
        if (horsANettoyer && k < nbANettoyer) continue;
        if (dansSalle(k, w, h, x, y)) {
            // The next search starts after the room just used, which spreads the crowd.
            tour = (k + 1) % n;
            return true;
        }
    }
    return false;
}

void Placeur::marque() {
    // derniere starts at the largest size_t, so nothing is marked before a first place is found.
    if (derniere < marquees.size()) marquees[derniere] = true;
}

bool Placeur::placeMarquee(int w, int h, int& x, int& y) {
    const size_t n = salles.size();
    for (size_t t = 0; t < n; t++) {
        const size_t k = (tourMarque + t) % n;
        if (!marquees[k] || !dansSalle(k, w, h, x, y)) continue;
        tourMarque = (k + 1) % n;
        return true;
    }
    return false;
}

bool Placeur::placeHors(int w, int h, int& x, int& y, const std::set<Case>& evitees) {
    const size_t n = salles.size();
    auto evitee = [&](size_t k) { return evitees.count({salles[k].gauche, salles[k].haut}) > 0; };
    for (size_t t = 0; t < n; t++) {
        const size_t k = (tourMarque + t) % n;
        if (!marquees[k] || evitee(k) || !dansSalle(k, w, h, x, y)) continue;
        tourMarque = (k + 1) % n;
        return true;
    }
    // The second pass takes unmarked rooms too, including those to clear, and moves the ordinary
    // round instead of the marked one.
    for (size_t t = 0; t < n; t++) {
        const size_t k = (tour + t) % n;
        if (evitee(k) || !dansSalle(k, w, h, x, y)) continue;
        tour = (k + 1) % n;
        return true;
    }
    return false;
}

bool Placeur::ecran(int& x, int& y) {
    // dernier only goes down, so no room is given twice; once it reaches 0 every later call fails.
    while (dernier > 0) {
        const Salle& s = salles[--dernier];
        if (s.droite - s.gauche != ECRAN_W || s.bas - s.haut != ECRAN_H) continue;
        x = s.gauche;
        y = s.haut - CELLULE;
        return true;
    }
    return false;
}

bool Placeur::libre(int cx, int cy) {
    if (pris.count({cx, cy})) return false;
    const int x = cx * CELLULE, y = cy * CELLULE;
    // Past the right or bottom edge the map is not read and -1 stands for the ground.
    const int v = x < monde.getLargeur() && y < monde.getHauteur() ? monde.motifValue(x, y) : -1;
    if (v != 0 && v != solLibre) return false;
    // All four 8-pixel quarters of the cell must have walk code 0.
    for (int q = 0; q < 4; q++)
        if (monde.murValue(x + q % 2 * 8, y + q / 2 * 8) != 0) return false;
    return true;
}

bool Placeur::dansSalle(size_t k, int w, int h, int& x, int& y) {
    const Salle& s = salles[k];
    // A 320 by 240 room leaves columns 3 to 16 and rows 3 to 11, so a 3 by 3 box has 4 by 3 = 12
    // possible places.
    const int x0 = s.gauche / CELLULE + MARGE, x1 = s.droite / CELLULE - MARGE;
    const int y0 = s.haut / CELLULE + MARGE, y1 = s.bas / CELLULE - MARGE;
    std::vector<Case> cases;
    for (int cy = y0; cy + h <= y1; cy += CASE)
        for (int cx = x0; cx + w <= x1; cx += CASE)
            cases.push_back({cx, cy});
    // Each new actor of a room starts the search a few boxes further on.
    const size_t nb = cases.size();
    for (size_t t = 0; t < nb; t++) {
        // With 12 boxes the searches start at 0, 5, 10, then 3. A room too small for any box has
        // nb = 0 and never reaches this modulo.
        const Case c = cases[(remplies[k] * 5 + t) % nb];
        bool ok = true;
        for (int i = 0; i < w && ok; i++)
            for (int j = 0; j < h && ok; j++)
                ok = libre(c.first + i, c.second + j);
        if (!ok) continue;
        // Cells are taken only once the whole box is free, so a failed try leaves pris unchanged.
        for (int i = 0; i < w; i++)
            for (int j = 0; j < h; j++)
                pris.insert({c.first + i, c.second + j});
        remplies[k]++;
        derniere = k;
        x = c.first * CELLULE;
        y = c.second * CELLULE;
        return true;
    }
    return false;
}
