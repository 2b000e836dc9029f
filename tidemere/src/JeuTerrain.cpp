/*
 * Answers the engine's questions about map tiles, carts, boats and puzzle steps from constant
 * tables held in this unit. Each query walks its small table from the start and takes the first
 * matching row, except that facings and cart stations index theirs directly. A miss comes back as
 * -1, 0 or false depending on the query, and nothing here changes after start-up, so calls may
 * come in any order.
 */
#include "JeuTerrain.h"

namespace {

// Liftable tiles, by the lift level they need, with what they become.
struct Soulevable {
    // Both ends belong to the range: 3088 to 3091 covers four tiles that share a level, a carried
    // kind and a remaining tile.
    int premier, dernier;
    int niveau;
    int porte;
    int laisse; // -1: the tile stays
};

const Soulevable SOULEVABLES[] = {
    {30, 30, 0, 1, 40},       {31, 31, 0, 2, 40},       {32, 32, 1, 3, 41},
    {33, 33, 0, 4, 42},       {34, 34, 0, 4, 43},       {35, 35, 1, 3, 44},
    {36, 36, 0, 4, 45},       {37, 37, 0, 5, 44},       {38, 38, 2, 6, 41},
    {39, 39, 2, 6, 44},       {191, 191, 1, 3, 46},     {192, 192, 2, 6, 46},
    {193, 193, 0, 4, 47},     {1213, 1213, 2, 7, 44},   {1341, 1341, 0, 4, 1342},
    {1686, 1686, 1, 5, 46},   {1687, 1687, 2, 7, 46},   {3088, 3091, 1, 8, -1},
    {3970, 3973, 2, 9, -1},   {3997, 3997, 2, 9, 3804}, {4401, 4401, 1, 3, 4404},
    {4402, 4402, 0, 4, 4405}, {4403, 4403, 2, 6, 4404},
};

// The pointer leads into the constant table, so it stays valid and nobody frees it. Null means
// that no range holds the tile.
const Soulevable* soulevable(int tile) {
    for (const Soulevable& s : SOULEVABLES)
        if (tile >= s.premier && tile <= s.dernier) return &s;
    return nullptr;
}

const int PANNEAUX[] = {33,   34,   36,   160,  161,  193,  560,  561,  976,
                        977,  1333, 1334, 1341, 2384, 2528, 2634, 2635, 4093,
                        4095, 4097, 4402, 6495, 6496, 6665, 6666};

struct Decalage {
    int dx, dy;
};

// By facing: up, down, left, right.
const Decalage POINTS_SOULEVER[4] = {{8, 5}, {8, 26}, {-3, 16}, {18, 16}};
const Decalage POINTS_LIRE[4] = {{8, 3}, {8, 26}, {-3, 16}, {18, 16}};

struct StationBarque {
    int colonne, station;
};
const StationBarque STATIONS_BARQUE[] = {{13, 5}, {32, 4}, {50, 3}, {76, 2}, {105, 1}};

struct DepartWagon {
    int colonne, station, x, y;
};
const DepartWagon DEPARTS_WAGON[] = {{29, 2, 484, 72}, {51, 1, 796, 344}, {28, 0, 468, 360}};

struct ArriveeWagon {
    int x, y;
    Direction d;
};
const ArriveeWagon ARRIVEES_WAGON[3] = {{432, 360, W}, {832, 344, E}, {448, 72, W}};

// A lift at the cell moves the counter from avant (-1: any value) to apres.
struct EtapePuzzle {
    int i, j, avant, apres;
};
// With the counter at 1, a lift at (68, 32) gives 2; the same lift at 3 matches no row and
// etapePuzzle27 returns -1. The first row takes any counter, so lifting at (42, 25) restarts the
// sequence at 1.
const EtapePuzzle PUZZLE27[] = {
    {42, 25, -1, 1}, {68, 32, 1, 2}, {48, 25, 2, 3}, {58, 32, 3, 4}, {41, 41, 4, 5},
};

struct Correspondance {
    int de, vers;
};
const Correspondance INTERRUPTEURS_CACHES[] = {{51, 1005}, {50, 1004}, {71, 2950}, {70, 2951}};
const Correspondance TEXTES_SALLE57[] = {{304, 1027}, {1001, 1026}, {6329, 1028}, {6126, 1029}};

// 0 stands for not found, so no row may use 0 as its target.
template <size_t N> int correspond(const Correspondance (&t)[N], int de) {
    for (const Correspondance& c : t)
        if (c.de == de) return c.vers;
    return 0;
}

} // namespace

int niveauSoulevable(int tile) {
    const Soulevable* s = soulevable(tile);
    return s ? s->niveau : -1;
}

// On false, porte and laisse keep whatever the caller had in them.
bool objetSouleve(int tile, int& porte, int& laisse) {
    const Soulevable* s = soulevable(tile);
    if (!s) return false;
    porte = s->porte;
    laisse = s->laisse;
    return true;
}

bool isPanneau(int tile) {
    for (int t : PANNEAUX)
        if (t == tile) return true;
    return false;
}

namespace {

// The point tables have four rows in the order N, S, W, E. A facing outside that range reads the
// row of S instead of running past the table.
int indice(Direction d) {
    return d >= N && d <= E ? d : S;
}

} // namespace

void pointSoulever(Direction d, int& dx, int& dy) {
    dx = POINTS_SOULEVER[indice(d)].dx;
    dy = POINTS_SOULEVER[indice(d)].dy;
}

void pointLire(Direction d, int& dx, int& dy) {
    dx = POINTS_LIRE[indice(d)].dx;
    dy = POINTS_LIRE[indice(d)].dy;
}

int stationBarque(int colonne) {
    for (const StationBarque& s : STATIONS_BARQUE)
        if (s.colonne == colonne) return s.station;
    return 0;
}

bool departWagon(int colonne, int& station, int& x, int& y) {
    for (const DepartWagon& w : DEPARTS_WAGON)
        if (w.colonne == colonne) {
            station = w.station;
            x = w.x;
            y = w.y;
            return true;
        }
    return false;
}

bool arriveeWagon(int station, int& x, int& y, Direction& d) {
    // The range is tested before indexing, and a refused station leaves the caller's variables
    // untouched.
    if (station < 0 || station > 2) return false;
    x = ARRIVEES_WAGON[station].x;
    y = ARRIVEES_WAGON[station].y;
    d = ARRIVEES_WAGON[station].d;
    return true;
}

int etapePuzzle27(int i, int j, int u) {
    for (const EtapePuzzle& e : PUZZLE27)
        if (e.i == i && e.j == j && (e.avant < 0 || e.avant == u)) return e.apres;
    return -1;
}

int interrupteurCache(int contenu) {
    return correspond(INTERRUPTEURS_CACHES, contenu);
}

int texteSalle57(int tile) {
    return correspond(TEXTES_SALLE57, tile);
}
