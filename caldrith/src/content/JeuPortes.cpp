// What opens caldrith's passages for good: bombs on cracked walls and
// floors, keys on locked dungeon doors, the hammer on the staircase's
// stones. Each opening sets the flag of the correction row that opens the
// same passage again on the next load.
#include "Jeu.h"

#include "Joueur.h"
#include "Monde.h"
#include "JeuPortes.h"
#include "MondeCorrections.h"
#include "MurOuvert.h"

#include <algorithm>
#include <iterator>

namespace {

const int SON_MUR = 9, SON_PORTE = 20;
const int PREMIER_DONJON = 12;
const int CLE_BOSS = 2, PETITES_CLES = 3;

const Fissure FISSURES[] = {
    {{532}, 0, -1, 0, false},
    {{533}, -1, -1, 0, false},
    {{790}, 0, -1, 1, false},
    {{791}, -1, -1, 1, false},
    {{1092}, 0, -1, 4, true},
    {{1093}, -1, -1, 4, true},
    {{1094}, 0, 2, 4, true},
    {{1095}, -1, 2, 4, true},
    {{1099, 1457, 2388}, -1, 0, 3, true},
    {{1101, 1459, 2390}, -1, -1, 3, true},
    {{1102, 1460, 2391}, 2, 0, 3, true},
    {{1104, 1462, 2393}, 2, -1, 3, true},
};
// The quarters freed beforehand, from the passage's anchor: kind 4 a lane
// two quarters wide and six high, kind 3 one six wide and two high.
struct Liberation {
    int kind, a0, a1, b0, b1;
};
const Liberation LIBERATIONS[] = {{4, 1, 2, -3, 2}, {3, -3, 2, 1, 2}};

using F = Famille;
const Verrou VERROUS[] = {
    {F::Boss, {1170, 1303, 1445, 1591, 1708, 1868, 1987, 2133, 2265},
     {12, 13, 14, 15, 16, 17, 18, 19, 20}, 0, false, -1, false, 0, 0, 1},
    {F::Boss, {1171, 1304, 1446, 1592, 1709, 1869, 1988, 2134, 2266},
     {12, 13, 14, 15, 16, 17, 18, 19, 20}, -1, false, -1, false, 0, 1, 1},
    // doors between rooms one above the other, met from below then from above
    {F::Cle, {1132, 1265, 1425, 1571, 1959, 2093, 2225}, {12, 13, 14, 15, 18, 19, 20}, 0, false, -1,
     false, 0, 0, 1},
    {F::Cle, {1133, 1266, 1426, 1572, 1960, 2094, 2226}, {12, 13, 14, 15, 18, 19, 20}, -1, false, -1,
     false, 0, 1, 1},
    {F::Cle, {1134, 1267, 1427, 1573, 1961, 2095, 2227}, {12, 13, 14, 15, 18, 19, 20}, 0, false, 2,
     true, 0, 0, -2},
    {F::Cle, {1135, 1268, 1428, 1574, 1962, 2096, 2228}, {12, 13, 14, 15, 18, 19, 20}, -1, false, 2,
     true, 0, 1, -2},
    // doors between rooms side by side, met from the right then from the left
    {F::Cle, {1141, 1274, 1434, 1580, 1689, 1837, 2102, 2234, 2350},
     {12, 13, 14, 15, 16, 17, 19, 20, 20}, -1, false, -1, false, 1, 1, 1},
    {F::Cle, {1146, 1279, 1439, 1585, 1694, 1842, 2107, 2239, 2355},
     {12, 13, 14, 15, 16, 17, 19, 20, 20}, 2, true, -1, false, 1, -2, 1},
};

// The outdoor flags a blown wall sets, by zone; kind -1 any wall. Each row is
// tested on its own: in zone 3 the second wall (kind 1) also sets the first
// wall's flag, so one bomb there opens both walls from the next load on.
struct DrapeauDehors {
    int zone, kind, n;
};
const DrapeauDehors DRAPEAUX_DEHORS[] = {
    {1, -1, 0}, {3, -1, 1}, {3, 1, 2}, {5, -1, 3}, {7, -1, 4}, {11, -1, 5},
};

const int ZONE_MARCHES = 7, DRAPEAU_MARCHES = 6;

template <int N> bool parmi(int v, const int (&t)[N]) {
    return v != 0 && std::find(std::begin(t), std::end(t), v) != std::end(t);
}

} // namespace

Table<Fissure> fissures() {
    return tableOf(FISSURES);
}

Table<Verrou> verrous() {
    return tableOf(VERROUS);
}

int Jeu::exploseMur(int x, int y) {
    if (!monde) return 0;
    const int v = monde->motifValue(x, y), cx = x / 16, cy = y / 16;
    if (v == kSolFissure) {
        if (zone == kZoneSolFissure) joueur->setCoffre(zone - 11, kDrapeauSolFissure);
        int i = cx, j = cy;
        coinDuSolFissure(*monde, kSolFissure, i, j);
        for (int k = 0; k < 4; k++)
            monde->setValeur(16 * (i + k % 2), 16 * (j + k / 2), kTrou[k], -1, -1, 0);
        son(SON_MUR);
        return 1;
    }
    for (const Fissure& f : fissures()) {
        if (!parmi(v, f.tuiles)) continue;
        const Ouverture o{cx + f.dx, cy + f.dy, f.kind};
        if (!f.libere) {
            for (const DrapeauDehors& d : DRAPEAUX_DEHORS)
                if (d.zone == zone && (d.kind < 0 || d.kind == f.kind)) joueur->setCoffre(0, d.n);
        } else if (isDonjon()) {
            // The flag of the row that opens this very wall again.
            const int n = drapeauDuPassage(zone, o, Ouvreur::MurDonjon);
            if (n >= 0) joueur->setCoffre(zone - 11, n);
        }
        for (const Liberation& l : LIBERATIONS)
            if (f.libere && l.kind == f.kind)
                for (int a = l.a0; a <= l.a1; a++)
                    for (int b = l.b0; b <= l.b1; b++)
                        monde->setMurs(2 * o.i + a, 2 * o.j + b, 0);
        monde->passage(o.i, o.j, o.kind);
        son(SON_MUR);
        return 1;
    }
    return 0;
}

void Jeu::ouvrePorteDonjon(int x, int y) {
    // Keys belong to dungeons 12 to 20 only.
    if (!monde || !isDonjon()) return;
    const int d = zone - PREMIER_DONJON, g = zone - 11;
    const int v = monde->motifValue(x + 7, y + 8), cx = (x + 7) / 16, cy = (y + 8) / 16;
    for (Famille fam : {Famille::Boss, Famille::Cle})
        for (const Verrou& r : verrous()) {
            if (r.famille != fam || !parmi(v, r.tuiles)) continue;
            const bool boss = fam == Famille::Boss;
            const int cles = joueur->getCle(d, boss ? CLE_BOSS : PETITES_CLES);
            if (cles <= 0) continue;
            const Ouverture o{(r.iDuPas ? (x + 17) / 16 : cx) + r.di,
                              (r.jDuPas ? (y + 18) / 16 : cy) + r.dj, r.kind};
            // The flag of the row that opens this very door again: a door
            // between two rooms sets the same flag from either side.
            const int n = drapeauDuPassage(zone, o, boss ? Ouvreur::PorteBoss : Ouvreur::PorteCle);
            if (n >= 0) joueur->setCoffre(g, n);
            son(SON_PORTE);
            monde->passage(o.i, o.j, o.kind);
            if (!boss) joueur->setCle(d, PETITES_CLES, cles - 1);
        }
    if (monde->motifValue(x + 7, y) == kBlocCle && joueur->getCle(d, PETITES_CLES) > 0) {
        if (zone == kZoneBlocCle) joueur->setCoffre(g, kDrapeauBlocCle);
        son(SON_PORTE);
        monde->setValeur(16 * ((x + 7) / 16), 16 * (y / 16), kSolBlocCle, -1, 0, 0);
        joueur->setCle(d, PETITES_CLES, joueur->getCle(d, PETITES_CLES) - 1);
    }
}

bool Jeu::marchesAuMarteau(int x, int y) {
    const int v = monde->motifValue(x, y);
    if (v < kPierreMarches || v >= kPierreMarches + kNbPierres) return false;
    monde->passage(x / 16 - (v - kPierreMarches), y / 16 - kMarchesDessus, 2);
    son(SON_MUR);
    if (zone == ZONE_MARCHES) joueur->setCoffre(0, DRAPEAU_MARCHES);
    return true;
}

bool Jeu::trouveCle(int k) {
    if (!isDonjon() || k < 0 || k > PETITES_CLES) return false;
    const int d = zone - PREMIER_DONJON;
    joueur->setCle(d, k, k == PETITES_CLES ? joueur->getCle(d, k) + 1 : 1);
    return true;
}
