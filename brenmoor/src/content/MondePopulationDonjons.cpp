// The actors of the dungeons 15 to 28, as rows in creation order: bosses,
// crystals and the spirit come back only while their heart vessel, crystal or
// flag says they are still to be had. Rows with a place keep it; the crowd
// of each dungeon is spread over its rooms by the zone's placer.
#include "MondePopulation.h"

namespace {

using namespace pop;

// Group of the chest and event flags of dungeon zone z.
int drapeau(int z, int n) {
    // Packs group and flag into one argument, which valeurCritere splits again: zone 25, flag 20
    // gives 10 * 64 + 20 = 660. n must stay below 64, or it would run into the next zone's group.
    return (z - 15) * 64 + n;
}
Critere coeurNul(int z) {
    // Zones 15 to 27 take heart numbers 0 to 12. Zone 28 would give 13, which the piece of heart
    // in zone 1 already uses, so this condition does not suit that zone.
    return sans(COEUR_, z - 15);
}
Critere drapeauNul(int z, int n) {
    // Holds while the flag is 0. Some flags take other values than 0 and 1, so this is not the
    // same as a test for anything but 1.
    return sans(COFFRE, drapeau(z, n));
}

// Every part of a boss made of several rows carries this same condition, so the parts return
// together or not at all. Zone 15 has six such rows.
Ligne boss(int z, int k, int x, int y) {
    return ennemi(z, k, x, y, {coeurNul(z)});
}
// i numbers the crystals, not the dungeons: zones 15, 17, 19, 21 and 22 hold 0 to 4, so it has to
// be given and cannot be derived from z.
Ligne cristal(int z, int i, int x, int y) {
    return objet(z, 11, x, y, {sans(CRISTAL, i)});
}
Ligne pieges(int z, int nb) {
    return copies(ligne(z, PIEGE, 51, LIBRE, LIBRE), nb);
}
Ligne caisses(int z, int type, int nb) {
    return copies(ligne(z, CAISSE, type, LIBRE, LIBRE), nb);
}
// Copies step down by 16 pixels and not sideways: two from (1312, 64) stand at y 64 and 80.
Ligne colonne(int z, int type, int x, int y, int nb) {
    return copies(ligne(z, CAISSE, type, x, y), nb, 0, 16);
}
// n enemies each on a cell made solid with ground tuile.
Ligne socles(int z, int k, int nb, int tuile) {
    // The kind sits in the usual field and the tile in the row's value, the last argument of
    // ligne. With LIBRE for both coordinates, each copy gets its own cell.
    return copies(ligne(z, SOL, k, LIBRE, LIBRE, tuile), nb);
}
// The flag is the dungeon's own number, 0 to 63, packed by drapeauNul; the caller must not pack it
// first.
Ligne esprit(int z, int x, int y, int flag) {
    return pnj(z, 16, x, y, 176, {drapeauNul(z, flag)});
}
// The wall quarters from (x, y), nb of them 8 pixels apart.
Ligne murs(int z, int x, int y, int nb, std::vector<Critere> t = {}) {
    // Copies go sideways only, so a whole 16 pixel cell takes two calls, as in zone 25 with y 1520
    // and 1528. Four from x 1424 cover 1424, 1432, 1440 and 1448.
    return copies(ligne(z, MUR, 0, x, y, 0, std::move(t)), nb, 8);
}

// The wandering enemy of zone 25, by event flag (10, 20).
const int ERRANCE[][2] = {{896, 576}, {2176, 576}, {624, 1664}, {1648, 1840}, {3104, 1776}};

// Unlike the outdoor rows these are not sorted after being built, so the order written is the
// order kept. A new row belongs in its zone's block, at the point where its actor should be
// created.
const std::vector<Ligne>& donjons() {
    static const std::vector<Ligne> v = [] {
        std::vector<Ligne> r = {
            // ---- 15 ----
            foule(15, 18, 6), foule(15, 4, 5), foule(15, 1, 4), foule(15, 17, 18),
            boss(15, 57, 1416, 280), boss(15, 58, 1296, 256), boss(15, 58, 1328, 256),
            boss(15, 58, 1360, 256), boss(15, 59, 1424, 384), boss(15, 59, 1440, 384),
            murs(15, 1424, 384, 4, {coeurNul(15)}),
            cristal(15, 0, 1432, 96),
            objets(15, 4, 12), objets(15, 1, 10),

            // ---- 16 ----
            colonne(16, 1, 1312, 64, 2), colonne(16, 1, 1328, 80, 5), colonne(16, 1, 1312, 144, 2),
            pnj(16, 40, 2784, 288, 138, {drapeauNul(16, 25)}),
            pnj(16, 41, 2960, 288, 138, {drapeauNul(16, 26)}),
            pnj(16, 42, 3104, 976, 138, {drapeauNul(16, 27)}),
            pnj(16, 43, 3992, 1008, 143, {sans(OBJET_, 2)}),
            foule(16, 8, 13), foule(16, 3, 24), foule(16, 18, 42),
            boss(16, 60, 3975, 1240),
            objets(16, 4, 21), objets(16, 1, 9),

            // ---- 17 ----
            caisses(17, 2, 3),
            foule(17, 61, 8), foule(17, 17, 18), foule(17, 1, 19), foule(17, 18, 9),
            foule(17, 53, 15),
            boss(17, 62, 148, 512),
            cristal(17, 1, 152, 336),
            objets(17, 4, 12), objets(17, 6, 8),

            // ---- 18 ----
            ennemi(18, 64, 2396, 752, {avec(OBJET_, 0)}),
            pnj(18, 44, 2400, 736, 148, {sans(OBJET_, 0)}),
            pnj(18, 45, 4320, 32, 152, {avance(MIN, 64)}),
            foule(18, 12, 28), pieges(18, 17),
            foule(18, 62, 1), foule(18, 64, 9), foule(18, 61, 4),
            ligne(18, SOL, 36, 3824, 208, 1727),
            boss(18, 63, 4283, 272),
            objets(18, 4, 9), objets(18, 6, 3), objets(18, 7, 4),

            // ---- 19 ----
            caisses(19, 5, 9),
            foule(19, 5, 13), foule(19, 25, 7), foule(19, 61, 7), foule(19, 17, 4),
            socles(19, 36, 20, 1011),
            boss(19, 45, 1247, 442),
            cristal(19, 2, 1432, 80),
            socles(19, 20, 6, 1011), socles(19, 20, 6, 1010),
            objets(19, 4, 8), objets(19, 5, 6), objets(19, 6, 2), objets(19, 7, 4),

            // ---- 20 ----
            caisses(20, 4, 5),
            socles(20, 65, 2, 1362), socles(20, 65, 8, 135), socles(20, 65, 16, 1362),
            foule(20, 55, 13), foule(20, 25, 4), foule(20, 37, 4), foule(20, 41, 4),
            foule(20, 1, 1), foule(20, 15, 4),
            pieges(20, 2),
            boss(20, 40, 133, 512),
            objets(20, 4, 8), objets(20, 5, 7), objets(20, 6, 2),

            // ---- 21 ----
            boss(21, 66, 3952, 368), boss(21, 67, 3952, 368), boss(21, 68, 3904, 376),
            boss(21, 68, 3888, 416), boss(21, 69, 4070, 376), boss(21, 69, 4086, 416),
            boss(21, 27, 3992, 384),
            foule(21, 9, 3), foule(21, 10, 5), foule(21, 22, 18), foule(21, 23, 10),
            foule(21, 27, 12),
            cristal(21, 3, 3992, 80),
            socles(21, 20, 4, 2326), socles(21, 20, 2, 2520), socles(21, 20, 2, 2519),
            objets(21, 4, 4), objets(21, 5, 5), objets(21, 6, 2), objets(21, 3, 2),

            // ---- 22 ----
            caisses(22, 5, 6),
            foule(22, 61, 7), foule(22, 1, 11), foule(22, 18, 5), foule(22, 55, 11),
            boss(22, 28, 1424, 272),
            cristal(22, 4, 1432, 80),
            objets(22, 4, 6), objets(22, 5, 6), objets(22, 6, 2), objets(22, 7, 3),

            // ---- 23 ----
            caisses(23, 4, 6),
            foule(23, 17, 8), foule(23, 61, 1), socles(23, 36, 6, 2797),
            ennemi(23, 70, 2560, 64), foule(23, 62, 3),
            pieges(23, 5),
            foule(23, 7, 10), foule(23, 30, 9), foule(23, 29, 19),
            boss(23, 71, 3334, 512),
            esprit(23, 3344, 312, 19),
            objets(23, 3, 2), objets(23, 5, 4), objets(23, 6, 4), objets(23, 7, 5),

            // ---- 24 ----
            foule(24, 17, 8), foule(24, 61, 9), socles(24, 65, 3, 27), foule(24, 62, 2),
            foule(24, 2, 8), foule(24, 26, 13), foule(24, 41, 8), foule(24, 42, 12),
            boss(24, 43, 784, 272),
            esprit(24, 784, 72, 24),
            objets(24, 5, 3), objets(24, 6, 3), objets(24, 7, 3),

            // ---- 25 ----
            colonne(25, 1, 272, 64, 2), colonne(25, 1, 256, 80, 5), colonne(25, 1, 272, 144, 2),
            copies(ennemi(25, 17, 3648, 1056), 4, 16),
            ennemi(25, 20, 472, 336), ennemi(25, 20, 152, 1008), ennemi(25, 20, 2712, 1792),
            ennemi(25, 20, 3288, 1520),
            murs(25, 3288, 1520, 2), murs(25, 3288, 1528, 2),
            foule(25, 36, 6), foule(25, 61, 5), foule(25, 62, 3), foule(25, 26, 22),
            foule(25, 30, 5), foule(25, 32, 22), foule(25, 33, 20), foule(25, 34, 5),
        };
        // The flag's value picks one of the five places: at 3 only the row for (1648, 1840) holds.
        // A value outside 0 to 4 leaves the enemy out. The loop runs between the two lists so that
        // its rows come after zone 25's crowd and before its bosses.
        for (int k = 0; k < 5; k++)
            r.push_back(
                ennemi(25, 72, ERRANCE[k][0], ERRANCE[k][1], {vaut(COFFRE, drapeau(25, 20), k)}));
        // Two rows of zone 26 follow each other on object 14: the enemy is there while its value
        // is at most 1, and the item replaces it at 2, until heart 11 is won. In zone 28 the last
        // field of the Critere turns the range round, so kind 31 is there for any value but 1.
        const std::vector<Ligne> suite = {
            boss(25, 73, 2880, -152), boss(25, 74, 3096, -152),
            esprit(25, 784, 1032, 21),
            objets(25, 3, 1), objets(25, 4, 2), objets(25, 5, 1), objets(25, 6, 2),
            objets(25, 7, 1),

            // ---- 26 ----
            ennemi(26, 75, 4950, 512, {Critere{OBJET_, 14, MIN, 1, false}}),
            ligne(26, OBJET, 16, 4952, 592, 0, {sans(COEUR_, 11), vaut(OBJET_, 14, 2)}),
            ennemi(26, 50, 4934, 272, {drapeauNul(26, 24)}),
            pieges(26, 6),
            socles(26, 49, 8, 2669), foule(26, 62, 4), foule(26, 16, 11), foule(26, 56, 33),
            objets(26, 3, 1), objets(26, 6, 1), objets(26, 5, 2),

            // ---- 27 ----
            boss(27, 76, 450, 752),
            socles(27, 49, 2, 3728), foule(27, 44, 35),

            // ---- 28 ----
            ennemi(28, 50, 2374, 1728),
            ennemi(28, 31, 784, 1952, {Critere{COFFRE, drapeau(28, 10), 1, 1, true}}),
            foule(28, 49, 4), foule(28, 46, 13), foule(28, 47, 15), foule(28, 48, 17),
        };
        // Added at the end, so zone 25's remaining rows follow the loop's and zones 26 to 28 come
        // last.
        r.insert(r.end(), suite.begin(), suite.end());
        return r;
    }();
    return v;
}

} // namespace

// Points into the static vector, which stays alive and unchanged once built, so callers may keep
// the table.
Table<Ligne> lignesDonjons() {
    return {donjons().data(), static_cast<int>(donjons().size())};
}
