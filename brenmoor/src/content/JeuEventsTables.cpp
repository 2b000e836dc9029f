// The rows of the dungeons' switches, cracked walls, locked doors and room
// events.
#include "JeuEvents.h"

namespace {

// Fills the unused slots of a Condition, which has room for exactly three tests; tient passes over
// it.
constexpr TestSalle T0{M_AUCUNE, '=', 0};
// The helpers below build one test each, with v in pixels of the zone's map, not in screens or
// cells.
constexpr TestSalle gaucheEst(int v) {
    return {M_GAUCHE, '=', v};
}
constexpr TestSalle hautEst(int v) {
    return {M_HAUT, '=', v};
}
// Strict: a point at v itself is left to xSur(v).
constexpr TestSalle xSous(int v) {
    return {M_X, '<', v};
}
// A position on a split's boundary belongs to the upper side, so a door or
// wall never opens (or spends a key) without setting its flag.
constexpr TestSalle xSur(int v) {
    // xSur(3040) becomes x > 3039, so 3040 passes here and fails xSous(3040). Always split with
    // the same number on both sides.
    return {M_X, '>', v - 1};
}
constexpr TestSalle ySous(int v) {
    return {M_Y, '<', v};
}
constexpr TestSalle ySur(int v) {
    return {M_Y, '>', v - 1};
}
// Measures where the hero stands, which can differ from the point of the call, such as a blast's.
// Rows use it to tell apart switches or doors within one wide room.
constexpr TestSalle hxSous(int v) {
    return {M_HEROS_X, '<', v};
}
constexpr TestSalle hxSur(int v) {
    return {M_HEROS_X, '>', v - 1};
}
constexpr TestSalle gaucheSous(int v) {
    return {M_GAUCHE, '<', v};
}
// Strict, unlike gaucheDes: gaucheSur(3200) refuses a room whose left edge is exactly 3200.
constexpr TestSalle gaucheSur(int v) {
    return {M_GAUCHE, '>', v};
}
// The upper side of a split by the room's left edge: the door between the
// rooms at 1600 and 1920 of zone 15 is met from both, and sets its flag
// from either.
constexpr TestSalle gaucheDes(int v) {
    // At 1600 this gives 1600 > 1599 and holds, while gaucheSous(1600) fails, so the two share out
    // the rooms with no gap and no overlap.
    return {M_GAUCHE, '>', v - 1};
}
// Strict as well. Zone 28 pairs it with a separate row for a top edge of exactly 960.
constexpr TestSalle hautSur(int v) {
    return {M_HAUT, '>', v};
}
// Matches a room by where it ends, whatever its height or top edge.
constexpr TestSalle basEst(int v) {
    return {M_BAS, '=', v};
}

// Three empty tests, so it holds at any point of the zone. In a table where the first match wins,
// it must come after narrower rows of the same zone and family.
constexpr Condition partout() {
    return {{T0, T0, T0}};
}
// Takes one or two tests; the third slot stays empty.
constexpr Condition si(TestSalle a, TestSalle b = T0) {
    return {{a, b, T0}};
}
// The room's corner takes two of the three slots, leaving one for a split inside the room.
constexpr Condition salle(int l, int t, TestSalle a = T0) {
    return {{gaucheEst(l), hautEst(t), a}};
}
// With only the left edge fixed, every room of the zone starting at that x matches, whatever its
// top. Use salle when two such rooms need different rows.
constexpr Condition gauche(int l, TestSalle a = T0) {
    return {{gaucheEst(l), a, T0}};
}
constexpr Condition haut(int t, TestSalle a = T0) {
    return {{hautEst(t), a, T0}};
}

// ouvre ignores it because its kind is negative; i and j are never used as a cell there.
constexpr Ouvre RIEN{-1, -1, -1};
// i and j are 16-pixel cells, while the conditions use pixels: cell 309 starts at pixel 4944.
constexpr Ouvre P(int i, int j, int k) {
    return {i, j, k};
}

// Fills in no second passage and no ground to lay. Without mi and mj, the -1 default means that no
// cell is marked. A switch with two passages has to be written out in full, as zone 25's is.
constexpr RegleInterrupteur S(int zone, Condition c, Ouvre p, int n, int mi = -1, int mj = -1) {
    return {zone, c, p, RIEN, n, mi, mj, 0, 0, 0};
}
// A switch that lays ground instead of opening a passage.
constexpr RegleInterrupteur POSE(int zone, Condition c, int x, int y, int tuile, int n) {
    // With no passage given, celluleInterrupteur has no door to stand by and searches the whole
    // zone for a place.
    return {zone, c, RIEN, RIEN, n, -1, -1, x, y, tuile};
}

// n is the flag number within the dungeon, and it shares one numbering with MURS, PORTES and the
// boss door's flag 0. A new row needs a number that none of them uses in its zone, or opening one
// thing would record another. In zone 18's room (4480, 720), a hero at 4799 sets flag 21 and opens
// P(280, 51, 1); at 4800 he sets flag 22 and opens P(309, 60, 0).
const RegleInterrupteur INTERRUPTEURS[] = {
    S(15, gauche(0), P(9, 45, 0), 5),
    S(15, salle(320, 0), P(29, 15, 0), 7),
    S(15, salle(320, 240), P(49, 45, 0), 6),

    S(16, gauche(640), P(60, 51, 1), 9, 42, 47),
    S(16, gauche(1280), P(89, 15, 0), 10, 89, 22),
    S(16, gauche(0), P(9, 15, 0), 11),
    S(16, gauche(3200), P(204, 15, 0), 12),
    S(16, salle(3520, 0), P(240, 2, 1), 13),
    S(16, salle(3840, 0), P(240, 10, 1), 14),
    S(16, salle(4480, 0), P(280, 6, 1), 15),
    S(16, salle(4480, 240), P(289, 30, 0), 16),
    S(16, salle(4480, 480), P(280, 36, 1), 17),
    S(16, salle(3520, 240), P(269, 45, 0), 18),
    S(16, salle(3520, 720), P(229, 45, 0), 19),
    S(16, salle(3840, 1440), P(240, 92, 1), 20),
    S(16, salle(2880, 720, xSous(3040)), P(180, 66, 1), 21),
    POSE(16, gauche(2560), 2784, 352, 1362, 22),
    POSE(16, salle(2880, 240), 2960, 352, 1362, 23),
    POSE(16, salle(2880, 720, xSur(3040)), 3104, 1056, 1362, 24),

    S(17, salle(2240, 960), P(154, 75, 0), 12),
    S(17, salle(2240, 240), P(180, 21, 1), 13),
    S(17, gauche(2880), P(200, 81, 1), 14),
    S(17, salle(3200, 960), P(209, 75, 0), 15),
    S(17, salle(3200, 1680), P(200, 111, 1), 16),

    S(18, salle(1920, 0), P(160, 21, 1), 12),
    S(18, salle(2240, 960), P(189, 60, 0), 13),
    S(18, salle(2560, 720), P(169, 60, 0), 14),
    S(18, salle(2240, 720), P(149, 60, 0), 15),
    S(18, salle(3200, 960), P(200, 66, 1), 16),
    S(18, salle(3840, 720), P(260, 51, 1), 17),
    S(18, salle(3520, 720), P(240, 51, 1), 18),
    S(18, salle(3520, 480), P(240, 36, 1), 19),
    S(18, salle(4480, 0), P(289, 30, 0), 20),
    S(18, salle(4480, 720, hxSous(4800)), P(280, 51, 1), 21),
    S(18, salle(4480, 720, hxSur(4800)), P(309, 60, 0), 22),
    POSE(18, salle(4160, 0), 4320, 128, 1727, 23),

    S(19, gauche(0), P(9, 45, 0), 7),
    S(19, gauche(960), P(80, 51, 1), 8),
    S(19, gauche(1920), P(129, 30, 0), 9),
    S(19, gauche(1600), P(129, 60, 0), 10),
    S(19, salle(2240, 0), P(149, 15, 0), 11),
    S(19, salle(2240, 960), P(140, 66, 1), 12),
    S(19, gauche(2880), P(180, 36, 1), 13),

    S(21, salle(320, 240), P(29, 15, 0), 1),
    S(21, salle(320, 720), P(40, 51, 1), 2),
    S(21, gauche(640), P(40, 6, 1), 3),
    S(21, gauche(1280), P(89, 30, 0), 4),
    S(21, gauche(1920), P(120, 51, 1), 5),
    S(21, gauche(2560), P(169, 15, 0), 6),
    S(21, gauche(2880), P(189, 15, 0), 7),
    S(21, salle(3200, 0), P(229, 30, 0), 8),
    S(21, salle(3200, 720), P(229, 45, 0), 9),
    S(21, gauche(4160), P(280, 21, 1), 10),

    S(22, gauche(0), P(9, 75, 0), 10),
    S(22, gauche(640), P(40, 21, 1), 11),
    S(22, gauche(2560), P(169, 30, 0), 12),
    S(22, salle(2880, 1200), P(189, 75, 0), 13),
    S(22, salle(2880, 480), P(209, 45, 0), 14, 217, 42),

    S(23, gauche(1280), P(89, 30, 0), 6),
    S(23, gauche(2240), P(140, 51, 1), 7),
    S(23, gauche(2560), P(180, 21, 1), 8),
    S(23, gauche(3200, hxSur(3360)), P(200, 6, 1), 9),
    S(23, gauche(3200, hxSous(3360)), P(220, 6, 1), 10),

    S(24, gauche(640), P(60, 36, 1), 10),
    S(24, gauche(1280), P(89, 60, 0), 11),
    S(24, gauche(1600), P(109, 60, 0), 12),
    S(24, salle(1920, 720), P(120, 51, 1), 13, 124, 47),
    S(24, salle(1920, 480), P(129, 45, 0), 14),
    S(24, gauche(2240), P(149, 15, 0), 15),
    S(24, gauche(2560), P(160, 66, 1), 16),
    S(24, gauche(2880), P(180, 66, 1), 17),
    S(24, gauche(3200), P(240, 6, 1), 18),

    S(25, haut(240), P(69, 30, 0), 10),
    S(25, haut(1200), P(69, 90, 0), 11, 77, 85),
    {25, salle(960, 1440), P(60, 96, 1), P(69, 105, 0), 12, -1, -1, 0, 0, 0},
    S(25, gauche(1280), P(89, 90, 0), 13),
    S(25, gauche(1920), P(129, 75, 0), 14),

    S(26, gauche(0), P(9, 60, 0), 2),
    S(26, salle(320, 720), P(29, 60, 0), 3),
    S(26, salle(320, 960), P(49, 90, 0), 4),
    S(26, salle(960, 960), P(60, 66, 1), 5),
    S(26, salle(320, 240), P(60, 21, 1), 6),
    S(26, salle(960, 240, hxSous(1104)), P(69, 30, 0), 7),
    S(26, salle(960, 240, hxSur(1104)), P(69, 15, 0), 8),
    S(26, salle(1280, 240, hxSous(1600)), P(80, 21, 1), 9),
    S(26, salle(1280, 960), P(89, 60, 0), 10),
    S(26, salle(1280, 1200), P(89, 90, 0), 11),
    S(26, salle(1600, 720), P(109, 60, 0), 12),
    S(26, salle(1280, 240, hxSur(1600)), P(120, 21, 1), 13),

    S(27, salle(320, 960), P(29, 75, 0), 8),
    S(27, salle(320, 1440), P(29, 120, 0), 9),
    S(27, salle(640, 960), P(40, 66, 1), 10),
    S(27, salle(640, 1680), P(40, 111, 1), 11),

    S(28, haut(960), P(60, 66, 1), 1),
    S(28, haut(2160), P(60, 141, 1), 2),
    S(28, haut(720), P(160, 51, 1), 3),
};

// Each tile number appears once, so the order of the rows does not matter. The shape has to name
// the half the tile draws: 1488 is a left half and 1489 a right one, and swapping them would shift
// the passage by a column. The F_PAIRE tiles draw both halves with one number, which is why
// exploseMur looks at the neighbour.
const TuileFissure FISSURES[] = {
    {532, F_DEHORS_0},     {533, F_DEHORS_0D},    {790, F_DEHORS_1},     {791, F_DEHORS_1D},
    {1488, F_HAUT_GAUCHE}, {1846, F_HAUT_GAUCHE}, {1489, F_HAUT_DROITE}, {1847, F_HAUT_DROITE},
    {1490, F_BAS_GAUCHE},  {1848, F_BAS_GAUCHE},  {1491, F_BAS_DROITE},  {1849, F_BAS_DROITE},
    {1699, F_PAIRE_HAUT},  {2640, F_PAIRE_HAUT},  {3122, F_PAIRE_HAUT},  {3273, F_PAIRE_HAUT},
    {3838, F_PAIRE_HAUT},  {1700, F_PAIRE_BAS},   {2641, F_PAIRE_BAS},   {3123, F_PAIRE_BAS},
    {3274, F_PAIRE_BAS},   {3839, F_PAIRE_BAS},   {1495, F_GAUCHE},      {1701, F_GAUCHE},
    {2308, F_GAUCHE},      {2320, F_GAUCHE},      {2772, F_GAUCHE},      {2932, F_GAUCHE},
    {3124, F_GAUCHE},      {3275, F_GAUCHE},      {3572, F_GAUCHE},      {1496, F_DROITE},
    {1702, F_DROITE},      {2309, F_DROITE},      {2321, F_DROITE},      {2773, F_DROITE},
    {2933, F_DROITE},      {3125, F_DROITE},      {3276, F_DROITE},      {3573, F_DROITE},
    {1006, F_SOL},         {1711, F_SOL},         {2934, F_SOL},         {3161, F_SOL},
};

// The flag's dungeon index follows from the zone, so zone 15 writes to index 0. Leaving ici out
// means the place is derived from the condition.
constexpr DrapeauOuverture M(int zone, Famille f, Condition c, int n, Ouvre ici = RIEN) {
    return {zone, f, c, zone - 15, n, ici};
}
// All outdoor zones share index 14, so their numbers must differ from one zone to the next, not
// just within one.
constexpr DrapeauOuverture DEHORS(int zone, Condition c, int n) {
    return {zone, W_DEHORS, c, 14, n, RIEN};
}

// drapeauPour takes the first row that holds, separately for each zone and family, so zone 16's
// horizontal and vertical walls do not compete. In zone 27's room at 1920 two walls are told apart
// by the blast's y: 1071 sets flag 2, 1072 sets flag 3. A wall that matches no row would open
// without being recorded.
const DrapeauOuverture MURS[] = {
    DEHORS(2, partout(), 0),
    DEHORS(3, partout(), 2),
    DEHORS(5, partout(), 3),
    DEHORS(6, partout(), 4),
    DEHORS(8, partout(), 5),
    DEHORS(9, partout(), 6),
    DEHORS(10, partout(), 7),
    DEHORS(14, si(xSous(640)), 8),
    DEHORS(14, si({M_X, '>', 639}), 9),

    M(16, W_HORIZONTAL, partout(), 2),
    M(16, W_VERTICAL, si(gaucheSous(3200)), 3),
    M(16, W_VERTICAL, si(gaucheDes(3200)), 1),
    M(17, W_HORIZONTAL, salle(640, 240), 1),
    M(17, W_HORIZONTAL, salle(640, 1200), 3),
    M(17, W_HORIZONTAL, gauche(2880), 6),
    M(17, W_HORIZONTAL, gauche(3520), 7),
    M(17, W_VERTICAL, gauche(960), 2),
    M(17, W_VERTICAL, gauche(2560), 5),
    M(17, W_SOL, partout(), 4),
    M(18, W_HORIZONTAL, gauche(3840), 10),
    M(18, W_HORIZONTAL, gauche(4480), 11),
    M(18, W_SOL, partout(), 9),
    M(19, W_VERTICAL, partout(), 1),
    M(20, W_VERTICAL, salle(960, 720), 29),
    M(20, W_VERTICAL, salle(960, 960), 30),
    M(20, W_VERTICAL, salle(1600, 720), 31),
    M(20, W_VERTICAL, salle(1600, 960), 32),
    M(22, W_HORIZONTAL, gauche(0), 1),
    M(22, W_HORIZONTAL, gauche(960), 2),
    M(22, W_VERTICAL, partout(), 3),
    M(23, W_VERTICAL, gauche(1280), 1),
    M(23, W_VERTICAL, gauche(1920), 2),
    M(23, W_VERTICAL, haut(720), 4),
    M(23, W_VERTICAL, haut(960), 5),
    M(23, W_SOL, partout(), 3),
    M(24, W_HORIZONTAL, partout(), 4),
    M(24, W_VERTICAL, partout(), 3),
    M(24, W_SOL, haut(960), 1),
    M(24, W_SOL, haut(0), 2),
    M(25, W_HORIZONTAL, gauche(640), 2),
    M(25, W_HORIZONTAL, gauche(1600), 3),
    M(25, W_HORIZONTAL, gauche(1920), 4),
    M(25, W_VERTICAL, partout(), 1),
    M(26, W_VERTICAL, partout(), 1),
    M(27, W_HORIZONTAL, gauche(1600), 1),
    M(27, W_HORIZONTAL, gauche(1920, ySous(1072)), 2),
    M(27, W_HORIZONTAL, gauche(1920, ySur(1072)), 3),
};

// Here too the first row that holds wins. In zone 16, a room with its top at 960 and its left edge
// beyond 3200 takes flag 7, since the haut(960) row comes before gaucheSur(3200). Zone 20's rows
// split at the hero's x of 1440, the middle of rooms that have a door on either side. A door that
// can be opened from two rooms needs a condition that gives the same flag from both.
const DrapeauOuverture PORTES[] = {
    M(15, W_PORTE_H, partout(), 2, P(49, 15, 0)),
    M(15, W_PORTE_V, si(basEst(960)), 1),
    M(15, W_PORTE_V, haut(240, gaucheSous(1600)), 3),
    M(15, W_PORTE_V, haut(240, gaucheDes(1600)), 4, P(120, 21, 1)),
    M(16, W_PORTE_H, gauche(1600), 4),
    M(16, W_PORTE_H, haut(1200), 6),
    M(16, W_PORTE_H, haut(960), 7),
    M(16, W_PORTE_H, si(gaucheSur(3200)), 8),
    M(16, W_PORTE_V, partout(), 5),
    M(17, W_PORTE_H, salle(640, 240), 8),
    M(17, W_PORTE_H, salle(960, 720), 9),
    M(17, W_PORTE_H, salle(640, 1200), 10),
    M(17, W_PORTE_H, gauche(2880), 11),
    M(18, W_PORTE_H, gauche(1920), 3),
    M(18, W_PORTE_H, gauche(4480, hxSous(4800)), 6),
    M(18, W_PORTE_H, gauche(4480, hxSur(4800)), 7),
    M(18, W_PORTE_V, salle(1600, 240), 1),
    M(18, W_PORTE_V, salle(1600, 720), 2),
    M(18, W_PORTE_V, gauche(1920), 4),
    M(18, W_PORTE_V, gauche(4160), 5),
    M(18, W_PORTE_V, gauche(4480), 8),
    M(19, W_PORTE_H, haut(720), 2, P(29, 45, 0)),
    M(19, W_PORTE_H, haut(960), 3),
    M(19, W_PORTE_H, haut(480), 4),
    M(19, W_PORTE_V, haut(0), 5),
    M(19, W_PORTE_V, haut(960), 6),
    M(20, W_PORTE_H, haut(720), 15, P(29, 45, 0)),
    M(20, W_PORTE_H, haut(480, hxSous(1440)), 18),
    M(20, W_PORTE_H, haut(480, hxSur(1440)), 28),
    M(20, W_PORTE_H, haut(240, hxSous(1440)), 21),
    M(20, W_PORTE_H, haut(240, hxSur(1440)), 25),
    M(20, W_PORTE_H, haut(0), 22, P(29, 15, 0)),
    M(20, W_PORTE_V, salle(960, 240), 20),
    M(20, W_PORTE_V, salle(960, 480), 17),
    M(20, W_PORTE_V, salle(1600, 240), 24),
    M(20, W_PORTE_V, salle(1600, 480), 27),
    M(20, W_PORTE_V, salle(1280, 240, hxSous(1440)), 19),
    M(20, W_PORTE_V, salle(1280, 240, hxSur(1440)), 23, P(100, 24, 1)),
    M(20, W_PORTE_V, salle(1280, 480, hxSous(1440)), 16),
    M(20, W_PORTE_V, salle(1280, 480, hxSur(1440)), 26, P(100, 39, 1)),
    M(21, W_PORTE_H, gauche(320, hxSous(640)), 11, P(29, 30, 0)),
    M(21, W_PORTE_H, gauche(320, hxSur(640)), 12),
    M(21, W_PORTE_H, gauche(3200), 16),
    M(21, W_PORTE_V, gauche(1920), 13, P(120, 21, 1)),
    M(21, W_PORTE_V, gauche(2240), 14),
    M(21, W_PORTE_V, gauche(2560), 15),
    M(21, W_PORTE_V, gauche(3840), 17),
    M(22, W_PORTE_H, gauche(320), 4),
    M(22, W_PORTE_H, gauche(2240), 9),
    M(22, W_PORTE_V, haut(480), 5),
    M(22, W_PORTE_V, haut(1200, hxSous(1920)), 6),
    M(22, W_PORTE_V, haut(240), 7),
    M(22, W_PORTE_V, haut(1200, hxSur(1920)), 8),
    M(23, W_PORTE_H, gauche(640), 11),
    M(23, W_PORTE_H, gauche(2560), 14, P(169, 15, 0)),
    M(23, W_PORTE_V, haut(960), 12),
    M(23, W_PORTE_V, haut(480), 13, P(60, 36, 1)),
    M(24, W_PORTE_V, gauche(320), 5),
    M(24, W_PORTE_V, gauche(0), 6),
    M(24, W_PORTE_V, gauche(960), 7),
    M(24, W_PORTE_V, gauche(2240), 8),
    M(24, W_PORTE_V, gauche(2880), 9),
    M(25, W_PORTE_H, gauche(0), 5),
    M(25, W_PORTE_H, haut(1440), 7),
    M(25, W_PORTE_H, salle(320, 720), 8),
    M(25, W_PORTE_H, gauche(1280), 9),
    M(25, W_PORTE_V, partout(), 6),
    M(26, W_PORTE_H, gauche(320), 14),
    M(26, W_PORTE_H, gauche(1600), 17),
    M(26, W_PORTE_H, gauche(4480), 18),
    M(26, W_PORTE_V, si(hxSous(1120)), 15, P(60, 36, 1)),
    M(26, W_PORTE_V, si(hxSur(1120)), 16, P(80, 36, 1)),
    M(27, W_PORTE_H, gauche(1280), 5),
    M(27, W_PORTE_H, gauche(1600), 6),
    M(27, W_PORTE_V, gauche(320), 4, P(20, 21, 1)),
    M(27, W_PORTE_V, gauche(1920), 7),
    M(28, W_PORTE_H, partout(), 4),
    M(28, W_PORTE_V, si(hautSur(960)), 5),
    M(28, W_PORTE_V, haut(960), 6),
};

// Left and right pictures of one door. No zone is stored because the tile number is enough.
// Touching 1249, a right half, makes ouvrePorteDonjon step back one column to reach the same
// passage as from 1248.
const PorteBoss BOSS[] = {
    {1248, 1249}, {1468, 1469}, {1601, 1602}, {1822, 1823}, {1985, 1986},
    {2428, 2429}, {2622, 2623}, {2880, 2881}, {3079, 3080}, {3251, 3252},
    {3548, 3549}, {3836, 3837}, {3967, 3968},
};
// In the order top left, top right, bottom left, bottom right. The order matters: the top pair and
// the bottom pair lead to different row formulas, and the right-hand ones step back a column.
// 1222, a bottom left, keeps its column and uses the lower row.
const PorteCleH CLES_H[] = {
    {1218, 1219, 1222, 1223}, {1428, 1429, 1430, 1431}, {1593, 1594, 1595, 1596},
    {1802, 1803, 1804, 1805}, {1977, 1978, 1979, 1980}, {2390, 2391, 2392, 2393},
    {2582, 2583, 2584, 2585}, {2860, 2861, 2862, 2863}, {3231, 3232, 3233, 3234},
    {3528, 3529, 3530, 3531}, {3703, 3704, 3705, 3706}, {3796, 3797, 3798, 3799},
    {3927, 3928, 3929, 3930},
};
// The two numbers are not neighbours, being five or six apart, so both have to be given. The first
// leads to a passage one column left of the point, the second to one further right.
const PorteCleV CLES_V[] = {
    {1231, 1237}, {1437, 1442}, {1811, 1816}, {2299, 2304}, {2399, 2404}, {2591, 2596},
    {2869, 2874}, {3105, 3110}, {3240, 3245}, {3537, 3542}, {3805, 3810}, {3936, 3941},
};

// The trailing arguments describe the upper door. Leaving them out sets its tile to 0, which
// testSalleBoss reads as no such door.
constexpr SalleBoss B(int zone, int l, int t, Victoire v, int quoi, int niveau, int px, int py,
                      int ouverte, int fermee, int coeur, int musique, Ouvre rouvre, int ax = 0,
                      int ay = 0, int at = 0, Ouvre apres = RIEN, Ouvre apres2 = RIEN) {
    // The values follow the field order of SalleBoss. Most are plain ints, so two swapped ones
    // would still compile.
    return {zone,   l,     t,       v,      quoi, niveau, px, py,    ouverte,
            fermee, coeur, musique, rouvre, ax,   ay,     at, apres, apres2};
}

// One row per zone, since salleBoss returns the first it finds. The door is in pixels and the
// passage in cells: in zone 15, 1424 / 16 = 89 and 448 / 16 = 28, and the passage P(89, 30, 0)
// lies two rows below, on the room's bottom edge. Zones 15 and 16 name no upper door because
// REGLES opens theirs when the room is empty. Zone 28 has no rouvre, so its last passage, P(49,
// 135, 0), opens the lower door together with the upper one.
const SalleBoss SALLES_BOSS[] = {
    B(15, 1280, 240, V_CRISTAL, 0, 0, 1424, 448, 1198, 1254, 0, 1, P(89, 30, 0)),
    B(16, 3840, 1200, V_OBJET, 2, 0, 3984, 1408, 1408, 1450, 1, 1, P(249, 90, 0)),
    B(17, 0, 480, V_CRISTAL, 1, 0, 144, 688, 1571, 1607, 2, 1, P(9, 45, 0), 144, 480, 1603,
      P(9, 30, 0)),
    B(18, 4160, 240, V_AVANCEMENT, 65, 0, 4304, 448, 1780, 1828, 3, 6, P(269, 30, 0), 4304, 240,
      1824, P(269, 15, 0)),
    B(19, 960, 240, V_CRISTAL, 2, 0, 1424, 688, 1955, 1991, 4, 1, P(89, 45, 0), 1424, 240, 1987,
      P(89, 15, 0)),
    B(20, 0, 480, V_OBJET, 1, 0, 144, 688, 1408, 1450, 5, 1, P(9, 45, 0), 144, 480, 1446,
      P(9, 30, 0)),
    B(21, 3840, 240, V_CRISTAL, 3, 0, 3984, 448, 2369, 2434, 6, 1, P(249, 30, 0), 3984, 240, 2430,
      P(249, 15, 0)),
    B(22, 1280, 240, V_CRISTAL, 4, 0, 1424, 448, 2560, 2604, 7, 1, P(89, 30, 0), 1424, 240, 2600,
      P(89, 15, 0)),
    B(23, 3200, 480, V_DRAPEAU, 19, 0, 3344, 688, 2838, 2886, 8, 1, P(209, 45, 0), 3344, 480, 2882,
      P(209, 30, 0)),
    B(24, 640, 240, V_DRAPEAU, 24, 0, 784, 448, 3031, 3061, 9, 1, P(49, 30, 0), 784, 240, 3057,
      P(49, 15, 0)),
    B(25, 640, 1200, V_DRAPEAU, 21, 0, 784, 1408, 3209, 3257, 10, 0, P(49, 90, 0), 784, 1200, 3253,
      P(49, 75, 0)),
    B(26, 4800, 480, V_DRAPEAU, 24, 0, 4944, 688, 3681, 3713, 11, 8, P(309, 45, 0), 4944, 480, 3709,
      P(309, 30, 0)),
    B(27, 320, 720, V_OBJET_NIVEAU, 0, 5, 464, 928, 3774, 3818, 12, 1, P(29, 60, 0), 464, 720, 3814,
      P(29, 45, 0)),
    B(28, 640, 1920, V_DRAPEAU, 10, 0, 784, 2128, 3905, 3949, -1, 1, RIEN, 784, 1920, 3945,
      P(49, 120, 0), P(49, 135, 0)),
};

// Torch points in pixels, each compared with kTorcheAllumee. Each set below serves one row of
// REGLES, which keeps a pointer to it, so the sets must be arrays that last as long as the table.
const Point2 T18A[] = {{2960, 272}, {3024, 112}, {3088, 288}, {3136, 400}, {3200, 256},
                       {3248, 64},  {3328, 256}, {3392, 368}, {3408, 176}};
const Point2 T18B[] = {{3616, 208}, {3824, 80}, {3824, 336}, {4048, 208}};
const Point2 T19A[] = {{688, 784}, {688, 880}};
const Point2 T19B[] = {{896, 784}, {896, 880}};
const Point2 T19C[] = {{2640, 560}, {2784, 560}, {2640, 624}, {2784, 624},
                       {2640, 800}, {2784, 800}, {2640, 864}, {2784, 864}};
const Point2 T22[] = {{992, 784},  {1200, 784},  {992, 880},  {1200, 880},
                      {992, 1024}, {1200, 1024}, {992, 1120}, {1200, 1120}};
// Zone 23 has five independent sets, so lighting one opens its own door only. A set counts when
// all its torches are lit at the same moment.
const Point2 T23A[] = {{352, 512}, {592, 672}};
const Point2 T23B[] = {{784, 640}, {800, 640}, {896, 592}};
const Point2 T23C[] = {{784, 352}, {800, 352}};
const Point2 T23D[] = {{1648, 656}, {1856, 656}};
const Point2 T23E[] = {{3024, 1152}, {3040, 1152}};
// Not the pair that deuxTorches watches, which stands at x 3952 and 4032 in the same zone.
const Point2 T24[] = {{432, 512}, {512, 512}};
const Point2 T25[] = {{2608, 1184}, {2608, 1264}, {2832, 1184}, {2832, 1264}};

// Holds when no enemy is left in the given room. The room check matters because the enemy count
// says nothing about where the hero is.
constexpr RegleSalle NET(int zone, int l, int t, int x, int y, int tuile, Ouvre p) {
    return {zone, l, t, A_NETTOYEE, 0, nullptr, 0, x, y, tuile, E_PASSAGE, p};
}
// n is the exact number of enemies still present when the door opens, for rooms where some are
// meant to remain.
constexpr RegleSalle NB(int zone, int l, int t, int n, int x, int y, int tuile, Ouvre p) {
    return {zone, l, t, A_NOMBRE, n, nullptr, 0, x, y, tuile, E_PASSAGE, p};
}
// N is deduced from the array, so the number of torches checked cannot drift from the list. The
// room is -1, so the torches and the door's picture decide alone.
template <int N>
constexpr RegleSalle TOR(int zone, const Point2 (&t)[N], int x, int y, int tuile, Ouvre p) {
    return {zone, -1, -1, A_TORCHES, 0, t, N, x, y, tuile, E_PASSAGE, p};
}
// n is a flag of the current dungeon, so the door depends on something done earlier, perhaps in
// another room.
constexpr RegleSalle DRA(int zone, int l, int t, int n, int x, int y, int tuile, Ouvre p) {
    return {zone, l, t, A_DRAPEAU, n, nullptr, 0, x, y, tuile, E_PASSAGE, p};
}

// x, y and tuile describe the closed door and act as the rule's memory: it fires while that
// picture is there and stops once it has gone. A wrong tuile would mean a door that never opens.
// In the first row the point (144, 240) is cell (9, 15), the same cell as its passage P(9, 15, 0),
// and the vertical doors match in the same way: (640, 96) is cell (40, 6). The rows written out in
// braces use effects or waits that the helpers do not cover; for the final door and the
// teleporter, the first number of the last group is a picture, 2886 or 3417, not a cell.
const RegleSalle REGLES[] = {
    NET(15, 0, 240, 144, 240, 1250, P(9, 15, 0)),
    NB(15, 640, 0, 2, 640, 96, 1258, P(40, 6, 1)),
    NET(15, 960, 720, 1280, 816, 1258, P(80, 51, 1)),
    NET(15, 1280, 240, 1424, 240, 1250, P(89, 15, 0)),
    NET(15, 1600, 240, 1744, 480, 1250, P(109, 30, 0)),
    NB(15, 1920, 480, 8, 2064, 480, 1250, P(129, 30, 0)),
    NET(15, 2240, 0, 2560, 96, 1258, P(160, 6, 1)),

    NET(16, 1280, 480, 1424, 480, 1446, P(89, 30, 0)),
    NET(16, 2240, 240, 2560, 336, 1454, P(160, 21, 1)),
    NET(16, 2240, 1200, 2384, 1200, 1446, P(149, 75, 0)),
    NET(16, 2880, 480, 3024, 480, 1446, P(189, 30, 0)),
    NET(16, 3840, 720, 3840, 816, 1454, P(240, 51, 1)),
    NET(16, 3840, 1200, 3984, 1200, 1446, P(249, 75, 0)),

    NET(17, 2240, 1680, 2384, 1680, 1603, P(149, 105, 0)),

    NET(18, 1600, 480, 1744, 480, 1824, P(109, 30, 0)),
    NET(18, 2560, 240, 2704, 240, 1824, P(169, 15, 0)),
    NET(18, 2880, 480, 3200, 576, 1832, P(200, 36, 1)),
    TOR(18, T18A, 3024, 480, 1824, P(189, 30, 0)),
    TOR(18, T18B, 3664, 480, 1824, P(229, 30, 0)),

    NB(19, 640, 240, 2, 784, 240, 1987, P(49, 15, 0)),
    TOR(19, T19A, 640, 816, 2237, P(40, 51, 1)),
    TOR(19, T19B, 960, 816, 2237, P(60, 51, 1)),
    TOR(19, T19C, 2880, 816, 2237, P(180, 51, 1)),

    NET(20, 1280, 1200, 1424, 1200, 1446, P(89, 75, 0)),
    DRA(20, 1280, 720, 6, 1280, 1056, 1454, P(80, 66, 1)),
    DRA(20, 1280, 720, 5, 1600, 1056, 1454, P(100, 66, 1)),
    DRA(20, 1280, 720, 8, 1280, 816, 1454, P(80, 51, 1)),
    DRA(20, 1280, 720, 4, 1600, 816, 1454, P(100, 51, 1)),

    NET(21, 0, 0, 320, 96, 2438, P(20, 6, 1)),
    NET(21, 1280, 720, 1424, 720, 2430, P(89, 45, 0)),
    NET(21, 1920, 0, 1920, 96, 2438, P(120, 6, 1)),
    NET(21, 2880, 720, 3024, 720, 2430, P(189, 45, 0)),

    NET(22, 0, 960, 320, 1056, 2608, P(20, 66, 1)),
    TOR(22, T22, 960, 816, 2608, P(60, 51, 1)),
    NET(22, 3520, 480, 3664, 480, 2712, P(229, 30, 0)),

    NET(23, 0, 240, 144, 240, 2882, P(9, 15, 0)),
    TOR(23, T23A, 320, 576, 2890, P(20, 36, 1)),
    TOR(23, T23B, 640, 576, 2890, P(40, 36, 1)),
    TOR(23, T23C, 784, 480, 2882, P(49, 30, 0)),
    NET(23, 960, 0, 1104, 240, 2882, P(69, 15, 0)),
    NET(23, 1280, 960, 1280, 1056, 2890, P(80, 66, 1)),
    TOR(23, T23D, 1744, 720, 2882, P(109, 45, 0)),
    TOR(23, T23E, 2880, 1056, 2890, P(180, 66, 1)),
    {23, 2560, 0, A_TOUJOURS, 0, nullptr, 0, 2704, 208, 2838, E_FERME_FINALE, {2886, 0, 0}},

    NET(24, 0, 480, 144, 720, 3057, P(9, 45, 0)),
    TOR(24, T24, 464, 480, 3057, P(29, 30, 0)),
    NET(24, 1920, 960, 2064, 960, 3057, P(129, 60, 0)),
    NET(24, 3840, 720, 3984, 720, 3057, P(249, 45, 0)),
    NET(24, 4160, 240, 4304, 480, 3057, P(269, 30, 0)),

    {25, 2880, 0, A_COEUR, 10, nullptr, 0, 3056, 112, 3416, E_TELEPORTEUR, {3417, 0, 0}},
    NET(25, 320, 1200, 464, 1200, 3253, P(29, 75, 0)),
    NET(25, 2240, 960, 2240, 1056, 3261, P(140, 66, 1)),
    {25, 2880, 1680, A_NETTOYEE_DRAPEAU_PLUS, 20, nullptr, 0, 3200, 1776, 3261, E_PASSAGE,
     P(200, 111, 1)},
    TOR(25, T25, 2880, 1056, 3261, P(180, 66, 1)),

    NET(26, 640, 720, 640, 816, 3558, P(40, 51, 1)),
    NB(26, 0, 480, 2, 144, 480, 3550, P(9, 30, 0)),

    NET(27, 320, 0, 320, 96, 3822, P(20, 6, 1)),

    NET(28, 1600, 480, 1920, 576, 3953, P(120, 36, 1)),
    NET(28, 2240, 0, 2384, 240, 3945, P(149, 15, 0)),
    NET(28, 2880, 480, 2880, 576, 3953, P(180, 36, 1)),
};

} // namespace

// Read both by the game when a switch is pressed and by whatever places switches through
// celluleInterrupteur, so a changed condition moves the switch as well as its effect.
Table<RegleInterrupteur> reglesInterrupteurs() {
    return tableOf(INTERRUPTEURS);
}
Table<TuileFissure> tuilesFissures() {
    return tableOf(FISSURES);
}
// Walls and doors share a row type but not their families, so looking up a door's family here
// finds nothing and returns null.
Table<DrapeauOuverture> drapeauxMurs() {
    return tableOf(MURS);
}
Table<DrapeauOuverture> drapeauxPortes() {
    return tableOf(PORTES);
}
// The three door tables have no tile number in common, so ouvrePorteDonjon can search them in any
// order. A new door must keep it that way, or the wrong key would be asked for.
Table<PorteBoss> portesBoss() {
    return tableOf(BOSS);
}
Table<PorteCleH> portesClesH() {
    return tableOf(CLES_H);
}
Table<PorteCleV> portesClesV() {
    return tableOf(CLES_V);
}
// testAnim looks up the current zone here on each call and skips the boss rules when there is no
// row.
Table<SalleBoss> sallesBoss() {
    return tableOf(SALLES_BOSS);
}
// Zone 16's room that holds the screen (2240, 480) starts at (1920, 480); it
// uses a flag of its own dungeon and sets it when the key drops, so the key
// comes once.
const SalleCle SALLES_CLE[] = {
    {16, 1920, 240, 1, 28, Cle::KIND_8, false},
    {16, 4480, 960, 1, 29, Cle::KIND_8, false},
    {16, 1920, 480, 1, 30, Cle::TOUJOURS, true},
    {20, 960, 720, 5, 4, Cle::AUCUN_RESTANT, false},
    {20, 960, 960, 5, 5, Cle::AUCUN_RESTANT, false},
    {20, 1280, 720, 5, 6, Cle::AUCUN_RESTANT, false},
    {20, 1600, 720, 5, 7, Cle::AUCUN_RESTANT, false},
    {20, 1600, 960, 5, 8, Cle::AUCUN_RESTANT, false},
    {20, 2560, 0, 5, 11, Cle::QUATRE_RESTANTS, false},
    {20, 2560, 960, 5, 12, Cle::QUATRE_RESTANTS, false},
    {20, 3520, 0, 5, 13, Cle::QUATRE_RESTANTS, false},
    {20, 3520, 960, 5, 14, Cle::QUATRE_RESTANTS, false},
    {23, 2240, 0, 8, 16, Cle::AUCUN_RESTANT, false},
    {28, 2240, 240, 13, 8, Cle::AUCUN_RESTANT, false},
};

// The flag's first index is the zone minus 15 in each row, so zone 20 uses 5. Flags 4, 5, 6 and 8
// of zone 20 are also what its DRA rows wait for, so the doors of its room (1280, 720) depend on
// those key flags; renumbering one table means changing the other.
Table<SalleCle> sallesCle() {
    return tableOf(SALLES_CLE);
}

// Rows run in this order, and more than one can apply in the same call.
Table<RegleSalle> reglesSalles() {
    return tableOf(REGLES);
}
