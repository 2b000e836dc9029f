/*
 * Supplies the hero's animation, sword, spin, item and falling data as constant rows, read through
 * small lookup functions. Most lookups index an array directly by facing, frame, type or slot, so
 * a row's position is its key and the labels written in it are not consulted. Facings follow the
 * order up, down, left, right throughout. A bad index gives a null pointer where a row is returned
 * by address, and a fallback facing or frame where most values are returned by copy. The static
 * checks at the end tie the stroke and spin row counts to the frame constants that bound those
 * lookups.
 */
#include "JoueurTables.h"

#include <climits>

namespace {

// The upper bound is excluded, so n can be an array's length: with n 4, the values 0 to 3 pass and
// -1 and 4 fail.
bool dans(int i, int n) {
    return i >= 0 && i < n;
}

// dernier, retour, epee, sansCharge, lache, invincible, garde
const TypeAnimation TYPES[kNbTypesAnim] = {
    {0, 0, false, false, false, false, false},  // 0 idle
    {16, 1, false, false, false, false, true},  // 1 walking
    {4, -1, true, false, false, false, true},   // 2 sword stroke
    {30, -1, true, false, false, false, true},  // 3 spin
    {11, 0, false, false, false, false, false}, // 4 swimming
    {4, -1, false, false, false, false, false}, // 5 bow
    {0, 0, false, false, false, false, true},   // 6 grapple
    {0, 0, false, false, false, false, true},   // 7 bomb
    {4, -1, false, false, false, false, false}, // 8 fire rod
    {4, -1, false, false, false, false, false}, // 9 ice rod
    {0, 0, false, false, false, false, true},   // 10 lantern
    {4, -1, false, false, false, false, false}, // 11 hammer
    {0, 0, false, false, false, false, false},  // 12 instrument
    {8, -1, false, false, false, false, true},  // 13 drinking
    {16, -1, false, true, true, true, false},   // 14 drowning
    {5, 0, false, true, true, false, false},    // 15 swimming, still
    {8, -1, false, true, false, false, false},  // 16 too heavy
    {8, -1, false, true, false, false, false},  // 17 lifting
    {0, 0, false, false, false, false, false},  // 18 carrying
    {11, 0, false, false, false, false, false}, // 19 carrying, walking
    {9, -1, false, true, true, true, false},    // 20 hurt
    {2, -1, false, false, false, false, false}, // 21 throwing
    {15, 0, false, true, false, false, false},  // 22 pushing
    {17, -1, false, true, true, true, false},   // 23 falling
    {0, 0, false, true, false, false, false},   // 24 dead
};

// One point per facing, in the order up, down, left, right. The fixed size rejects a fifth row but
// would silently fill a missing one with zeros, so keep all four.
const Decalage POUSSES[4] = {{8, 0}, {8, 32}, {-8, 16}, {24, 16}};

// ligneEpee computes the position as facing times frames plus frame and never reads the first two
// columns. Left, frame 2, is 2 * 5 + 2 = 12, the row with shift -5. A row out of place would be
// returned for the wrong pose without any error. The shift is zero up and down, and has opposite
// signs left and right.
const LigneEpee EPEE[] = {
    // face, frame, shift, blade short, blade long, box short, box long
    {N, 0, 0, {11, 7}, {13, 6}, {9, 7, 14, 6}, {9, 6, 16, 7}},
    {N, 1, 0, {8, -6}, {3, -13}, {9, -6, 14, 18}, {3, -13, 22, 24}},
    {N, 2, 0, {0, -8}, {0, -15}, {0, -8, 16, 16}, {0, -14, 16, 24}},
    {N, 3, 0, {-4, -6}, {-14, -6}, {-4, -6, 14, 14}, {-14, -6, 24, 16}},
    {N, 4, 0, {-12, 1}, {-14, 2}, {-12, -6, 14, 22}, {-14, -6, 16, 22}},
    {S, 0, 0, {-5, 12}, {-7, 14}, {-5, 12, 12, 6}, {-7, 14, 14, 8}},
    {S, 1, 0, {-6, 12}, {-5, 19}, {-6, 12, 14, 14}, {-5, 14, 14, 21}},
    {S, 2, 0, {9, 21}, {9, 20}, {0, 21, 16, 12}, {0, 20, 16, 19}},
    {S, 3, 0, {10, 17}, {14, 17}, {9, 17, 15, 14}, {9, 17, 15, 16}},
    {S, 4, 0, {16, 15}, {16, 15}, {16, 15, 12, 14}, {16, 15, 14, 13}},
    {W, 0, -2, {-4, 1}, {-5, -1}, {-2, 1, 6, 12}, {-3, -1, 8, 14}},
    {W, 1, -4, {-14, 0}, {-18, 1}, {-10, 0, 12, 14}, {-14, 0, 18, 14}},
    {W, 2, -5, {-18, 13}, {-25, 12}, {-13, 0, 16, 16}, {-20, 0, 24, 20}},
    {W, 3, -4, {-16, 16}, {-18, 16}, {-12, 13, 14, 10}, {-14, 12, 16, 18}},
    {W, 4, -3, {-10, 21}, {-10, 21}, {-7, 16, 14, 18}, {-7, 16, 14, 19}},
    {E, 0, 2, {17, 1}, {17, -1}, {12, 1, 6, 12}, {11, -1, 8, 14}},
    {E, 1, 4, {19, 0}, {19, 1}, {14, 0, 12, 14}, {12, 0, 18, 14}},
    {E, 2, 5, {21, 13}, {21, 12}, {13, 0, 16, 16}, {12, 0, 24, 20}},
    {E, 3, 4, {20, 16}, {20, 16}, {14, 13, 14, 10}, {14, 12, 16, 18}},
    {E, 4, 3, {12, 21}, {12, 21}, {9, 16, 14, 18}, {7, 16, 14, 19}},
};

// The shield's place in a stroke: facing up (16, d) by frame, facing down by frame.
const int BOUCLIER_HAUT_Y[kFramesEpee] = {12, 10, 8, 9, 10};
// Used for every facing but up, since bouclierEpee singles out N alone. Left and right therefore
// get the same places as down.
const Decalage BOUCLIER_BAS[kFramesEpee] = {{-3, 4}, {-3, 7}, {-4, 9}, {-4, 9}, {-4, 9}};

// Indexed by facing. The first two numbers swap between the vertical and the horizontal facings, 8
// and 12 for up and down, 12 and 8 for left and right. The long table below keeps the same layout,
// so a change of column order must be made in both.
const PieceCharge CHARGE_COURTE[4] = {
    {8, 12, 4, -2}, {8, 12, 8, 19}, {12, 8, -8, 14}, {12, 8, 12, 14}};
const PieceCharge CHARGE_LONGUE[4] = {
    {8, 15, 2, -4}, {8, 14, 7, 19}, {15, 8, -11, 14}, {15, 8, 12, 14}};

// spriteSpin uses the spark's enum value as the index, so these rows must stay in the order of
// Etincelle. The spin tables name sparks by enumerator and would all show other sprites if a row
// moved. P1 is the single pixel at 33, 15.
const Boite SPRITES_SPIN[] = {
    {0, 0, 8, 8},    // s8
    {8, 0, 14, 14},  // s14a
    {22, 0, 14, 14}, // s14b
    {36, 0, 16, 16}, // s16
    {52, 0, 14, 14}, // s14c
    {33, 15, 1, 1},  // 1
    {0, 8, 8, 8},    // 8a
    {10, 14, 8, 8},  // 8b
    {25, 14, 7, 7},  // 7a
    {18, 14, 7, 7},  // 7b
    {0, 16, 5, 5},   // 5a
    {5, 16, 5, 5},   // 5b
};

// body column, row; blade column, row; blade behind; short x, y; long x, y; sparks
// clang-format off
const LigneSpin SPIN_HAUT[] = {
    {0, 0, 1, 1, false, -4, 17, -5, 17, 1, {{E5B, 7, -8, N}}}, // 0
    {0, 1, 0, 1, false, 3, 20, 3, 20, 2, {{P1, 9, -6, N}, {S8, 6, 29, S}}}, // 1
    {0, 1, 0, 1, false, 3, 20, 3, 20, 2, {{P1, 9, -6, N}, {S14A, 3, 26, S}}}, // 2
    {0, 1, 0, 1, false, 3, 20, 3, 20, 1, {{S14A, 3, 26, S}}}, // 3
    {0, 1, 0, 1, false, 3, 20, 3, 20, 1, {{S14B, 3, 26, S}}}, // 4
    {0, 0, 1, 1, false, -4, 17, -5, 17, 1, {{S14B, 3, 26, S}}}, // 5
    {0, 2, 0, 2, false, -12, 15, -14, 15, 1, {{S16, 2, 25, S}}}, // 6
    {0, 2, 0, 3, false, -12, 8, -14, 7, 1, {{E8A, -5, 27, S}}}, // 7
    {0, 2, 0, 3, false, -12, 8, -14, 7, 2, {{E8A, -11, 22, S}, {E7A, -4, 28, S}}}, // 8
    {1, 0, 1, 0, true, 1, -4, 0, -6, 3, {{E8B, -14, 15, W}, {E7B, -9, 24, S}, {E5B, 0, 30, S}}}, // 9
    {1, 0, 1, 0, true, 1, -4, 0, -6, 4, {{E8A, -15, 7, W}, {E7A, -4, 18, W}, {E5A, 2, 26, S}, {P1, 13, 32, S}}}, // 10
    {1, 0, 0, 0, true, 10, -4, 10, -6, 4, {{E8A, -13, 0, W}, {E7A, -15, 10, W}, {E5A, -12, 20, W}, {P1, -3, 29, S}}}, // 11
    {1, 0, 0, 0, true, 10, -4, 10, -6, 4, {{E8B, -8, -6, W}, {E7B, -13, 2, W}, {E5B, -14, 13, W}, {P1, -9, 23, W}}}, // 12
    {1, 1, 1, 3, false, 16, 8, 16, 7, 4, {{E8A, -2, -10, N}, {E7A, -10, -4, W}, {E5A, -14, 5, W}, {P1, -13, 16, W}}}, // 13
    {1, 1, 1, 3, false, 16, 8, 16, 7, 4, {{E8A, 6, -11, N}, {E7A, -4, -8, N}, {E5A, -10, -2, W}, {P1, -13, 8, W}}}, // 14
    {1, 1, 1, 2, false, 16, 16, 16, 16, 5, {{E8B, 13, -9, N}, {E7B, 4, -10, N}, {E5B, -4, -7, N}, {P1, -10, 1, W}, {E7B, 8, 30, AUCUNE}}}, // 15
    {1, 1, 1, 2, false, 16, 16, 16, 16, 5, {{E8A, 19, -4, N}, {E7A, 12, -8, N}, {E5A, 3, -9, N}, {P1, -4, -5, N}, {E5B, 9, 31, AUCUNE}}}, // 16
    {1, 2, 0, 1, false, 7, 21, 7, 21, 5, {{E8A, 22, 3, N}, {E7A, 17, -4, N}, {E5A, 10, -8, N}, {P1, 2, -8, E}, {P1, 10, 32, AUCUNE}}}, // 17
    {1, 2, 0, 1, false, 7, 21, 7, 21, 4, {{E8B, 23, 11, N}, {E7B, 21, 2, N}, {E5B, 17, -4, E}, {P1, 10, -8, E}}}, // 18
    {1, 2, 1, 1, false, -1, 21, -2, 21, 5, {{E8A, 21, 18, N}, {E7A, 23, 10, E}, {E5A, 22, 2, E}, {P1, 17, -5, E}, {E7B, -10, 25, AUCUNE}}}, // 19
    {1, 2, 1, 1, false, -1, 21, -2, 21, 5, {{E8A, 16, 24, E}, {E7A, 21, 18, E}, {E5A, 24, 9, E}, {P1, 23, 1, E}, {E5B, -9, 26, AUCUNE}}}, // 20
    {0, 0, 1, 1, false, -4, 17, -5, 17, 5, {{E8B, 10, 28, S}, {E7B, 18, 24, E}, {E5B, 24, 17, E}, {P1, 27, 8, E}, {P1, -6, 27, AUCUNE}}}, // 21
    {0, 0, 1, 1, false, -4, 17, -5, 17, 4, {{E8A, 2, 29, S}, {E7A, 12, 28, S}, {E5A, 20, 24, E}, {P1, 27, 16, E}}}, // 22
    {0, 0, 1, 1, false, -4, 17, -5, 17, 5, {{E8A, -5, 27, S}, {E7A, 4, 30, S}, {E5A, 14, 29, S}, {P1, 24, 23, E}, {E7B, -16, 10, AUCUNE}}}, // 23
    {0, 0, 1, 1, false, -4, 17, -5, 17, 5, {{E8B, -11, 22, S}, {E7B, -4, 28, S}, {E5B, 7, 31, S}, {P1, 18, 29, S}, {E5B, -15, 11, AUCUNE}}}, // 24
    {0, 0, 1, 1, false, -4, 17, -5, 17, 5, {{E8A, -15, 15, W}, {E7A, -10, 24, S}, {E5A, -1, 30, S}, {P1, 11, 32, S}, {P1, -13, 12, AUCUNE}}}, // 25
    {0, 0, 1, 1, false, -4, 17, -5, 17, 4, {{E8A, -16, 7, W}, {E7A, -14, 18, W}, {E5A, -8, 26, S}, {P1, 3, 32, S}}}, // 26
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 5, {{E8B, -14, 0, W}, {E7B, -16, 10, W}, {E5B, -13, 20, W}, {P1, -4, 29, S}, {E7B, -9, -5, AUCUNE}}}, // 27
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{S14C, -10, 22, S}}}, // 28
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{E8A, -7, 25, S}}}, // 29
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{E5A, -6, 27, S}}}, // 30
};
// The pose of frame 0 comes back on frame 5 and holds from 21 to 26, while frames 1 to 4 share
// another; within those runs only the sparks change. Frames 27 to 30 have -1 for body and blade
// and keep just their sparks. The number before each spark list must equal its entries: frame 10
// says 4 and lists four.
const LigneSpin SPIN_BAS[] = {
    {2, 0, 0, 0, true, 13, -2, 13, -4, 1, {{E5B, 6, 30, S}}}, // 0
    {2, 1, 1, 0, true, 7, -6, 6, -8, 2, {{P1, 8, 32, S}, {S8, 3, -12, N}}}, // 1
    {2, 1, 1, 0, true, 7, -6, 6, -8, 2, {{P1, 8, 32, S}, {S14A, 0, -15, N}}}, // 2
    {2, 1, 1, 0, true, 7, -6, 6, -8, 1, {{S14A, 0, -15, N}}}, // 3
    {2, 1, 1, 0, true, 7, -6, 6, -8, 1, {{S14B, 0, -15, N}}}, // 4
    {2, 0, 0, 0, true, 13, -2, 13, -4, 1, {{S14B, 0, -15, N}}}, // 5
    {1, 1, 1, 3, false, 16, 8, 16, 7, 1, {{S16, -1, -15, N}}}, // 6
    {1, 1, 1, 2, false, 16, 16, 16, 16, 1, {{E8A, 17, -6, N}}}, // 7
    {1, 1, 1, 2, false, 16, 16, 16, 16, 2, {{E8A, 22, 0, N}, {E7A, 15, -7, N}}}, // 8
    {1, 2, 0, 1, false, 7, 21, 7, 21, 3, {{E8B, 23, 7, E}, {E7B, 20, -1, N}, {E5B, 13, -7, N}}}, // 9
    {1, 2, 0, 1, false, 7, 21, 7, 21, 4, {{E8A, 22, 15, E}, {E7A, 23, 6, E}, {E5A, 19, -1, N}, {P1, 14, -5, N}}}, // 10
    {1, 2, 1, 1, false, -1, 21, -2, 21, 4, {{E8A, 18, 22, E}, {E7A, 23, 14, E}, {E5A, 23, 5, E}, {P1, 20, -2, N}}}, // 11
    {1, 2, 1, 1, false, -1, 21, -2, 21, 4, {{E8B, 12, 27, E}, {E7B, 20, 21, E}, {E5B, 24, 13, E}, {P1, 24, 4, E}}}, // 12
    {0, 2, 0, 2, false, -12, 15, -14, 15, 4, {{E8A, 6, 29, S}, {E7A, 15, 27, E}, {E5A, 23, 20, E}, {P1, 27, 12, E}}}, // 13
    {0, 2, 0, 2, false, -12, 15, -14, 15, 4, {{E8A, -2, 28, S}, {E7A, 8, 30, S}, {E5A, 18, 26, E}, {P1, 25, 20, E}}}, // 14
    {0, 2, 0, 3, false, -12, 8, -14, 7, 5, {{E8B, -9, 24, S}, {E7B, 0, 30, S}, {E5B, 11, 30, S}, {P1, 21, 26, E}, {E7B, 4, -10, AUCUNE}}}, // 15
    {0, 2, 0, 3, false, -12, 8, -14, 7, 5, {{E8A, -14, 18, S}, {E7A, -7, 27, S}, {E5A, 3, 31, S}, {P1, 15, 30, S}, {E5B, 5, -9, AUCUNE}}}, // 16
    {1, 0, 1, 0, true, 1, -4, 0, -6, 5, {{E8A, -15, 11, S}, {E7A, -12, 21, S}, {E5A, -3, 29, S}, {P1, 8, 32, W}, {P1, 8, -8, AUCUNE}}}, // 17
    {1, 0, 1, 0, true, 1, -4, 0, -6, 4, {{E8B, -14, 3, S}, {E7B, -15, 14, S}, {E5B, -9, 24, W}, {P1, 0, 30, W}}}, // 18
    {1, 0, 0, 0, true, 10, -4, 10, -6, 5, {{E8A, -10, -4, S}, {E7A, -15, 6, W}, {E5A, -13, 17, W}, {P1, -6, 26, W}, {E7B, 20, -3, AUCUNE}}}, // 19
    {1, 0, 0, 0, true, 10, -4, 10, -6, 5, {{E8A, -4, -9, W}, {E7A, -12, -1, W}, {E5A, -14, 9, W}, {P1, -10, 20, W}, {E5B, 21, -2, AUCUNE}}}, // 20
    {2, 0, 0, 0, true, 13, -2, 13, -4, 5, {{E8B, 2, -12, N}, {E7B, -7, -8, W}, {E5B, -13, 1, W}, {P1, -13, 11, W}, {P1, 22, -2, AUCUNE}}}, // 21
    {2, 0, 0, 0, true, 13, -2, 13, -4, 4, {{E8A, 10, -11, N}, {E7A, 0, -11, N}, {E5A, -8, -5, W}, {P1, -11, 3, W}}}, // 22
    {2, 0, 0, 0, true, 13, -2, 13, -4, 5, {{E8A, 17, -7, N}, {E7A, 8, -11, N}, {E5A, -1, -9, N}, {P1, -7, -3, W}, {E7B, 24, 13, AUCUNE}}}, // 23
    {2, 0, 0, 0, true, 13, -2, 13, -4, 5, {{E8B, 22, -1, N}, {E7B, 15, -8, N}, {E5B, 7, -10, N}, {P1, -1, -7, N}, {E5B, 25, 14, AUCUNE}}}, // 24
    {2, 0, 0, 0, true, 13, -2, 13, -4, 5, {{E8A, 24, 6, E}, {E7A, 21, -2, N}, {E5A, 14, -8, N}, {P1, 7, -9, N}, {P1, 27, 15, AUCUNE}}}, // 25
    {2, 0, 0, 0, true, 13, -2, 13, -4, 4, {{E8A, 23, 14, E}, {E7A, 24, 5, E}, {E5A, 20, -3, N}, {P1, 15, -7, N}}}, // 26
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 5, {{E8B, 19, 22, E}, {E7B, 24, 14, E}, {E5B, 24, 5, E}, {P1, 21, -2, N}, {E7B, 13, 28, AUCUNE}}}, // 27
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{S14C, 14, -8, N}}}, // 28
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{E8A, 17, -5, N}}}, // 29
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{E5A, 18, -3, N}}}, // 30
};
// The sparks marked AUCUNE come last in their lists and shrink in place over three frames: 15 has
// a 7 by 7 one at 25, 7, then 16 a 5 by 5 one at 26, 8, and 17 a single pixel at 27, 10. The same
// happens on 19 to 21 and 23 to 25, and frame 27 starts with the large size again. Changing one of
// them alone breaks the fading.
const LigneSpin SPIN_GAUCHE[] = {
    {2, 2, 1, 2, false, 11, 16, 11, 16, 1, {{E5B, -12, 17, W}}}, // 0
    {3, 0, 1, 3, false, 13, 9, 13, 9, 2, {{P1, -10, 19, W}, {S8, 22, 6, E}}}, // 1
    {3, 0, 1, 3, false, 13, 9, 13, 9, 2, {{P1, -10, 19, W}, {S14A, 19, 3, E}}}, // 2
    {3, 0, 1, 3, false, 13, 9, 13, 9, 1, {{S14A, 19, 3, E}}}, // 3
    {3, 0, 1, 3, false, 13, 9, 13, 9, 1, {{S14B, 19, 3, E}}}, // 4
    {2, 2, 1, 2, false, 11, 16, 11, 16, 1, {{S14B, 19, 3, E}}}, // 5
    {1, 2, 0, 1, false, 7, 21, 7, 21, 1, {{S16, 19, 2, E}}}, // 6
    {1, 2, 1, 1, false, -1, 21, -2, 21, 1, {{E8A, 20, 19, E}}}, // 7
    {1, 2, 1, 1, false, -1, 21, -2, 21, 2, {{E8A, 14, 25, E}, {E7A, 21, 18, E}}}, // 8
    {0, 2, 0, 2, false, -12, 15, -14, 15, 3, {{E8B, 8, 28, S}, {E7B, 17, 24, E}, {E5B, 23, 18, E}}}, // 9
    {0, 2, 0, 2, false, -12, 15, -14, 15, 4, {{E8A, 0, 28, S}, {E7A, 10, 28, S}, {E5A, 19, 24, E}, {P1, 26, 17, E}}}, // 10
    {0, 2, 0, 3, false, -12, 8, -14, 7, 4, {{E8A, -7, 25, S}, {E7A, 2, 29, S}, {E5A, 13, 28, S}, {P1, 22, 24, E}}}, // 11
    {0, 2, 0, 3, false, -12, 8, -14, 7, 4, {{E8B, -13, 19, S}, {E7B, -5, 27, S}, {E5B, 5, 30, S}, {P1, 16, 29, S}}}, // 12
    {1, 0, 1, 0, true, 1, -4, 0, -10, 4, {{E8A, -15, 12, W}, {E7A, -10, 22, S}, {E5A, -2, 28, S}, {P1, 10, 31, S}}}, // 13
    {1, 0, 1, 0, true, 1, -4, 0, -10, 4, {{E8A, -15, 4, W}, {E7A, -14, 15, W}, {E5A, -8, 24, S}, {P1, 2, 30, S}}}, // 14
    {1, 0, 0, 0, true, 10, -4, 10, -6, 5, {{E8B, -12, -3, W}, {E7B, -15, 7, W}, {E5B, -12, 18, W}, {P1, -5, 26, S}, {E7B, 25, 7, AUCUNE}}}, // 15
    {1, 0, 0, 0, true, 10, -4, 10, -6, 5, {{E8A, -6, -9, W}, {E7A, -13, 0, W}, {E5A, -14, 10, W}, {P1, -10, 20, W}, {E5B, 26, 8, AUCUNE}}}, // 16
    {1, 1, 1, 3, false, 16, 8, 16, 7, 5, {{E8A, 0, -11, W}, {E7A, -9, -5, W}, {E5A, -13, 3, W}, {P1, -13, 14, N}, {P1, 27, 10, AUCUNE}}}, // 17
    {1, 1, 1, 3, false, 16, 8, 16, 7, 4, {{E8B, 8, -11, W}, {E7B, -2, -9, W}, {E5B, -9, -3, N}, {P1, -12, 6, N}}}, // 18
    {1, 1, 1, 2, false, 16, 16, 16, 16, 5, {{E8A, 15, -8, W}, {E7A, 6, -10, N}, {E5A, -3, -7, N}, {P1, -8, -1, N}, {E7B, 18, 24, AUCUNE}}}, // 19
    {1, 1, 1, 2, false, 16, 16, 16, 16, 5, {{E8A, 21, -2, N}, {E7A, 13, -8, N}, {E5A, 5, -9, N}, {P1, -2, -6, N}, {E5B, 19, 25, AUCUNE}}}, // 20
    {2, 2, 1, 2, false, 11, 16, 11, 16, 5, {{E8B, 23, 4, E}, {E7B, 18, -4, N}, {E5B, 12, -8, N}, {P1, 4, -9, N}, {P1, 20, 25, AUCUNE}}}, // 21
    {2, 2, 1, 2, false, 11, 16, 11, 16, 4, {{E8A, 23, 12, E}, {E7A, 22, 3, E}, {E5A, 18, -4, N}, {P1, 12, -8, N}}}, // 22
    {2, 2, 1, 2, false, 11, 16, 11, 16, 5, {{E8A, 20, 19, E}, {E7A, 23, 11, E}, {E5A, 22, 2, E}, {P1, 19, -4, N}, {E7B, 1, 29, AUCUNE}}}, // 23
    {2, 2, 1, 2, false, 11, 16, 11, 16, 5, {{E8B, 14, 25, E}, {E7B, 21, 18, E}, {E5B, 24, 10, E}, {P1, 24, 2, E}, {E5B, 2, 30, AUCUNE}}}, // 24
    {2, 2, 1, 2, false, 11, 16, 11, 16, 5, {{E8A, 7, 28, S}, {E7A, 16, 24, E}, {E5A, 22, 18, E}, {P1, 26, 9, E}, {P1, 4, 31, AUCUNE}}}, // 25
    {2, 2, 1, 2, false, 11, 16, 11, 16, 4, {{E8A, -1, 28, S}, {E7A, 9, 28, S}, {E5A, 18, 24, E}, {P1, 25, 17, E}}}, // 26
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 5, {{E8B, -8, 25, S}, {E7B, 1, 29, S}, {E5B, 12, 28, S}, {P1, 21, 24, E}, {E7B, -14, 20, AUCUNE}}}, // 27
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{S14C, 17, 17, E}}}, // 28
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{E8A, 20, 20, E}}}, // 29
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{E5A, 21, 22, E}}}, // 30
};
// The blade goes behind the body only on frames 6 to 8 here, where the turn passes through the
// cells that the up table uses on 9 to 12. Each facing starts its turn at a different point, so
// the flag has to be set row by row and cannot be copied from another table by frame number.
const LigneSpin SPIN_DROITE[] = {
    {3, 1, 0, 3, false, -8, 6, -10, 5, 1, {{E5B, 23, 15, E}}}, // 0
    {3, 2, 0, 2, false, -8, 12, -10, 12, 2, {{P1, 25, 17, E}, {S8, -13, 16, W}}}, // 1
    {3, 2, 0, 2, false, -8, 12, -10, 12, 2, {{P1, 25, 17, E}, {S14A, -16, 13, W}}}, // 2
    {3, 2, 0, 2, false, -8, 12, -10, 12, 1, {{S14A, -15, 13, W}}}, // 3
    {3, 2, 0, 2, false, -8, 12, -10, 12, 1, {{S14B, -15, 13, W}}}, // 4
    {3, 1, 0, 3, false, -8, 6, -10, 5, 1, {{S14B, -15, 13, W}}}, // 5
    {1, 0, 1, 0, true, 1, -4, 0, -6, 1, {{S16, -17, 12, W}}}, // 6
    {1, 0, 0, 0, true, 10, -4, 10, -6, 1, {{E8A, -13, -1, W}}}, // 7
    {1, 0, 0, 0, true, 10, -4, 10, -6, 2, {{E8A, -8, -7, W}, {E7A, -13, 1, W}}}, // 8
    {1, 1, 1, 3, false, 16, 8, 16, 7, 3, {{E8B, -2, -10, N}, {E7B, -10, -4, W}, {E5B, -14, 5, W}}}, // 9
    {1, 1, 1, 3, false, 16, 8, 16, 7, 4, {{E8A, 6, -11, N}, {E7A, -4, -8, N}, {E5A, -10, -2, W}, {P1, -13, 8, W}}}, // 10
    {1, 1, 1, 2, false, 16, 16, 16, 16, 4, {{E8A, 13, -9, N}, {E7A, 4, -10, N}, {E5A, -4, -7, N}, {P1, -10, 1, W}}}, // 11
    {1, 1, 1, 2, false, 16, 16, 16, 16, 4, {{E8B, 19, -4, N}, {E7B, 12, 0, N}, {E5B, 3, -1, N}, {P1, -4, 3, N}}}, // 12
    {1, 2, 0, 1, false, 7, 21, 7, 21, 4, {{E8A, 22, 3, E}, {E7A, 17, -4, N}, {E5A, 10, -8, N}, {P1, 2, -8, N}}}, // 13
    {1, 2, 0, 1, false, 7, 21, 7, 21, 4, {{E8A, 23, 11, E}, {E7A, 21, 2, E}, {E5A, 17, 8, N}, {P1, 10, 5, N}}}, // 14
    {1, 2, 1, 1, false, -1, 21, -2, 21, 5, {{E8B, 21, 18, E}, {E7B, 23, 10, E}, {E5B, 22, 2, E}, {P1, 17, -4, N}, {E7B, -17, 15, AUCUNE}}}, // 15
    {1, 2, 1, 1, false, -1, 21, -2, 21, 5, {{E8A, 16, 24, E}, {E7A, 21, 18, E}, {E5A, 24, 9, E}, {P1, 23, 1, E}, {E5B, -16, 15, AUCUNE}}}, // 16
    {0, 2, 0, 2, false, -12, 15, -14, 15, 5, {{E8A, 10, 28, E}, {E7A, 18, 24, E}, {E5A, 24, 17, E}, {P1, 27, 8, S}, {P1, -13, 16, AUCUNE}}}, // 17
    {0, 2, 0, 2, false, -12, 15, -14, 15, 4, {{E8B, 2, 29, E}, {E7B, 12, 28, E}, {E5B, 20, 24, S}, {P1, 27, 16, S}}}, // 18
    {0, 2, 0, 3, false, -12, 8, -14, 7, 5, {{E8A, -5, 27, E}, {E7A, 4, 30, S}, {E5A, 14, 29, S}, {P1, 24, 23, S}, {E7B, -11, -3, AUCUNE}}}, // 19
    {0, 2, 0, 3, false, -12, 8, -14, 7, 5, {{E8A, -11, 22, S}, {E7A, -4, 28, S}, {E5A, 7, 31, S}, {P1, 18, 29, S}, {E5B, -10, -2, AUCUNE}}}, // 20
    {3, 1, 0, 3, false, -8, 6, -10, 5, 5, {{E8B, -14, 14, W}, {E7B, -9, 23, S}, {E5B, 0, 29, S}, {P1, 12, 31, S}, {P1, -7, -2, AUCUNE}}}, // 21
    {3, 1, 0, 3, false, -8, 6, -10, 5, 4, {{E8A, -15, 6, W}, {E7A, -13, 17, W}, {E5A, -7, 25, S}, {P1, 4, 31, S}}}, // 22
    {3, 1, 0, 3, false, -8, 6, -10, 5, 5, {{E8A, -13, -1, W}, {E7A, -15, 9, W}, {E5A, -12, 19, W}, {P1, -3, 28, S}, {E7B, 5, -11, AUCUNE}}}, // 23
    {3, 1, 0, 3, false, -8, 6, -10, 5, 5, {{E8B, -8, -7, W}, {E7B, -13, 1, W}, {E5B, -14, 12, W}, {P1, -9, 22, W}, {E5B, 6, -10, AUCUNE}}}, // 24
    {3, 1, 0, 3, false, -8, 6, -10, 5, 5, {{E8A, -6, -9, N}, {E7A, -13, 0, W}, {E5A, -14, 10, W}, {P1, -10, 20, W}, {P1, 8, -8, AUCUNE}}}, // 25
    {3, 1, 0, 3, false, -8, 6, -10, 5, 4, {{E8A, 7, -12, N}, {E7A, -3, -9, N}, {E5A, -9, -3, W}, {P1, -12, 7, W}}}, // 26
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 5, {{E8B, 14, -10, N}, {E7B, 5, -11, N}, {E5B, -3, -8, N}, {P1, -9, 0, W}, {E7B, 20, 4, AUCUNE}}}, // 27
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{S14C, -14, -1, W}}}, // 28
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{E8A, -11, 2, W}}}, // 29
    {-1, -1, -1, -1, false, 0, 0, 0, 0, 1, {{E5A, -10, 4, W}}}, // 30
};

// clang-format on

const LigneSpin* const SPINS[4] = {SPIN_HAUT, SPIN_BAS, SPIN_GAUCHE, SPIN_DROITE};

// These stand for an open end of a range. As the maximum is excluded, INT_MAX itself would not
// match, which is far beyond any coordinate in the table.
const int TOUT_MIN = INT_MIN, TOUT_MAX = INT_MAX;

// The ranges of a zone do not overlap, so at most one row fits a given fall and their order
// carries no meaning. In zone 18 a hero at x 959 fits the row with dx 960, at 960 the one with dx
// 1280, and at 1600 none. Single values are cut out by the half-open ends: [960, 2880) and [2881,
// max) leave out just 2880, and [720, 721) holds just 720. FIXE rows name a target zone and a
// place in it, while the other rows have target 0.
const Chute CHUTES[] = {
    // zone, room left [min, max), room top [min, max), hero x [min, max), target, arrival, dx, dy
    {1, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, 31, Arrivee::FIXE, 152, 40},
    {5, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, 41, Arrivee::FIXE, 1464, 360},
    {17, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, TOUT_MIN, 1600, 0, Arrivee::DECALE, 1920, 0},
    {18, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, TOUT_MIN, 960, 0, Arrivee::DECALE, 960, 0},
    {18, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, 960, 1600, 0, Arrivee::DECALE, 1280, 0},
    {22, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, TOUT_MIN, 1600, 0, Arrivee::DECALE, 1280, 0},
    // Zone 23's room at left 2880 has no floor below.
    {23, 960, 2880, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, 0, Arrivee::DECALE, 1600, 0},
    {23, 2881, TOUT_MAX, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, 0, Arrivee::DECALE, 1600, 0},
    {23, TOUT_MIN, 960, TOUT_MIN, 720, TOUT_MIN, TOUT_MAX, 0, Arrivee::DECALE, 1280, 240},
    {23, TOUT_MIN, 960, 721, TOUT_MAX, TOUT_MIN, TOUT_MAX, 0, Arrivee::DECALE, 320, -720},
    // A room at top 720 has no floor of its own below: the hole gives its entry back.
    {23, TOUT_MIN, 960, 720, 721, TOUT_MIN, TOUT_MAX, 0, Arrivee::ENTREE, 0, 0},
    {24, TOUT_MIN, 3200, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, 0, Arrivee::DECALE, 1600, 0},
    {25, TOUT_MIN, 2560, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, 0, Arrivee::DECALE, 1280, 0},
    {26, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, 0, Arrivee::DECALE, 1600, 0},
    {28, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, TOUT_MIN, TOUT_MAX, 0, Arrivee::DECALE, 1600, 0},
};

// Start offsets by facing, in the same order as the other tables. They are read through face, so
// an unknown direction gets the second entry, 2, 7.
const Decalage FLECHES[4] = {{0, 18}, {2, 7}, {-4, 7}, {4, 7}};
// Left and right mirror each other at 16 to either side and 5 down. Up and down differ in
// distance, -11 against 21, so neither can be derived from the other.
const Decalage LANTERNES[4] = {{0, -11}, {0, 21}, {-16, 5}, {16, 5}};

// Directions outside 0 to 3 become S, which keeps the four-entry arrays from being read out of
// bounds. Functions that return an offset by value use it because they have no null to give back.
int face(Direction d) {
    return dans(d, 4) ? d : S;
}

// The slot number is the position, and slotObjet does not check it against the first column. The
// entry column counts within what the need refers to, so it may repeat: slot 0 and the bottle slot
// 9 both have entry 0 but different needs. For the ANIMATION and INSTRUMENT rows the last column
// is an index into TYPES: slot 0 gives 5, the bow, and slots 9 to 11 share 13, drinking. Slot 8
// changes the form and leaves it at 0.
const UsageObjet SLOTS[] = {
    // slot, need, entry, effect, type
    {0, Besoin::OBJET, 0, EffetUsage::ANIMATION, 5},
    {1, Besoin::OBJET, 1, EffetUsage::ANIMATION, 6},
    {2, Besoin::BOMBES, 2, EffetUsage::ANIMATION, 7},
    {3, Besoin::OBJET, 3, EffetUsage::ANIMATION, 8},
    {4, Besoin::OBJET, 4, EffetUsage::ANIMATION, 9},
    {5, Besoin::MAGIE, 5, EffetUsage::ANIMATION, 10},
    {6, Besoin::OBJET, 6, EffetUsage::ANIMATION, 11},
    {7, Besoin::OBJET, 13, EffetUsage::INSTRUMENT, 12},
    {8, Besoin::MASQUE, 14, EffetUsage::FORME, 0},
    {9, Besoin::BOUTEILLE, 0, EffetUsage::ANIMATION, 13},
    {10, Besoin::BOUTEILLE, 1, EffetUsage::ANIMATION, 13},
    {11, Besoin::BOUTEILLE, 2, EffetUsage::ANIMATION, 13},
};

} // namespace

// Gives the address of a constant row, valid for the whole run, or null for a type outside the
// table. Callers must test for null before reading it.
const TypeAnimation* typeAnimation(int type) {
    return dans(type, kNbTypesAnim) ? &TYPES[type] : nullptr;
}

// Never fails: an unknown direction gives the point for down, 8, 32.
Decalage pointPousse(Direction d) {
    return POUSSES[face(d)];
}

// Both arguments are checked separately, because a bad frame could still land inside the table:
// facing 0 with frame 5 would give position 5, the first row for down, instead of null.
const LigneEpee* ligneEpee(int f, int frame) {
    if (!dans(f, 4) || !dans(frame, kFramesEpee)) return nullptr;
    return &EPEE[f * kFramesEpee + frame];
}

// A frame outside the stroke counts as frame 0, so there is always a place to draw at.
Decalage bouclierEpee(int f, int frame) {
    if (!dans(frame, kFramesEpee)) frame = 0;
    // Facing up only the height changes with the frame, so x is fixed at 16: frame 2 gives 16, 8.
    // With any other facing, frame 2 gives -4, 9.
    if (f == N) return {16, BOUCLIER_HAUT_Y[frame]};
    return BOUCLIER_BAS[frame];
}

// An unknown facing is treated as down, and the flag picks the table: left gives 12, 8, -8, 14
// with the short blade and 15, 8, -11, 14 with the long one.
PieceCharge pieceCharge(int f, bool longue) {
    if (!dans(f, 4)) f = S;
    return longue ? CHARGE_LONGUE[f] : CHARGE_COURTE[f];
}

// There is no range check here, unlike in the other lookups, so the argument must be one of the
// sprites listed: E7A, for instance, has to stand for the row 25, 14, 7, 7.
Boite spriteSpin(Etincelle e) {
    return SPRITES_SPIN[e];
}

// Null means no such facing or frame. SPINS keeps only pointers, so the tables' lengths are lost
// and the bound on the frame is all that protects the read; the static checks below make that
// bound true.
const LigneSpin* ligneSpin(int f, int frame) {
    if (!dans(f, 4) || !dans(frame, kFramesSpin)) return nullptr;
    return &SPINS[f][frame];
}

// The limit is computed from the array, so a slot added at the end is accepted without another
// change. The cast keeps the comparison between signed numbers. Twelve rows allow slots 0 to 11,
// and 12 gives null.
const UsageObjet* slotObjet(int slot) {
    return dans(slot, static_cast<int>(sizeof SLOTS / sizeof SLOTS[0])) ? &SLOTS[slot] : nullptr;
}

// Returns all the rows and leaves the choice to the caller, since a fall is matched on ranges and
// not on an index. The caller has to cope with no match, as for zone 23's room at left 2880.
Table<Chute> chutes() {
    return tableOf(CHUTES);
}

// Gives an offset and not a position: facing left it is -4, 7.
Decalage departFleche(Direction d) {
    return FLECHES[face(d)];
}

// Same fallback as for the arrows: an unknown direction starts at 0, 21, below.
Decalage departLanterne(Direction d) {
    return LANTERNES[face(d)];
}

// The twenty rows fix kFramesEpee at 5. Changing the constant without the table stops the build
// instead of letting ligneEpee read past the end. Only the number of rows is checked, so their
// order still has to be kept by hand.
static_assert(sizeof EPEE / sizeof EPEE[0] == 4 * kFramesEpee, "a stroke row per facing and frame");
// Thirty-one rows match frames 0 to 30, the last frame that the spin's entry in TYPES gives. A
// longer spin needs new rows in all four tables as well as that entry.
static_assert(sizeof SPIN_HAUT / sizeof SPIN_HAUT[0] == kFramesSpin, "a spin row per frame");
static_assert(sizeof SPIN_BAS / sizeof SPIN_BAS[0] == kFramesSpin, "a spin row per frame");
static_assert(sizeof SPIN_GAUCHE / sizeof SPIN_GAUCHE[0] == kFramesSpin, "a spin row per frame");
// Each facing has its own check because SPINS would accept a table of any length.
static_assert(sizeof SPIN_DROITE / sizeof SPIN_DROITE[0] == kFramesSpin, "a spin row per frame");
