// caldrith's enemy catalogue, one row per kind in kind order.
#include "EnnemiKinds.h"

namespace {

// Reactions.
constexpr EnnemiReactions HURT = {2, -1, -1};
// The first value is the reaction to weapons in general: 2 hurts, 1 only pushes, 0 does nothing.
// The next two name one weapon that is an exception and the reaction it gets instead; -1 in both
// means there is none.
constexpr EnnemiReactions PUSHED = {1, -1, -1};
// Being immune does not mean leaving nothing: kind 11 uses this and still has drops in its row.
constexpr EnnemiReactions IMMUNE = {0, -1, -1};
// Here the general reaction is 1 and the exception raises it: kind 16 is pushed by other weapons,
// and a sent-back shot gives it reaction 2.
constexpr EnnemiReactions RENVOI_SEUL = {1, ARME_RENVOI, 2}; // hurt only by sent-back shots
constexpr EnnemiReactions FEU_SEUL = {1, ARME_FEU, 2};        // hurt only by fire
// Terrain.
constexpr EnnemiTerrain SOL = {0, 0, 0};
// The three terrain values are separate flags, and SOL sets none of them.
constexpr EnnemiTerrain VOL = {1, 0, 0};
constexpr EnnemiTerrain NAGE = {0, 1, 0};
constexpr EnnemiTerrain SPECTRE = {0, 0, 1};
// Sets the first and third flags together, joining VOL and SPECTRE.
constexpr EnnemiTerrain VOL_SPECTRE = {1, 0, 1};
// Boxes: the whole picture.
constexpr EnnemiBoites CORPS = {0, {}};

// Boxes are x, y, w, h inside the picture, and a box list starts with its count. Kind 1 is 26 high
// with its hit box at y 10 and 16 high, so the box covers the bottom of the picture: 10 + 16 = 26.
// Kinds 5, 44, 46, 47 and 48 have the weapon flag; each also has a second attack box, an entry in
// ENNEMI_ARMES and ARME_R rows in ENNEMI_AJUSTES, so change these together. Ids run from 1 to 52
// without a gap, and a new kind takes the next one at the end.
const EnnemiKind ENNEMI_KINDS[] = {
    // id, life, w, h, hit box, mode, speed, last step, step ms, sight, force, knock, freeze,
    // sheet, terrain, weapon, facing, reactions, drops, attack boxes, vulnerable boxes
    {1, 3, 16, 26, {0, 10, 16, 16}, 1, 1, 1, 240, 160, 2, 16, 60, 0, SOL, false, S, HURT, {6, 5, 3}, CORPS, CORPS},
    {2, 12, 21, 26, {2, 10, 16, 16}, 1, 1, 1, 240, 300, 8, 8, 30, 0, SOL, false, S, HURT, {2, 3, 7}, CORPS, CORPS},
    {3, 2, 28, 17, {0, 1, 28, 16}, 1, 1, 2, 240, 200, 1, 16, 60, 1, SOL, false, S, HURT, {4, 1, 2}, CORPS, CORPS},
    {4, 1, 16, 17, {0, 1, 16, 16}, 1, 1, 2, 240, 100, 1, 16, 60, 1, SOL, false, S, HURT, {4, 1, 2}, CORPS, CORPS},
    {5, 3, 16, 26, {0, 10, 16, 16}, 1, 1, 1, 240, 200, 2, 16, 60, 0, SOL, true, S, HURT, {5, 2, 4}, {2, {{0, 0, 16, 26}, {0, 15, 5, 13}}}, CORPS},
    {6, 5, 16, 37, {0, 21, 16, 16}, 3, 1, 9, 30, 30, 2, 8, 60, 1, SOL, false, S, PUSHED, {5, 2, 4}, {1, {{0, 5, 16, 32}}}, {1, {{0, 5, 16, 32}}}},
    {7, 1, 16, 16, {0, 1, 16, 16}, 1, 1, 1, 240, 100, 1, 16, 60, 0, SOL, false, S, HURT, {4, 1, 2}, CORPS, CORPS},
    {8, 4, 16, 24, {0, 8, 16, 16}, 1, 1, 1, 240, 160, 2, 16, 100, 0, SOL, false, S, HURT, {2, 2, 3}, CORPS, CORPS},
    {9, 3, 16, 24, {0, 8, 16, 16}, 1, 1, 1, 240, 160, 2, 16, 100, 0, SOL, false, S, HURT, {5, 4, 3}, CORPS, CORPS},
    {10, 1, 16, 16, {0, 0, 16, 16}, 2, 1, 1, 1240, 200, 2, 0, 100, 1, SOL, false, N, HURT, {5, 4, 3}, CORPS, CORPS},
    {11, 1, 16, 21, {0, 0, 16, 16}, 3, 1, 2, 240, 60, 2, 8, 60, 1, SOL, false, S, IMMUNE, {6, 2, 4}, {1, {{0, 0, 16, 16}}}, {1, {{0, 0, 16, 16}}}},
    {12, 10, 17, 17, {0, 0, 17, 17}, 1, 1, 2, 240, 150, 3, 16, 30, 2, SPECTRE, false, E, PUSHED, {2, 7, 4}, CORPS, CORPS},
    {13, 5, 32, 15, {7, 0, 18, 15}, 3, 1, 1, 150, 100, 2, 16, 100, 1, VOL_SPECTRE, false, N, HURT, {1, 2, 4}, {1, {{7, 0, 18, 15}}}, {1, {{7, 0, 18, 15}}}},
    {14, 5, 41, 16, {0, 0, 41, 16}, 1, 1, 1, 240, 160, 4, 16, 100, 1, SOL, false, N, HURT, {6, 5, 3}, CORPS, CORPS},
    {15, 10, 24, 31, {4, 15, 16, 16}, 1, 1, 20, 120, 200, 8, 16, 60, 0, SOL, false, S, HURT, {2, 5, 4}, CORPS, CORPS},
    {16, 6, 16, 24, {0, 8, 16, 16}, 2, 1, 9, 240, 200, 5, 0, 40, 0, SOL, false, S, RENVOI_SEUL, {5, 4, 3}, CORPS, CORPS},
    {17, 1, 16, 16, {0, 0, 16, 16}, 6, 2, 0, 240, 0, 1, 0, 0, 1, VOL, false, S, IMMUNE, {0, 0, 0}, CORPS, CORPS},
    {18, 1, 16, 14, {0, 0, 16, 14}, 3, 1, 1, 240, 70, 1, 16, 60, 1, VOL_SPECTRE, false, N, HURT, {4, 1, 2}, CORPS, CORPS},
    {19, 8, 64, 32, {0, 0, 64, 32}, 1, 1, 2, 240, 300, 2, 4, 60, 1, SPECTRE, false, S, HURT, {0, 0, 0}, CORPS, CORPS},
    {20, 1, 16, 16, {0, 0, 16, 16}, 0, 1, 0, 240, 200, 1, 0, 0, 1, SOL, false, S, HURT, {0, 0, 0}, CORPS, CORPS},
    {21, 2, 16, 15, {0, 0, 16, 15}, 1, 1, 1, 240, 200, 2, 16, 30, 2, NAGE, false, E, HURT, {5, 2, 4}, CORPS, CORPS},
    {22, 2, 16, 23, {0, 0, 16, 23}, 1, 1, 1, 240, 200, 2, 16, 30, 1, SPECTRE, false, N, HURT, {5, 2, 4}, CORPS, CORPS},
    {23, 2, 26, 17, {0, 1, 26, 16}, 1, 1, 1, 240, 200, 2, 16, 30, 1, SOL, false, N, HURT, {5, 2, 4}, CORPS, CORPS},
    {24, 16, 32, 53, {0, 0, 32, 53}, 1, 1, 1, 240, 300, 2, 4, 60, 1, SPECTRE, false, S, HURT, {0, 0, 0}, CORPS, CORPS},
    {25, 7, 28, 30, {6, 14, 16, 16}, 1, 1, 1, 240, 160, 2, 8, 100, 0, SOL, false, S, HURT, {2, 3, 4}, CORPS, CORPS},
    {26, 2, 14, 16, {0, 0, 14, 16}, 3, 1, 1, 240, 100, 2, 16, 60, 1, VOL_SPECTRE, false, N, HURT, {1, 7, 4}, CORPS, CORPS},
    {27, 3, 16, 17, {0, 1, 16, 16}, 1, 1, 10, 240, 300, 2, 16, 60, 0, SOL, false, S, HURT, {5, 7, 6}, CORPS, CORPS},
    {28, 16, 32, 38, {8, 22, 16, 16}, 1, 1, 1, 240, 300, 2, 4, 60, 1, SOL, false, S, HURT, {0, 0, 0}, CORPS, CORPS},
    {29, 1, 16, 26, {0, 10, 16, 16}, 1, 1, 1, 240, 300, 4, 16, 100, 0, SOL, false, S, FEU_SEUL, {2, 7, 8}, CORPS, CORPS},
    {30, 3, 16, 24, {0, 8, 16, 16}, 2, 1, 9, 240, 200, 4, 0, 40, 0, SOL, false, S, RENVOI_SEUL, {2, 4, 7}, CORPS, CORPS},
    {31, 16, 32, 32, {0, 0, 32, 32}, 2, 1, 9, 120, 300, 4, 0, 40, 1, SOL, false, S, RENVOI_SEUL, {0, 0, 0}, CORPS, CORPS},
    {32, 5, 16, 23, {0, 7, 16, 16}, 1, 1, 2, 240, 200, 4, 16, 100, 1, SOL, false, S, HURT, {1, 2, 3}, CORPS, CORPS},
    {33, 10, 22, 25, {3, 9, 16, 16}, 1, 1, 1, 240, 300, 6, 16, 100, 0, SOL, false, S, HURT, {2, 7, 5}, CORPS, CORPS},
    {34, 15, 24, 25, {4, 9, 16, 16}, 1, 1, 1, 240, 300, 8, 8, 100, 0, SOL, false, S, HURT, {3, 3, 3}, CORPS, CORPS},
    {35, 24, 32, 32, {0, 0, 32, 32}, 1, 1, 2, 240, 300, 8, 4, 40, 1, SPECTRE, false, S, HURT, {0, 0, 0}, CORPS, CORPS},
    {36, 1, 16, 16, {0, 0, 16, 16}, 8, 1, 9, 120, 300, 0, 0, 0, 1, SOL, false, N, IMMUNE, {0, 0, 0}, CORPS, CORPS},
    {37, 9, 16, 26, {0, 10, 16, 16}, 1, 1, 1, 240, 160, 5, 16, 60, 0, SOL, false, S, HURT, {6, 5, 3}, CORPS, CORPS},
    {38, 15, 22, 25, {3, 9, 16, 16}, 1, 1, 1, 240, 300, 8, 16, 100, 0, SOL, false, S, HURT, {3, 7, 8}, CORPS, CORPS},
    {39, 20, 24, 25, {4, 9, 16, 16}, 1, 1, 1, 240, 300, 10, 8, 100, 0, SOL, false, S, HURT, {3, 3, 3}, CORPS, CORPS},
    {40, 24, 54, 42, {0, 0, 54, 42}, 1, 1, 2, 240, 300, 10, 4, 100, 1, SPECTRE, false, S, HURT, {0, 0, 0}, CORPS, CORPS},
    {41, 9, 16, 24, {0, 8, 16, 16}, 1, 1, 1, 240, 300, 6, 16, 30, 0, SOL, false, S, HURT, {2, 7, 8}, CORPS, CORPS},
    {42, 3, 26, 19, {0, 0, 26, 19}, 1, 1, 1, 240, 300, 10, 16, 10, 1, SOL, false, N, FEU_SEUL, {7, 7, 8}, CORPS, CORPS},
    {43, 24, 32, 32, {0, 0, 32, 32}, 1, 1, 2, 240, 300, 10, 4, 30, 0, SPECTRE, false, S, HURT, {0, 0, 0}, CORPS, CORPS},
    {44, 9, 22, 26, {3, 10, 16, 16}, 1, 1, 1, 240, 300, 8, 16, 60, 0, SOL, true, S, HURT, {2, 5, 4}, {2, {{0, 0, 22, 26}, {0, 20, 7, 15}}}, CORPS},
    {45, 30, 66, 76, {0, 0, 66, 76}, 1, 1, 3, 240, 300, 10, 4, 40, 1, SPECTRE, false, S, HURT, {0, 0, 0}, {3, {{0, 0, 66, 64}, {0, 67, 16, 9}, {50, 59, 16, 9}}}, {1, {{27, 39, 12, 17}}}},
    {46, 10, 22, 27, {3, 11, 16, 16}, 1, 1, 1, 240, 300, 9, 16, 60, 0, SOL, true, S, HURT, {1, 7, 8}, {2, {{0, 0, 22, 27}, {0, 21, 5, 16}}}, CORPS},
    {47, 15, 22, 27, {3, 11, 16, 16}, 1, 1, 1, 240, 300, 14, 16, 60, 0, SOL, true, S, HURT, {2, 5, 6}, {2, {{0, 0, 22, 27}, {0, 21, 5, 16}}}, CORPS},
    {48, 20, 22, 27, {3, 11, 16, 16}, 1, 1, 1, 240, 300, 19, 16, 60, 0, SOL, true, S, HURT, {3, 4, 4}, {2, {{0, 0, 22, 27}, {0, 21, 5, 17}}}, CORPS},
    {49, 1, 16, 16, {0, 0, 16, 16}, 8, 1, 9, 120, 300, 0, 0, 0, 1, SOL, false, N, IMMUNE, {0, 0, 0}, CORPS, CORPS},
    {50, 100, 52, 36, {0, 0, 52, 36}, 1, 1, 1, 240, 300, 20, 4, 0, 0, SPECTRE, false, S, PUSHED, {0, 0, 0}, CORPS, CORPS},
    {51, 1, 24, 22, {0, 0, 24, 22}, 7, 1, 40, 120, 300, 0, 0, 0, 1, SPECTRE, false, S, IMMUNE, {0, 0, 0}, CORPS, CORPS},
    {52, 100, 16, 17, {0, 1, 16, 16}, 4, 1, 1, 240, 1000, 1, 16, 0, 2, SOL, false, S, HURT, {0, 0, 0}, CORPS, CORPS},
};

// Both kinds have the PUSHED reactions, so their catalogue rows name no weapon that hurts them;
// attendArmeLegendaire is what sets them apart from kind 6, which is PUSHED too.
const int ARME_LEGENDAIRE[] = {12, 50};

// The weapon pictures start four picture widths into the sheet: 4 x 16 = 64 for kind 5, 4 x 22 =
// 88 for the others. Left and right lie one above the other, with up and down side by side below
// them. For kind 5, whose weapon is 5 thick, right is at y 5, up and down at y 10, and down at x
// 64 + 5 = 69.
const EnnemiArme ENNEMI_ARMES[] = {
    // kinds (0 ends), source x and y by facing: up, down, left, right
    {{5, 0}, {64, 69, 64, 64}, {10, 10, 0, 5}},
    {{44, 0}, {88, 95, 88, 88}, {14, 14, 0, 7}},
    {{46, 47, 48, 0}, {88, 93, 88, 88}, {10, 10, 0, 5}},
};

// Facings.
constexpr int U = 1 << N, D = 1 << S, L = 1 << W, R = 1 << E;
// Each facing is one bit, so a single row can serve several: D | LR, used by kind 15, covers all
// but up.
constexpr int UD = U | D, LR = L | R, TOUS = U | D | L | R;
// Leaves that value of the box as the catalogue has it. Rows with G for x0 or y0 have 0 as the
// matching change per step.
constexpr int G = GARDE;
// Ranks.
constexpr int HIT = -1, CORPS_R = 0, ARME_R = 1;

// A position is its start plus the step times its change. Kind 5's weapon facing left has x -4 and
// -5 per step, so it is at -4 on step 0 and -9 on step 1, outside the picture. Kind 19 narrows its
// hit box about the middle of its 64 pixels: 10 + 44 + 10 on step 1, 21 + 22 + 21 on step 2. Kind
// 45 swaps the heights of attack boxes 1 and 2, 67 and 59, between even and odd steps.
const EnnemiAjuste ENNEMI_AJUSTES[] = {
    // kind, box, facings, step, x0, x per step, y0, y per step, w, h
    {2, CORPS_R, UD, PAS_TOUS, 0, 0, G, 0, 21, G},
    {2, CORPS_R, LR, PAS_TOUS, 3, 0, G, 0, 16, G},
    {5, ARME_R, U, PAS_TOUS, 12, 0, 4, -3, 5, 13},
    {5, ARME_R, D, PAS_TOUS, 0, 0, 15, 4, 5, 13},
    {5, ARME_R, L, PAS_TOUS, -4, -5, 19, 0, 13, 5},
    {5, ARME_R, R, PAS_TOUS, 7, 5, 19, 0, 13, 5},
    {13, CORPS_R, TOUS, 0, 4, 0, G, 0, 24, G},
    {13, CORPS_R, TOUS, 1, 0, 0, G, 0, 32, G},
    {13, CORPS_R, TOUS, 2, 7, 0, G, 0, 18, G},
    {15, CORPS_R, U, PAS_TOUS, G, 0, 0, 0, G, 31},
    {15, CORPS_R, D | LR, PAS_TOUS, G, 0, 5, 0, G, 26},
    {19, HIT, TOUS, 0, 0, 0, G, 0, 64, G},
    {19, HIT, TOUS, 1, 10, 0, G, 0, 44, G},
    {19, HIT, TOUS, 2, 21, 0, G, 0, 22, G},
    {25, CORPS_R, UD, PAS_TOUS, 0, 0, G, 0, 28, G},
    {25, CORPS_R, LR, PAS_TOUS, 6, 0, G, 0, 16, G},
    {33, CORPS_R, UD, PAS_TOUS, 0, 0, G, 0, 22, G},
    {33, CORPS_R, LR, PAS_TOUS, 2, 0, G, 0, 18, G},
    {38, CORPS_R, UD, PAS_TOUS, 0, 0, G, 0, 22, G},
    {38, CORPS_R, LR, PAS_TOUS, 2, 0, G, 0, 18, G},
    {34, CORPS_R, UD, PAS_TOUS, 0, 0, G, 0, 24, G},
    {34, CORPS_R, LR, PAS_TOUS, 4, 0, G, 0, 16, G},
    {39, CORPS_R, UD, PAS_TOUS, 0, 0, G, 0, 24, G},
    {39, CORPS_R, LR, PAS_TOUS, 4, 0, G, 0, 16, G},
    {44, CORPS_R, UD, PAS_TOUS, 0, 0, G, 0, 22, G},
    {44, CORPS_R, LR, PAS_TOUS, 3, 0, G, 0, 16, G},
    {44, ARME_R, U, PAS_TOUS, 15, 0, -6, 7, 7, 15},
    {44, ARME_R, D, PAS_TOUS, 0, 0, 17, 3, 7, 15},
    {44, ARME_R, L, PAS_TOUS, -12, 5, 14, 2, 15, 7},
    {44, ARME_R, R, PAS_TOUS, 19, -5, 14, 2, 15, 7},
    {45, 1, TOUS, PAS_PAIR, G, 0, 67, 0, G, G},
    {45, 2, TOUS, PAS_PAIR, G, 0, 59, 0, G, G},
    {45, 1, TOUS, PAS_IMPAIR, G, 0, 59, 0, G, G},
    {45, 2, TOUS, PAS_IMPAIR, G, 0, 67, 0, G, G},
    {46, CORPS_R, UD, PAS_TOUS, 0, 0, G, 0, 22, G},
    {46, CORPS_R, LR, PAS_TOUS, 2, 0, G, 0, 18, G},
    {46, ARME_R, U, PAS_TOUS, 16, 0, -6, 7, 5, 16},
    {46, ARME_R, D, PAS_TOUS, 0, 0, 21, 1, 5, 16},
    {46, ARME_R, L, PAS_TOUS, -12, 3, 16, 2, 16, 5},
    {46, ARME_R, R, PAS_TOUS, 18, -3, 16, 2, 16, 5},
    {47, CORPS_R, UD, PAS_TOUS, 0, 0, G, 0, 22, G},
    {47, CORPS_R, LR, PAS_TOUS, 2, 0, G, 0, 18, G},
    {47, ARME_R, U, PAS_TOUS, 16, 0, -6, 7, 5, 16},
    {47, ARME_R, D, PAS_TOUS, 0, 0, 21, 1, 5, 16},
    {47, ARME_R, L, PAS_TOUS, -12, 3, 16, 2, 16, 5},
    {47, ARME_R, R, PAS_TOUS, 18, -3, 16, 2, 16, 5},
    {48, CORPS_R, UD, PAS_TOUS, 0, 0, G, 0, 22, G},
    {48, CORPS_R, LR, PAS_TOUS, 2, 0, G, 0, 18, G},
    {48, ARME_R, U, PAS_TOUS, 16, 0, -6, 7, 5, 17},
    {48, ARME_R, D, PAS_TOUS, 0, 0, 20, 1, 5, 17},
    {48, ARME_R, L, PAS_TOUS, -13, 3, 16, 2, 17, 5},
    {48, ARME_R, R, PAS_TOUS, 18, -3, 16, 2, 17, 5},
    {50, CORPS_R, U, PAS_TOUS, 7, 0, G, 0, 38, G},
    {50, CORPS_R, D, PAS_TOUS, 0, 4, G, 0, 48, G},
};

} // namespace

// The whole catalogue with its length, for code that goes through the kinds; ennemiKind finds a
// single one.
Table<EnnemiKind> ennemiKinds() {
    return tableOf(ENNEMI_KINDS);
}

// Searches by the id column. The catalogue has no row for 0 or for anything above 52.
const EnnemiKind* ennemiKind(int id) {
    return rowOfId(ennemiKinds(), id);
}

// Answers false for every id but the two listed, ids without a catalogue row included.
bool attendArmeLegendaire(int id) {
    for (int k : ARME_LEGENDAIRE)
        if (k == id) return true;
    return false;
}

// The kind lists in ENNEMI_ARMES end with 0, so looking up id 0 could match an end mark instead of
// a kind; it and negative ids get null before the search.
const EnnemiArme* ennemiArme(int id) {
    return id > 0 ? rowOfKind(ENNEMI_ARMES, id) : nullptr;
}

// Handed out whole because one enemy can match several rows at once: kind 44 facing up takes both
// its UD row for the body and its U row for the weapon. Stopping at the first match would lose the
// second.
Table<EnnemiAjuste> ennemiAjustes() {
    return tableOf(ENNEMI_AJUSTES);
}
