// The actors of the dungeons 12 to 20, as rows in creation order: each boss
// comes back only while its crystal is still to be had, the rest of the
// dungeon either way. Rows with a place keep it; the crowd of each dungeon is
// spread over its rooms by the zone's placer.
#include "MondePopulation.h"

#include <algorithm>

namespace {

using namespace pop;

const int COEUR = 4, FLECHES = 5, BOMBE = 6, PETITE_MAGIE = 7, THORNBRAND = 12;
const int COMMUTATEUR = 20, LEGENDAIRE = 5;

Ligne boss(int z, int k, int x, int y) {
    return ennemi(z, k, x, y, {sans(CRISTAL, z - 12)});
}
// Switches and the statues of zone 17 stand on cells made solid.
Ligne socles(int z, int k, int nb) {
    return copies(ligne(z, SOCLE, k, LIBRE, LIBRE), nb);
}
Ligne colonne(int z, int type, int x, int y, int nb) {
    return copies(ligne(z, CAISSE, type, x, y), nb, 0, 16);
}
// The bent wall of nine blocks whose corner is (x, y).
void mur(std::vector<Ligne>& v, int z, int type, int x, int y) {
    v.push_back(colonne(z, type, x, y, 2));
    v.push_back(colonne(z, type, x + 16, y + 16, 5));
    v.push_back(colonne(z, type, x, y + 80, 2));
}
// A slab of two rows of n blocks.
void dalle(std::vector<Ligne>& v, int z, int type, int x, int y, int n) {
    for (int j = 0; j < 2; j++)
        v.push_back(copies(ligne(z, CAISSE, type, x, y + 16 * j), n, 16));
}
// The floor under the final dungeon's statues: tile, and the two apart.
const int SOUS_STATUE = 2304, SOUS_STATUE_BORD = 2294, STATUE = 49;

const Critere SANS_THORNBRAND = Critere{EPEE, 0, MIN, LEGENDAIRE - 1, false};

const std::vector<Ligne>& donjons() {
    static const std::vector<Ligne> v = [] {
        std::vector<Ligne> r = {
            // ---- 12 ----
            boss(12, 19, 1888, 32),
            foule(12, 1, 11), foule(12, 18, 4), foule(12, 4, 6), foule(12, 17, 6),
            objets(12, COEUR, 8),

            // ---- 13 ----
            boss(13, 24, 1104, 992),
            socles(13, COMMUTATEUR, 6), copies(ennemi(13, 17, 1152, 352), 4, -32, 64),
            foule(13, 22, 9), foule(13, 9, 6), foule(13, 23, 5),
            objets(13, FLECHES, 8), objets(13, BOMBE, 6), objets(13, COEUR, 10),
            ligne(13, PERMUTE, 0, 0, 0, 0, {avec(OBJET_, 1)}),

            // ---- 14 ----
            boss(14, 28, 1424, 1504),
            foule(14, 25, 12), foule(14, 26, 13), foule(14, 27, 16),
            objets(14, FLECHES, 3), objets(14, BOMBE, 5), objets(14, COEUR, 9),
            objets(14, PETITE_MAGIE, 5),

            // ---- 15 ----
            boss(15, 31, 784, 512),
            foule(15, 21, 9), foule(15, 29, 12), foule(15, 30, 8),
            copies(ennemi(15, 17, 400, 32), 6, 160),
            objets(15, COEUR, 6), objets(15, PETITE_MAGIE, 6),

            // ---- 16 ----
            copies(ligne(16, PIEGE, 51, LIBRE, LIBRE), 5),
            boss(16, 35, 2704, 752),
            foule(16, 12, 6), foule(16, 32, 11), foule(16, 33, 6), foule(16, 34, 3),
            socles(16, COMMUTATEUR, 3),
            objets(16, COEUR, 10),

            // ---- 17 ----
            boss(17, 40, 444, 32),
            foule(17, 17, 1), socles(17, 36, 16),
            foule(17, 37, 13), foule(17, 38, 8), foule(17, 39, 3),
            objets(17, PETITE_MAGIE, 14),

            // ---- 18 ----
            foule(18, 2, 10), foule(18, 41, 9), foule(18, 42, 5),
            ennemi(18, 17, 2032, 48), copies(ennemi(18, 17, 2112, 48), 9, 80),
            copies(ligne(18, CAISSE, 3, LIBRE, LIBRE), 3),

            // ---- 19 ----
            ennemi(19, 45, 444, 752, {SANS_THORNBRAND}),
            foule(19, 44, 16),
            objet(19, THORNBRAND, 472, 64, {SANS_THORNBRAND}),

            // ---- 20 ----
            socles(20, COMMUTATEUR, 1),
            foule(20, 46, 15), foule(20, 47, 12), foule(20, 48, 4),
            copies(ligne(20, SOL, STATUE, LIBRE, LIBRE, SOUS_STATUE), 4),
            ligne(20, SOL, STATUE, 672, 1232, SOUS_STATUE_BORD),
            copies(ligne(20, SOL, STATUE, LIBRE, LIBRE, SOUS_STATUE), 5),
            ligne(20, SOL, STATUE, 912, 1232, SOUS_STATUE_BORD),
            ennemi(20, 50, 764, 1232),
            pnj(20, 15, 792, 1544, 92, {avance(7, 7), Critere{EPEE, 0, LEGENDAIRE, MAX, false}}),
            pnj(20, 15, 792, 1544, 91, {avance(7, 7), SANS_THORNBRAND}),
            pnj(20, 15, 2392, 304, 87, {Critere{AVANCE, 0, 7, 7, true}}),
        };
        // Zone 17's statues in a group of three by three and four columns
        // of four stand on the floor as it is, after the single ones.
        std::vector<Ligne> statues;
        for (int j = 0; j < 3; j++)
            statues.push_back(copies(ennemi(17, 36, 1408, 344 + 16 * j), 3, 16));
        for (int c = 0; c < 4; c++)
            statues.push_back(copies(ennemi(17, 36, 1648 + 64 * c, 528), 4, 0, 16));
        const auto seules = std::find_if(r.begin(), r.end(), [](const Ligne& l) {
            return l.zone == 17 && l.acteur == SOCLE;
        });
        r.insert(seules + 1, statues.begin(), statues.end());
        mur(r, 15, 4, 1312, 64);
        dalle(r, 15, 4, 672, 512, 7);
        dalle(r, 15, 4, 816, 512, 7);
        mur(r, 18, 3, 2912, 64);
        // The last boss of the ice towers comes after every other actor.
        r.push_back(boss(18, 43, 2364, 272));
        std::stable_sort(r.begin(), r.end(),
                         [](const Ligne& a, const Ligne& b) { return a.zone < b.zone; });
        return r;
    }();
    return v;
}

} // namespace

Table<Ligne> lignesDonjons() {
    return {donjons().data(), static_cast<int>(donjons().size())};
}
