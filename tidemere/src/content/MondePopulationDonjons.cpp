// The actors of the dungeons, castle, casino and last dungeons, as rows in
// creation order: bosses and collectibles come back only while their flag,
// heart or item says they are still to be had.
//
// Rows with a place keep it. The ordinary crowd has none: a small placer
// spreads it over the free floor of the zone's loaded map instead of a table
// of hundreds of coordinates, so every actor lands on open ground whatever
// the rooms look like, and the same map always gives the same places.
#include "MondePopulation.h"

#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "JeuSalles.h"
#include "Joueur.h"
#include "Monde.h"
#include "Placeur.h"
#include "Pnj.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

enum Acteur {
    ENNEMI,
    PIEGE,
    OBJET,   // arg: index
    PNJ,     // arg: text, arg2: facing
    CAISSE,  // arg: pushes, arg2: revivable
    SOL,     // the cell of (x, y) takes tile kind with walk code 2
    MORT,    // the last enemy created gets life 0
    STATUES, // the switch statues of zone 56, at the place the switch gives
    PNJ1_MORT, // the first character gets life 0
    IMMO_TOUS, // every character so far stands still
    CONTENU,   // cell (x, y) holds text kind
    PAIRE,     // kind then arg at one place, both down
    MURS,      // closing walls: they frame a whole screen
};

enum Cond {
    TOUJOURS,
    DRAPEAU_NUL, // coffre(d, va) = 0
    DRAPEAU_MIS, // coffre(d, va) set
    COEUR_NUL,   // heart va not taken
    SANS_MEDAILLON,
    SANS_OBJET,
    GEMME_NON, // gem va not found
    EPEE_MOINS_5,
    EPEE_5,
    K50_VIVANT, // enemy kind 50 never beaten
    K50_BATTU,
    MUSIQUE_SPECIALE,
    COUR_TOT,  // no sword and no flute
    COUR_TARD, // a sword below 5 or the flute
    AVANCE_AU_PLUS,
    AVANCE_PLUS,
    CHAMBRE_OUVERTE, // the passage to the castle's hidden room is open
};

const int LIBRE = -1; // a place the placer chooses

struct Ligne {
    int zone;
    Acteur acteur;
    int kind, x, y;
    Cond cond = TOUJOURS;
    int va = 0;
    int arg = 0, arg2 = 0;
    int nb = 1, pas = 0; // nb copies, each pas pixels right of the one before
    Cond cond2 = TOUJOURS;
    int va2 = 0;
};

Ligne ennemi(int z, int k, int x, int y, Cond c = TOUJOURS, int va = 0) {
    return Ligne{z, ENNEMI, k, x, y, c, va};
}
// n enemies of a kind, placed.
Ligne foule(int z, int k, int n, Cond c = TOUJOURS, int va = 0) {
    Ligne l = ennemi(z, k, LIBRE, LIBRE, c, va);
    l.nb = n;
    return l;
}
Ligne objet(int z, int type, int x, int y, Cond c = TOUJOURS, int va = 0, int index = 0) {
    return Ligne{z, OBJET, type, x, y, c, va, index};
}
Ligne objets(int z, int type, int n) {
    Ligne l = objet(z, type, LIBRE, LIBRE);
    l.nb = n;
    return l;
}
Ligne gemme(int z, int n, int x, int y) {
    return objet(z, 17, x, y, GEMME_NON, n, n);
}
Ligne pnj(int z, int k, int x, int y, int texte, Direction dir = S, Cond c = TOUJOURS, int va = 0) {
    return Ligne{z, PNJ, k, x, y, c, va, texte, dir};
}
Ligne caisse(int z, int type, int x, int y, int n, bool renait = true, Cond c = TOUJOURS) {
    return Ligne{z, CAISSE, type, x, y, c, 0, n, renait ? 1 : 0};
}
// A row of nb blocks, pas pixels apart.
Ligne rangee(int z, int type, int x, int y, int n, int nb, int pas, Cond c = TOUJOURS) {
    Ligne l = caisse(z, type, x, y, n, true, c);
    l.nb = nb;
    l.pas = pas;
    return l;
}
Ligne caisses(int z, int type, int n, int nb) {
    return rangee(z, type, LIBRE, LIBRE, n, nb, 0);
}
Ligne sol(int z, int tuile, int x, int y, Cond c = TOUJOURS, int va = 0) {
    return Ligne{z, SOL, tuile, x, y, c, va};
}
// A switch or solid enemy on its own solid cell.
Ligne plot(int z, int k, int tuile, int x, int y) {
    return Ligne{z, SOL, tuile, x, y, TOUJOURS, 0, k};
}
Ligne mort(int z, Cond c = TOUJOURS, int va = 0) {
    return Ligne{z, MORT, 0, 0, 0, c, va};
}
Ligne et(Ligne l, Cond c, int va = 0) {
    l.cond2 = c;
    l.va2 = va;
    return l;
}

// The block puzzles of zones 47 and 54: each mark of a block room gets one
// block as many pushes away as it has, with room behind it for the hero, so
// the rooms can be solved in any order (zone 54's ice blocks slide on up to
// five cells a push; three unlimited ones stop them where the first three
// must turn). The 1-push block at (4800, 1200) stays put and does
// not come back. Each dice game of the casino keeps its own dice: three
// for the block game and the game of three faces, the host's two (top left)
// and the player's two, one die times the sum of two for the key price.
const Ligne LIGNES[] = {
    // ---- 46 ----
    caisse(46, 2, 1120, 832, -1),
    foule(46, 1, 11), foule(46, 4, 7), foule(46, 18, 12), foule(46, 53, 19), foule(46, 17, 20),
    foule(46, 61, 4),
    ennemi(46, 91, 149, 608, DRAPEAU_NUL, 22),
    ennemi(46, 92, 5532, 24, COEUR_NUL, 0),
    objet(46, 29, 3992, 80, SANS_MEDAILLON, 0),
    objets(46, 4, 23), objets(46, 1, 6), objets(46, 5, 1),
    gemme(46, 185, 4480, 304),

    // ---- 47: the beaten mini-boss stands where it fought ----
    caisse(47, 3, 4288, 1264, 1), caisse(47, 3, 4352, 1264, 1), caisse(47, 3, 4320, 1360, 1),
    caisse(47, 3, 5296, 64, 1), caisse(47, 3, 5296, 144, 1),
    caisse(47, 3, 4800, 1200, 1, false),
    caisse(47, 3, 3328, 560, 1), caisse(47, 3, 3376, 560, 1), caisse(47, 3, 3344, 640, 1),
    caisse(47, 3, 5280, 544, 1), caisse(47, 3, 5296, 544, 1), caisse(47, 3, 5312, 544, 1),
    caisse(47, 3, 5328, 576, 1), caisse(47, 3, 5312, 608, 1), caisse(47, 3, 5280, 608, 1),
    caisse(47, 3, 5248, 608, 1),
    caisses(47, 3, 1, 6),
    caisse(47, 3, 4320, 1280, 2), caisse(47, 3, 4256, 1328, 2), caisse(47, 3, 4384, 1328, 2),
    caisse(47, 3, 5248, 48, 2), caisse(47, 3, 5248, 160, 2), caisse(47, 3, 5232, 96, 2),
    caisse(47, 3, 5312, 96, 2),
    caisses(47, 3, 2, 1),
    caisse(47, 3, 4256, 1344, 3), caisse(47, 3, 4384, 1344, 3), caisse(47, 3, 5216, 112, 3),
    caisse(47, 3, 5328, 112, 3),
    caisses(47, 3, 4, 1),
    rangee(47, 3, 5216, 1008, 9, 5, 32),
    plot(47, 20, 3087, 4304, 1072), plot(47, 20, 3087, 5392, 1024),
    plot(47, 20, 3087, 4160, 544), plot(47, 20, 3087, 5264, 320),
    plot(47, 20, 3086, 2688, 64), plot(47, 20, 3086, 2656, 304),
    foule(47, 9, 2), foule(47, 10, 5), foule(47, 22, 11), foule(47, 23, 10), foule(47, 27, 4),
    ennemi(47, 93, 5216, 872, DRAPEAU_NUL, 15),
    pnj(47, 71, 5216, 872, 952, S, DRAPEAU_MIS, 15),
    ennemi(47, 94, 5584, 544, COEUR_NUL, 1),
    objet(47, 30, 5592, 320, SANS_MEDAILLON, 1),
    objets(47, 1, 2), objets(47, 4, 10), objets(47, 5, 3),
    gemme(47, 186, 4736, 880),

    // ---- 48: the big enemies go one by one with their rooms ----
    plot(48, 36, 3254, 4400, 784), plot(48, 36, 3254, 4400, 880), plot(48, 36, 3254, 2624, 1120),
    plot(48, 36, 3252, 1440, 1072), plot(48, 36, 3252, 1872, 64), plot(48, 36, 3252, 1024, 512),
    plot(48, 36, 3252, 1200, 512), plot(48, 36, 1006, 288, 336),
    ennemi(48, 19, 1088, 1024, DRAPEAU_NUL, 18),
    ennemi(48, 24, 464, 544, DRAPEAU_NUL, 16),
    ennemi(48, 28, 3344, 1050, DRAPEAU_NUL, 17),
    ennemi(48, 35, 3024, 48, DRAPEAU_NUL, 14),
    ennemi(48, 40, 3973, 528, DRAPEAU_NUL, 19),
    ennemi(48, 43, 784, 48, DRAPEAU_NUL, 15),
    foule(48, 5, 15), foule(48, 18, 18), foule(48, 25, 11), foule(48, 53, 10),
    ennemi(48, 95, 2118, 518, DRAPEAU_NUL, 61),
    ennemi(48, 96, 1984, 560, DRAPEAU_NUL, 61),
    ennemi(48, 96, 2064, 560, DRAPEAU_NUL, 61),
    ennemi(48, 96, 2160, 560, DRAPEAU_NUL, 61),
    ennemi(48, 96, 1984, 624, DRAPEAU_NUL, 61),
    ennemi(48, 96, 2160, 624, DRAPEAU_NUL, 61),
    ennemi(48, 97, 134, 512, COEUR_NUL, 2),
    objet(48, 31, 4632, 336, SANS_MEDAILLON, 2),
    objets(48, 1, 4), objets(48, 3, 1), objets(48, 4, 12), objets(48, 5, 4), objets(48, 7, 5),
    gemme(48, 187, 4640, 96),

    // ---- 49 ----
    foule(49, 26, 11), foule(49, 32, 16), foule(49, 86, 35),
    ennemi(49, 98, 1424, 344, DRAPEAU_NUL, 27),
    ennemi(49, 99, 3166, 512, COEUR_NUL, 3),
    ennemi(49, 100, 2926, 320, COEUR_NUL, 3),
    ennemi(49, 100, 2958, 640, COEUR_NUL, 3),
    ennemi(49, 100, 3070, 480, COEUR_NUL, 3),
    ennemi(49, 100, 3278, 544, COEUR_NUL, 3),
    ennemi(49, 100, 3310, 384, COEUR_NUL, 3),
    pnj(49, 62, 3192, 48, 957, S, DRAPEAU_NUL, 29),
    objets(49, 1, 1), objets(49, 3, 2), objets(49, 4, 20), objets(49, 5, 8), objets(49, 7, 4),
    gemme(49, 188, 1696, 1184),

    // ---- 50 ----
    [] {
        Ligne l = foule(50, 51, 6);
        l.acteur = PIEGE;
        return l;
    }(),
    foule(50, 37, 5), foule(50, 1, 17), foule(50, 26, 38), foule(50, 56, 32), foule(50, 62, 3),
    foule(50, 64, 18), foule(50, 91, 12), foule(50, 101, 3),
    ennemi(50, 102, 2708, 816, DRAPEAU_NUL, 38),
    ennemi(50, 103, 3958, 272, COEUR_NUL, 4),
    objet(50, 32, 3992, 80, SANS_OBJET, 25),
    objets(50, 3, 1), objets(50, 4, 9), objets(50, 5, 9), objets(50, 6, 6),
    gemme(50, 189, 3104, 1296),

    // ---- 51: the companions stand on their own tiles ----
    [] {
        Ligne l = foule(51, 70, 2);
        l.acteur = MURS;
        return l;
    }(),
    foule(51, 7, 36), foule(51, 17, 16), foule(51, 29, 27), foule(51, 16, 13), foule(51, 61, 3),
    foule(51, 62, 3),
    ennemi(51, 104, 2064, 544, DRAPEAU_NUL, 24),
    ennemi(51, 49, 1968, 512, DRAPEAU_NUL, 24),
    sol(51, 5000, 1968, 512, DRAPEAU_NUL, 24),
    ennemi(51, 49, 2192, 512, DRAPEAU_NUL, 24),
    sol(51, 5000, 2192, 512, DRAPEAU_NUL, 24),
    ennemi(51, 105, 3960, 400, COEUR_NUL, 5),
    ennemi(51, 96, 3776, 304, COEUR_NUL, 5),
    sol(51, 5137, 3776, 304, COEUR_NUL, 5),
    ennemi(51, 96, 4208, 304, COEUR_NUL, 5),
    sol(51, 5137, 4208, 304, COEUR_NUL, 5),
    ennemi(51, 96, 3776, 640, COEUR_NUL, 5),
    sol(51, 5137, 3776, 640, COEUR_NUL, 5),
    ennemi(51, 96, 4208, 640, COEUR_NUL, 5),
    sol(51, 5137, 4208, 640, COEUR_NUL, 5),
    objets(51, 1, 1), objets(51, 3, 1), objets(51, 4, 7), objets(51, 5, 2), objets(51, 6, 4),
    gemme(51, 190, 4544, 320),

    // ---- 52 ----
    caisse(52, 1, 4960, 1296, 1), caisse(52, 1, 4944, 1312, 1), caisse(52, 1, 4960, 1328, 1),
    foule(52, 7, 19), foule(52, 30, 17), foule(52, 42, 19), foule(52, 62, 5),
    ennemi(52, 106, 2112, 816, DRAPEAU_NUL, 22),
    ennemi(52, 107, 3961, 480, COEUR_NUL, 6),
    objet(52, 33, 3992, 336, SANS_OBJET, 19),
    objets(52, 3, 1), objets(52, 4, 4), objets(52, 5, 3), objets(52, 6, 3), objets(52, 7, 1),
    gemme(52, 191, 4208, 816),

    // ---- 53 ----
    foule(53, 12, 15), foule(53, 13, 27), foule(53, 17, 1), foule(53, 33, 29), foule(53, 34, 20),
    foule(53, 61, 2),
    ennemi(53, 108, 1419, 342, DRAPEAU_NUL, 23),
    ennemi(53, 109, 2880, 1200, COEUR_NUL, 7),
    objet(53, 34, 3352, 80, SANS_OBJET, 20),
    objets(53, 3, 2), objets(53, 4, 5), objets(53, 5, 5), objets(53, 6, 3), objets(53, 7, 2),
    gemme(53, 192, 2368, 96),

    // ---- 54 ----
    caisse(54, 6, 1408, 1296, 5), caisse(54, 6, 1440, 1296, 3), caisse(54, 6, 1456, 1344, 3),
    caisse(54, 6, 1408, 1344, -1), caisse(54, 6, 1456, 1296, -1), caisse(54, 6, 1472, 1376, -1),
    caisses(54, 6, -1, 6), caisse(54, 6, 3648, 768, 3), caisses(54, 6, 4, 1),
    caisse(54, 6, 3776, 896, 2), caisse(54, 6, 3728, 816, 1),
    foule(54, 2, 10), foule(54, 41, 5), foule(54, 42, 14), foule(54, 62, 2), foule(54, 112, 31),
    ennemi(54, 110, 1121, 96, DRAPEAU_NUL, 23),
    ennemi(54, 111, 3168, 304, COEUR_NUL, 8),
    ennemi(54, 65, 3088, 272, COEUR_NUL, 8),
    ennemi(54, 65, 3296, 272, COEUR_NUL, 8),
    objet(54, 35, 3192, 80, SANS_OBJET, 18),
    objets(54, 3, 1), objets(54, 4, 8), objets(54, 5, 2), objets(54, 6, 1), objets(54, 7, 7),
    gemme(54, 193, 2544, 1392),

    // ---- 55 ----
    caisse(55, 5, 1888, 2464, -1), caisse(55, 5, 1888, 2480, -1), caisse(55, 5, 1888, 2496, -1),
    foule(55, 38, 28), foule(55, 39, 16), foule(55, 72, 12), foule(55, 118, 75),
    ennemi(55, 113, 1106, 2464, DRAPEAU_NUL, 16),
    ennemi(55, 114, 1024, 2464, DRAPEAU_NUL, 16),
    ennemi(55, 114, 1200, 2480, DRAPEAU_NUL, 16),
    ennemi(55, 114, 1152, 2544, DRAPEAU_NUL, 16),
    ennemi(55, 114, 1056, 2528, DRAPEAU_NUL, 16),
    ennemi(55, 114, 1232, 2544, DRAPEAU_NUL, 16),
    ennemi(55, 115, 1056, 496, COEUR_NUL, 9),
    ennemi(55, 116, 1025, 540, COEUR_NUL, 9),
    ennemi(55, 117, 1137, 540, COEUR_NUL, 9),
    objet(55, 36, 1112, 2960, SANS_OBJET, 17),
    objets(55, 3, 2), objets(55, 4, 7), objets(55, 5, 10), objets(55, 6, 2), objets(55, 7, 4),
    gemme(55, 194, 1296, 2976),

    // ---- 56: the villain waits by the relic until the boss falls ----
    rangee(56, 5, 2624, 272, -1, 5, 16), rangee(56, 5, 2624, 288, -1, 5, 16),
    rangee(56, 5, 2736, 272, -1, 5, 16), rangee(56, 5, 2736, 288, -1, 5, 16),
    Ligne{56, STATUES, 119, 0, 0, TOUJOURS, 12},
    foule(56, 119, 19),
    ennemi(56, 76, 1698, 1520, DRAPEAU_NUL, 11),
    ennemi(56, 49, 1666, 1472, DRAPEAU_NUL, 11),
    ennemi(56, 49, 1666, 1632, DRAPEAU_NUL, 11),
    objet(56, 14, 2707, 80, EPEE_MOINS_5),
    pnj(56, 90, 2710, 101, 775, S, EPEE_MOINS_5),
    ennemi(56, 120, 2704, 272, COEUR_NUL, 10),
    et(Ligne{56, PNJ1_MORT, 0, 0, 0, COEUR_NUL, 10}, EPEE_MOINS_5),
    objets(56, 4, 3), objets(56, 5, 4), objets(56, 7, 4),
    gemme(56, 195, 80, 1328),

    // ---- 57: the castle below sword level 5, the last dungeon from it ----
    pnj(57, 15, 1112, 344, 1352, S, MUSIQUE_SPECIALE),
    pnj(57, 90, 1208, 360, 1352, S, MUSIQUE_SPECIALE),
    pnj(57, 58, 1309, 2504, 1021, E, EPEE_MOINS_5),
    pnj(57, 58, 1429, 2824, 1021, N, EPEE_MOINS_5),
    pnj(57, 58, 2709, 504, 1090, S, EPEE_MOINS_5),
    pnj(57, 58, 2589, 584, 1090, E, EPEE_MOINS_5),
    pnj(57, 58, 2829, 584, 1090, W, EPEE_MOINS_5),
    et(pnj(57, 15, 1112, 361, 1016, S, COUR_TOT), AVANCE_AU_PLUS, 7),
    et(pnj(57, 15, 1640, 2745, 1016, E, COUR_TOT), AVANCE_PLUS, 7),
    pnj(57, 58, 989, 584, 1004, E, COUR_TOT),
    pnj(57, 58, 989, 824, 1004, E, COUR_TOT),
    et(pnj(57, 58, 1229, 584, 1008, W, COUR_TOT), AVANCE_AU_PLUS, 2),
    et(pnj(57, 58, 1229, 552, 1008, W, COUR_TOT), AVANCE_PLUS, 2),
    et(pnj(57, 58, 1229, 824, 1020, W, COUR_TOT), AVANCE_AU_PLUS, 5),
    et(pnj(57, 58, 1229, 792, 1020, W, COUR_TOT), AVANCE_PLUS, 5),
    et(pnj(57, 58, 1109, 504, 1005, S, COUR_TOT), AVANCE_AU_PLUS, 3),
    et(pnj(57, 58, 1077, 504, 1005, S, COUR_TOT), AVANCE_PLUS, 3),
    pnj(57, 58, 1549, 584, 1010, W, COUR_TOT),
    et(pnj(57, 58, 1549, 2744, 1022, W, COUR_TOT), AVANCE_AU_PLUS, 6),
    et(pnj(57, 58, 1549, 2712, 1022, W, COUR_TOT), AVANCE_PLUS, 6),
    et(pnj(57, 15, 1112, 361, 1083, S, COUR_TARD), AVANCE_PLUS, 35),
    pnj(57, 58, 1549, 2712, 1032, W, COUR_TARD), pnj(57, 58, 789, 792, 1037, N, COUR_TARD),
    pnj(57, 58, 1949, 104, 1038, E, COUR_TARD), pnj(57, 58, 1869, 104, 1039, W, COUR_TARD),
    pnj(57, 58, 1365, 776, 1040, S, COUR_TARD), pnj(57, 58, 1061, 504, 1041, S, COUR_TARD),
    pnj(57, 58, 1157, 504, 1042, S, COUR_TARD), pnj(57, 58, 725, 504, 1043, S, COUR_TARD),
    pnj(57, 58, 149, 912, 1054, N, COUR_TARD), pnj(57, 58, 2069, 912, 1055, N, COUR_TARD),
    pnj(57, 58, 1381, 504, 1056, S, COUR_TARD), pnj(57, 58, 1705, 286, 1057, S, COUR_TARD),
    pnj(57, 102, 114, 566, 1044, S, COUR_TARD), pnj(57, 103, 96, 598, 1045, S, COUR_TARD),
    pnj(57, 104, 160, 560, 1046, S, COUR_TARD), pnj(57, 106, 192, 80, 1050, S, COUR_TARD),
    pnj(57, 107, 96, 128, 1051, S, COUR_TARD), pnj(57, 108, 336, 80, 1052, S, COUR_TARD),
    pnj(57, 36, 176, 352, 1053, S, COUR_TARD),
    rangee(57, 5, 704, 3632, -1, 5, 16, EPEE_5), rangee(57, 5, 704, 3648, -1, 5, 16, EPEE_5),
    rangee(57, 5, 816, 3632, -1, 5, 16, EPEE_5), rangee(57, 5, 816, 3648, -1, 5, 16, EPEE_5),
    et(pnj(57, 15, 80, 3657, 1083, S, EPEE_5), K50_VIVANT),
    et(ennemi(57, 50, 2694, 272, EPEE_5), K50_VIVANT),
    [] { // the boss's ten companion pairs, down until its script raises them
        Ligne l = et(Ligne{57, PAIRE, 114, 2640, 256, EPEE_5, 0, 122}, K50_VIVANT);
        l.nb = 10;
        l.pas = 16;
        return l;
    }(),
    et(foule(57, 46, 24, EPEE_5), K50_VIVANT), et(foule(57, 47, 22, EPEE_5), K50_VIVANT),
    et(foule(57, 48, 31, EPEE_5), K50_VIVANT),
    et(pnj(57, 15, 2712, 304, 1083, S, EPEE_5), K50_BATTU),
    et(ennemi(57, 89, 2710, 64, EPEE_5), K50_BATTU),
    et(pnj(57, 58, 2349, 264, 1371, S, EPEE_5), K50_BATTU),
    et(ennemi(57, 31, 784, 3632, EPEE_5), DRAPEAU_NUL, 7),
    pnj(57, 105, 96, 768, 1048),
    Ligne{57, CONTENU, 1048, 6, 50},
    foule(57, 121, 11),
    objet(57, 4, 2624, 508), objet(57, 7, 2800, 508),
    gemme(57, 197, 64, 432), gemme(57, 198, 1840, 512),
    pnj(57, 112, 2392, 64, 1373, S, CHAMBRE_OUVERTE),
    pnj(57, 113, 2466, 134, 1375, S, CHAMBRE_OUVERTE),
    pnj(57, 114, 2320, 128, 1376, S, CHAMBRE_OUVERTE),

    // ---- 58: closed until the castle's boss is beaten ----
    pnj(58, 6, 1168, 1512, 1119, S, K50_VIVANT),
    caisse(58, 5, 2144, 1328, 0, true, K50_BATTU), caisse(58, 5, 2144, 1344, 0, true, K50_BATTU),
    caisse(58, 5, 2144, 1360, 0, true, K50_BATTU),
    pnj(58, 6, 1024, 1480, 1114, S, K50_BATTU),
    Ligne{58, CONTENU, 1114, 64, 94, K50_BATTU},
    pnj(58, 6, 472, 1056, 1125, S, K50_BATTU), pnj(58, 6, 792, 96, 1131, S, K50_BATTU),
    pnj(58, 6, 488, 80, 1134, S, K50_BATTU), pnj(58, 6, 2088, 1520, 1136, S, K50_BATTU),
    pnj(58, 6, 216, 1296, 1137, S, K50_BATTU), pnj(58, 6, 1752, 1056, 1138, S, K50_BATTU),
    pnj(58, 6, 2024, 1328, 1143, S, K50_BATTU), pnj(58, 6, 1464, 336, 1144, S, K50_BATTU),
    Ligne{58, IMMO_TOUS, 0, 0, 0, K50_BATTU},
    pnj(58, 6, 1168, 1512, 1120, S, K50_BATTU), pnj(58, 6, 2072, 96, 1147, S, K50_BATTU),
    foule(58, 123, 27, K50_BATTU),
    [] {
        Ligne l = ennemi(58, 124, 400, 1008, K50_BATTU);
        l.nb = 4;
        l.pas = 48;
        return l;
    }(),
    ennemi(58, 125, 2000, 1264, K50_BATTU), ennemi(58, 125, 2048, 1264, K50_BATTU),
    ennemi(58, 125, 2096, 1264, K50_BATTU),
    ennemi(58, 125, 720, 144, K50_BATTU), ennemi(58, 125, 768, 144, K50_BATTU),
    ennemi(58, 125, 816, 144, K50_BATTU),
    ennemi(58, 125, 64, 1248, K50_BATTU), ennemi(58, 125, 112, 1248, K50_BATTU),
    ennemi(58, 125, 176, 1360, K50_BATTU), ennemi(58, 125, 240, 1360, K50_BATTU),
    ennemi(58, 125, 1328, 288, K50_BATTU), ennemi(58, 125, 1408, 400, K50_BATTU),
    ennemi(58, 125, 1488, 400, K50_BATTU),
    foule(58, 125, 7, K50_BATTU), foule(58, 126, 13, K50_BATTU),
    et(ennemi(58, 127, 1081, 513, K50_BATTU), COEUR_NUL, 11),
    objet(58, 3, 992, 432),
    gemme(58, 199, 1232, 432),

    // ---- 59 ----
    foule(59, 17, 4), foule(59, 26, 45), foule(59, 42, 15), foule(59, 61, 9),
    ennemi(59, 128, 4445, 496, COEUR_NUL, 12),

    // ---- 60: the boss and its two companions start down ----
    pnj(60, 8, 1112, 1264, 1343),
    ennemi(60, 141, 1092, 1216), mort(60),
    ennemi(60, 136, 992, 1232), mort(60),
    ennemi(60, 136, 1208, 1232), mort(60),
    pnj(60, 15, 2320, 0, 1346),
    pnj(60, 90, 2320, 80, 1347),
    pnj(60, 111, 1074, 2182, 1327), pnj(60, 111, 114, 1462, 1333), pnj(60, 111, 434, 1462, 1336),
    pnj(60, 111, 754, 1462, 1337), pnj(60, 111, 1074, 262, 1338), pnj(60, 111, 1074, 1462, 1339),
    pnj(60, 111, 1394, 1462, 1340), pnj(60, 111, 2034, 1462, 1341),
    foule(60, 129, 3), foule(60, 130, 8), foule(60, 131, 6), foule(60, 132, 3), foule(60, 133, 3),
    foule(60, 134, 8), foule(60, 135, 3), foule(60, 136, 7), foule(60, 137, 3), foule(60, 138, 7),
    foule(60, 139, 5), foule(60, 140, 10),
};

// The solid box under a statue at its first place.
const int STATUE_DX = 3, STATUE_DY = 11;

struct SalleCombat {
    int zone, gauche, haut;
};

// The block rooms of zone 47 keep only their own blocks.
const SalleCombat SALLES_BLOCS[] = {{47, 4160, 1200}, {47, 5120, 0}};

bool remplie(Cond c, int va, int zone, Jeu& jeu, Joueur& j) {
    const int d = zone - 46;
    switch (c) {
    case TOUJOURS: return true;
    case DRAPEAU_NUL: return j.getCoffre(d, va) == 0;
    case DRAPEAU_MIS: return j.getCoffre(d, va) != 0;
    case COEUR_NUL: return j.getCoeur(va) == 0;
    case SANS_MEDAILLON: return !j.hasMedaillon(va);
    case SANS_OBJET: return j.hasObjet(va) == 0;
    case GEMME_NON: return j.getGemme(va) == 0;
    case EPEE_MOINS_5: return j.getEpee() < 5;
    case EPEE_5: return j.getEpee() >= 5;
    case K50_VIVANT: return j.getEnnemi(50) == 0;
    case K50_BATTU: return j.getEnnemi(50) != 0;
    case MUSIQUE_SPECIALE: return jeu.getAudio() && jeu.getAudio()->isSpecial();
    case COUR_TOT: return j.getEpee() == 0 && j.hasObjet(13) == 0;
    case COUR_TARD: return j.getEpee() < 5 && (j.getEpee() != 0 || j.hasObjet(13) != 0);
    case AVANCE_AU_PLUS: return j.getAvancement() <= va;
    case AVANCE_PLUS: return j.getAvancement() > va;
    case CHAMBRE_OUVERTE: return jeu.getMonde()->motifValue(2384, 256) == 6032;
    }
    return false;
}

const int CELLULE = 16, CASE = Placeur::CASE;

// The cells a row with a place stands on, copy by copy.
template <class F> void parPlace(const Ligne& l, F f) {
    if (l.acteur == STATUES) {
        int n = 0;
        const Ennemi::Deplacement* st = Ennemi::statues(n);
        for (int k = 0; k < n; k++)
            f(st[k].x, st[k].y), f(st[k].versX, st[k].versY);
        return;
    }
    if (l.x == LIBRE || l.acteur == MORT || l.acteur == PNJ1_MORT || l.acteur == IMMO_TOUS ||
        l.acteur == CONTENU || l.acteur == MURS)
        return;
    for (int k = 0; k < l.nb; k++)
        f(l.x + k * l.pas, l.y);
}

// The zone's placer: never a room where an enemy or a block has a place of
// its own (bosses, mini-bosses, guards, block rooms). Each room to clear
// first gets one enemy that is made whatever the story, so that clearing it
// always takes a fight.
Placeur placeur(Monde& m, int zone) {
    std::set<Placeur::Case> exclues, aNettoyer, pris;
    for (const SalleCombat& s : SALLES_BLOCS)
        if (s.zone == zone) exclues.insert({s.gauche, s.haut});
    for (const SalleANettoyer& s : sallesANettoyer())
        if (s.zone == zone) aNettoyer.insert({s.gauche, s.haut});
    for (const Ligne& l : LIGNES) {
        if (l.zone != zone) continue;
        const bool garde = l.acteur == ENNEMI || l.acteur == CAISSE;
        parPlace(l, [&](int x, int y) {
            Placeur::prend(pris, x, y);
            if (garde) {
                const Monde::Rectangle r = Monde::salle(zone, x, y);
                exclues.insert({r.gauche, r.haut});
            }
        });
    }
    auto salleDe = [zone](int x, int y) {
        const Monde::Rectangle r = Monde::salle(zone, x, y);
        return Placeur::Salle{r.gauche, r.haut, r.droite, r.bas};
    };
    return Placeur(m, salleDe, exclues, aNettoyer, pris);
}

// Cells wide of an enemy kind's box: the crowd's only sprite wider than three.
int largeur(const Ligne& l) {
    return l.acteur == ENNEMI && l.kind == 61 ? 9 : CASE;
}

// The crowd's kind that no weapon hurts.
bool invincible(const Ligne& l) {
    return l.acteur == ENNEMI && l.kind == 61;
}

// An enemy that is made in every story and counts when its room is cleared.
bool sure(const Ligne& l) {
    return l.acteur == ENNEMI && l.cond == TOUJOURS && l.cond2 == TOUJOURS && l.kind != 17 &&
           !invincible(l);
}

// A place for one copy of a placed row: enemies at their box's corner,
// pickups and blocks in its middle so the ways round them stay open.
bool placeDe(Placeur& p, const Ligne& l, int& x, int& y) {
    if (l.acteur == MURS) return p.ecran(x, y);
    if (sure(l) && p.placeSure(largeur(l), CASE, x, y)) return true;
    if (!p.place(largeur(l), CASE, x, y, invincible(l))) return false;
    if (l.acteur == OBJET || l.acteur == CAISSE) x += CELLULE, y += CELLULE;
    return true;
}

Ennemi* dernierEnnemi(Jeu& jeu) {
    Ennemi* e = static_cast<Ennemi*>(jeu.getEnnemi()->getLast());
    return e != jeu.getEnnemi() ? e : nullptr;
}

void mortDernier(Jeu& jeu) {
    if (Ennemi* e = dernierEnnemi(jeu)) e->setVie(0);
}

void cree(Jeu& jeu, Joueur& j, const Ligne& l, int x, int y) {
    Monde& m = *jeu.getMonde();
    switch (l.acteur) {
    case ENNEMI:
    case MURS: jeu.ajouteEnnemi(l.kind, x, y, true); break;
    case PIEGE: jeu.ajoutePiege(l.kind, x, y, true); break;
    case OBJET: jeu.ajouteObjet(l.kind, x, y, l.arg, 1); break;
    case PNJ: jeu.ajoutePnj(l.kind, x, y, l.arg, static_cast<Direction>(l.arg2)); break;
    case CAISSE: jeu.ajouteCaisse(l.kind, x, y, l.arg, l.arg2); break;
    case SOL:
        if (l.arg) jeu.ajouteEnnemi(l.arg, x, y, true);
        m.setValeur(x, y, l.kind, 2);
        break;
    case MORT: mortDernier(jeu); break;
    case PAIRE:
        jeu.ajouteEnnemi(l.kind, x, y, true);
        mortDernier(jeu);
        jeu.ajouteEnnemi(l.arg, x, y, true);
        mortDernier(jeu);
        break;
    case STATUES: {
        int n = 0;
        const Ennemi::Deplacement* st = Ennemi::statues(n);
        for (int k = 0; k < n; k++) {
            const Ennemi::Deplacement& s = st[k];
            if (j.getCoffre(l.zone - 46, l.va) != 0) {
                jeu.ajouteEnnemi(l.kind, s.versX, s.versY, true);
                continue;
            }
            jeu.ajouteEnnemi(l.kind, s.x, s.y, true);
            const int qx = (s.x + STATUE_DX) / 8, qy = (s.y + STATUE_DY) / 8;
            for (int q = 0; q < 4; q++)
                m.setMurs(qx + q % 2, qy + q / 2, 1);
        }
        break;
    }
    case PNJ1_MORT:
        if (Pnj* p = jeu.getPnj()->getSuivant()) p->setVie(0);
        break;
    case IMMO_TOUS:
        for (Pnj* p = jeu.getPnj()->getSuivant(); p; p = p->getSuivant())
            p->setImmo(true);
        break;
    case CONTENU: m.setContenu(x, y, l.kind); break;
    }
}

} // namespace

void peupleDonjon(Jeu& jeu, int zone) {
    Joueur* j = jeu.getJoueur();
    if (!j || !jeu.getMonde()) return;
    Placeur p = placeur(*jeu.getMonde(), zone);
    for (const Ligne& l : LIGNES) {
        if (l.zone != zone) continue;
        const bool oui = remplie(l.cond, l.va, zone, jeu, *j) && remplie(l.cond2, l.va2, zone, jeu, *j);
        for (int k = 0; k < l.nb; k++) {
            int x = l.x + k * l.pas, y = l.y;
            // A placed row takes its boxes whether or not it is made, so the
            // rest of the crowd stands where it always does.
            if (l.x == LIBRE && !placeDe(p, l, x, y)) x = y = 0;
            if (oui) cree(jeu, *j, l, x, y);
        }
    }
}

std::vector<Monde::PlaceActeur> placesDonjons() {
    std::vector<Monde::PlaceActeur> v;
    for (const Ligne& l : LIGNES) {
        Monde::Liste liste = Monde::L_ENNEMI;
        switch (l.acteur) {
        case ENNEMI:
        case PAIRE:
        case STATUES: break;
        case SOL:
            if (!l.arg) continue;
            break;
        case PIEGE: liste = Monde::L_PIEGE; break;
        case PNJ: liste = Monde::L_PNJ; break;
        case OBJET:
        case CAISSE: liste = Monde::L_OBJET; break; // a block lies on one cell, as a pickup
        default: continue;
        }
        parPlace(l, [&](int x, int y) {
            v.push_back(Monde::PlaceActeur{l.zone, liste, l.acteur == SOL ? l.arg : l.kind, x, y});
        });
    }
    return v;
}
