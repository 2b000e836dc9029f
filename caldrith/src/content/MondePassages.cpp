// The open forms of caldrith's passages, as tile patches around an anchor
// cell. The callers decide when a passage opens; this file alone knows what
// it looks like.
#include "MondePassages.h"

#include "Jeu.h"
#include "Monde.h"
#include "MurOuvert.h"

namespace {

// The shape of a dungeon passage kind around its anchor (i, j): the ground
// block, the upper block (rows counted up from its last row, so a row with
// fewer upper tiles fills only the lower row) and the quarters set free.
struct Forme {
    int kind;
    int solI, solJ, solL, solH;
    int airI, airDernier, airL;
    int murA0, murA1, murB0, murB1;
};
const Forme FORMES[] = {
    // a door in a horizontal wall, and the opening blown into one
    {0, 0, -2, 2, 4, 0, 0, 2, 1, 2, -3, 3},
    {4, 0, -2, 2, 4, 0, 0, 2, 1, 2, -3, 2},
    // a door in a vertical wall, and the low opening blown into one
    {1, -2, 0, 4, 3, -1, 1, 2, -3, 3, 2, 3},
    {3, -2, 0, 4, 2, -1, 1, 2, -3, 2, 1, 2},
};

// A dungeon's tiles of a kind: ground rows top to bottom, each left to right,
// then the upper cells the same way (two or four).
struct Tuiles {
    int zone, kind;
    int sol[12];
    int nbAir;
    int air[4];
};
const Tuiles TUILES[] = {
    {12, 0, {1071, 1072, 1154, 1155, 1150, 1151, 1068, 1069}, 4, {1156, 1157, 1152, 1153}},
    {12, 1, {1083, 1163, 1158, 1077, 1085, 1164, 1159, 1079, 1087, 1165, 1160, 1081}, 4,
     {1167, 1162, 1166, 1161}},
    {12, 3, {1124, 1125, 1118, 1119, 1126, 1127, 1120, 1121}, 4, {1128, 1122, 1129, 1123}},
    {12, 4, {1112, 1113, 1114, 1115, 1106, 1107, 1108, 1109}, 4, {1116, 1117, 1110, 1111}},
    {13, 0, {1244, 1245, 1287, 1288, 1283, 1284, 1241, 1242}, 4, {1289, 1290, 1285, 1286}},
    {13, 1, {1256, 1296, 1291, 1250, 1258, 1297, 1292, 1252, 1260, 1298, 1293, 1254}, 4,
     {1300, 1295, 1299, 1294}},
    {14, 0, {1403, 1404, 1405, 1406, 1397, 1398, 1399, 1400}, 4, {1407, 1408, 1401, 1402}},
    {14, 1, {1416, 1417, 1409, 1410, 1418, 1419, 1411, 1412, 1420, 1421, 1413, 1414}, 2,
     {1422, 1415}},
    {14, 3, {1470, 1471, 1464, 1465, 1472, 1473, 1466, 1467}, 4, {1474, 1468, 1475, 1469}},
    {15, 0, {1549, 1550, 1551, 1552, 1543, 1544, 1545, 1546}, 4, {1553, 1554, 1547, 1548}},
    {15, 1, {1562, 1563, 1555, 1556, 1564, 1565, 1557, 1558, 1566, 1567, 1559, 1560}, 2,
     {1568, 1561}},
    {16, 0, {1668, 1669, 1734, 1735, 1710, 1711, 1665, 1666}, 4, {1736, 1737, 1712, 1713}},
    {16, 1, {1679, 1702, 1698, 1673, 1681, 1703, 1699, 1675, 1683, 1704, 1700, 1677}, 2,
     {1705, 1701}},
    {17, 0, {1808, 1809, 1810, 1811, 1802, 1803, 1804, 1805}, 4, {1800, 1801, 1806, 1807}},
    {17, 1, {1819, 1820, 1812, 1813, 1821, 1822, 1814, 1815, 1823, 1824, 1816, 1817}, 2,
     {1825, 1818}},
    {18, 0, {1939, 1940, 1941, 1942, 1933, 1934, 1935, 1936}, 4, {1931, 1932, 1937, 1938}},
    {18, 1, {1950, 1951, 1943, 1944, 1952, 1953, 1945, 1946, 1954, 1955, 1947, 1948}, 2,
     {1956, 1949}},
    {19, 0, {2071, 2072, 2073, 2074, 2065, 2066, 2067, 2068}, 4, {2075, 2076, 2069, 2070}},
    {19, 1, {2084, 2085, 2077, 2078, 2086, 2087, 2079, 2080, 2088, 2089, 2081, 2082}, 2,
     {2090, 2083}},
    {20, 0, {2203, 2204, 2205, 2206, 2197, 2198, 2199, 2200}, 4, {2207, 2208, 2201, 2202}},
    {20, 1, {2216, 2217, 2209, 2210, 2218, 2219, 2211, 2212, 2220, 2221, 2213, 2214}, 2,
     {2222, 2215}},
    {20, 3, {2401, 2402, 2395, 2396, 2403, 2404, 2397, 2398}, 4, {2405, 2399, 2406, 2400}},
};
// A door with a ground tile of its own: the castle's door at (149, 30) shows
// the tile that the room event shutting it behind the hero reads.
struct TuilePropre {
    int zone, i, j, kind, k, tuile;
};
const TuilePropre TUILES_PROPRES[] = {{20, 149, 30, 0, 0, 2327}};

// The cave that borrows a dungeon's doors.
const int ZONE_EMPRUNTE = 23, ZONE_PRETE = 17;

const Forme* formeDe(int kind) {
    for (const Forme& f : FORMES)
        if (f.kind == kind) return &f;
    return nullptr;
}

const Tuiles* tuilesDe(int zone, int kind) {
    if (zone == ZONE_EMPRUNTE) zone = ZONE_PRETE;
    for (const Tuiles& t : TUILES)
        if (t.zone == zone && t.kind == kind) return &t;
    return nullptr;
}

// The hammer's staircase: 3 by 3, a column of tiles each side of a walkable
// middle whose upper tile 999 is never drawn.
const int MARCHES_GAUCHE = 971, MARCHES_MILIEU = 972, MARCHES_DROITE = 973, MARCHES_PAS = 3;
const int AIR_VIDE = 999;

void passageDehors(EcrivainCarte& c, int i, int j, int kind) {
    if (kind == 0 || kind == 1) {
        ouvreMurDehors(c, i, j, kind);
    } else if (kind == 2) {
        for (int r = 0; r < 3; r++) {
            c.setMap(i, j + r, MARCHES_GAUCHE + MARCHES_PAS * r);
            c.setMap(i + 2, j + r, MARCHES_DROITE + MARCHES_PAS * r);
            c.setValeur(16 * (i + 1), 16 * (j + r), MARCHES_MILIEU + MARCHES_PAS * r, AIR_VIDE, 0,
                        0);
        }
        c.setMurs(2 * i, 2 * j + 4, 1);
        c.setMurs(2 * i + 5, 2 * j + 4, 1);
    }
}

// Monde's cells as a writer.
class CarteDuMonde : public EcrivainCarte {
  public:
    explicit CarteDuMonde(Monde& m) : m(m) {}
    void setMap(int i, int j, int v) override { m.setMap(i, j, v); }
    void setAir(int i, int j, int v) override { m.setAir(i, j, v); }
    void setMurs(int i, int j, int v) override { m.setMurs(i, j, v); }
    void setValeur(int x, int y, int tile, int upper, int code, int content) override {
        m.setValeur(x, y, tile, upper, code, content);
    }

  private:
    Monde& m;
};

// The jamb of ground cell k of a block l wide and h high: a doorway two wide
// has one each side; a wider one, through a wall two thick between rooms
// side by side, above and below its middle columns.
char coteDe(int k, int l, int h) {
    if (l == 2) return k % 2 ? 'E' : 'W';
    const int rang = k / l, colonne = k % l;
    if (colonne == 0 || colonne == l - 1) return 0;
    return rang == 0 ? 'N' : rang == h - 1 ? 'S' : 0;
}

const int DERNIER_DEHORS = 11;

} // namespace

void ecritPassage(EcrivainCarte& c, int zone, int i, int j, int kind) {
    if (zone >= 1 && zone <= DERNIER_DEHORS) {
        passageDehors(c, i, j, kind);
        return;
    }
    const Forme* f = formeDe(kind);
    const Tuiles* t = tuilesDe(zone, kind);
    if (!f || !t) return;
    for (int k = 0; k < f->solL * f->solH; k++) {
        int v = t->sol[k];
        for (const TuilePropre& p : TUILES_PROPRES)
            if (p.zone == zone && p.i == i && p.j == j && p.kind == kind && p.k == k) v = p.tuile;
        c.setMap(i + f->solI + k % f->solL, j + f->solJ + k / f->solL, v);
    }
    const int lignesAir = t->nbAir / f->airL;
    for (int k = 0; k < t->nbAir; k++)
        c.setAir(i + f->airI + k % f->airL, j + f->airDernier - (lignesAir - 1) + k / f->airL,
                 t->air[k]);
    for (int a = f->murA0; a <= f->murA1; a++)
        for (int b = f->murB0; b <= f->murB1; b++)
            c.setMurs(2 * i + a, 2 * j + b, 0);
}

BlocPassage blocFerme(int i, int j, int kind) {
    switch (kind) {
    case 1:
        return {i - 2, j, i + 1, j + 2, 2 * i - 3, 2 * j + 1, 2 * i + 2, 2 * j + 4};
    case 3:
        // The low opening shuts the whole doorway of three rows around it.
        return {i - 2, j - 1, i + 1, j + 1, 2 * i - 3, 2 * j - 2, 2 * i + 2, 2 * j + 3};
    default:
        return {i, j - 2, i + 1, j + 1, 2 * i + 1, 2 * j - 3, 2 * i + 2, 2 * j + 2};
    }
}

std::vector<TuilePassage> tuilesPassages() {
    std::vector<TuilePassage> v;
    for (const auto& m : kMurOuvert)
        for (int k = 0; k < 4; k++)
            v.push_back({m[k], PartiePassage::Seuil, coteDe(k, 2, 2)});
    for (int r = 0; r < 3; r++)
        for (int t : {MARCHES_GAUCHE, MARCHES_MILIEU, MARCHES_DROITE})
            v.push_back({t + MARCHES_PAS * r, PartiePassage::Marche, 0});
    v.push_back({AIR_VIDE, PartiePassage::Vide, 0});
    for (const Tuiles& t : TUILES) {
        const Forme* f = formeDe(t.kind);
        for (int k = 0; k < f->solL * f->solH; k++)
            v.push_back({t.sol[k], PartiePassage::Seuil, coteDe(k, f->solL, f->solH)});
        for (int k = 0; k < t.nbAir; k++)
            v.push_back({t.air[k], PartiePassage::Dessus, k < f->airL ? 'N' : '\0'});
    }
    for (const TuilePropre& p : TUILES_PROPRES) {
        const Forme* f = formeDe(p.kind);
        v.push_back({p.tuile, PartiePassage::Seuil, coteDe(p.k, f->solL, f->solH)});
    }
    return v;
}

void ecritPassage(Monde& m, int zone, int i, int j, int kind) {
    CarteDuMonde c(m);
    ecritPassage(c, zone, i, j, kind);
}

void Monde::passage(int i, int j, int kind) {
    passagesDemandes.push_back({i, j, kind});
    ecritPassage(*this, jeu->getZone(), i, j, kind);
}
