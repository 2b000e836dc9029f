/*
 * Constant tables for how zones look and how houses lead back outside: backdrops, rain, animated
 * ground and upper tiles, labyrinth borders and village exits. The arrays are private to this
 * unit, and one function per array hands it out through tableOf, so a caller reads the rows
 * without touching the array by name. Nothing here changes at run time; the rules live in the row
 * values and, for the ground animations, in the row order.
 */
#include "MondeTables.h"

namespace {

const FondDeZone kFonds[] = {
    {14, 0, kPartoutSalle, kPartoutSalle, F_CIEL},
    {25, 2560, kPartoutSalle, kPartoutSalle, F_CIEL},
    {28, 0, 2240, 1680, F_ORAGE},
};

const ZonePluie kPluies[] = {{7, 64}, {8, 64}};

// In this order, each on what the rules before it gave.
const RegleAnim kAnimSol[] = {
    {1, 1, 4, {127, 0, 128, 0}},
    {425, 452, 3, {1, 2, 0}},
    {457, 466, 3, {1, 2, 0}},
    {540, 540, 3, {1, 2, 0}},
    {543, 543, 3, {1, 2, 0}},
    {1001, 1001, 4, {0, 1, 2, 1}},
    {2311, 2311, 4, {0, 1, 2, 1}},
    {2257, 2269, 4, {0, 13, 26, 13}},
    {3361, 3373, 4, {0, 13, 26, 13}},
    {2450, 2462, 8, {13, 13, 26, 26, 13, 13, 0, 0}},
    {3417, 3417, 3, {0, 1, 2}},
    {3400, 3415, 3, {0, 1, 2}},
    {885, 885, 3, {0, 3231, 3232}},
    {893, 893, 3, {0, 3231, 3232}},
    {895, 895, 3, {0, 3231, 3232}},
    {888, 888, 3, {0, 3230, 3231}},
    {890, 890, 3, {0, 3230, 3231}},
    {892, 892, 3, {0, 3230, 3231}},
    {896, 896, 3, {0, 3232, 3233}},
    {898, 898, 3, {0, 3232, 3233}},
    {899, 899, 3, {0, 4132 - 899, 4133 - 899}},
    {908, 908, 3, {0, 4134 - 908, 4135 - 908}},
    {909, 909, 3, {0, 4136 - 909, 4137 - 909}},
};

// First tile, last tile, number of frames, then what each frame adds to the tile number: 760 shows
// as 763, 765 and 760 in turn, and 2003 alternates with 2013. The frame count must match the
// length of its list.
const RegleAnim kAnimAir[] = {
    {760, 760, 3, {3, 5, 0}},
    {762, 762, 3, {2, 4, 0}},
    {2000, 2005, 2, {0, 10}},
    {2007, 2008, 2, {0, 9}},
};

const int X = kSansSeuil;
// The number after each brace list says how many of its values count. It has to be kept in step by
// hand, since 0 can be a real value, as in {0, 480, 960}. Row borders lie 240 pixels apart and
// column borders 320.
const FrontiereLabyrinthe kLabyrinthe[] = {
    // Rows: the room's x1 decides.
    {A_LIGNES, -240, true, {}, 0, false, X, X},
    {A_LIGNES, 0, false, {4160}, 1, false, X, X},
    {A_LIGNES, 240, false, {3520, 3840}, 2, false, X, X},
    {A_LIGNES, 480, false, {}, 0, false, 3200, X},
    {A_LIGNES, 720, false, {}, 0, false, X, 3200},
    {A_LIGNES, 960, false, {2560, 2880, 3840}, 3, false, X, X},
    {A_LIGNES, 1200, false, {2240, 2560, 3520}, 3, false, X, X},
    {A_LIGNES, 1440, true, {}, 0, false, X, X},
    // Columns: the room's y1 decides.
    {A_COLONNES, 1920, true, {}, 0, false, X, X},
    {A_COLONNES, 2240, false, {0, 480, 960}, 3, false, X, X},
    {A_COLONNES, 2560, false, {240, 720}, 2, false, X, X},
    {A_COLONNES, 2880, false, {0, 720}, 2, true, X, X},
    {A_COLONNES, 3200, false, {720, 1440}, 2, true, X, X},
    {A_COLONNES, 3520, false, {240, 720}, 2, false, X, X},
    {A_COLONNES, 3840, false, {480}, 1, false, X, 960},
    {A_COLONNES, 4160, true, {}, 0, false, X, X},
};

// A range of zones, both ends included, then the zone and pixel they lead to: house 50 leads to
// (624, 880) in zone 3. The ranges do not overlap. Where the last column is not 0, x and y are
// left at 0.
const SortieDeVillage kSortiesVillages[] = {
    {46, 52, 3, 624, 880, 0},
    {53, 60, 7, 624, 672, 0},
    {7, 7, 7, 624, 672, 0},
    {67, 70, 13, 1248, 352, 0},
    {13, 13, 13, 1248, 352, 0},
    {3, 3, 3, 624, 880, 0},
    // Zone 11's houses open inside its village: out past its south edge, where
    // the way out of dungeon 20 lands. House 61 stands in zone 10, no village.
    {11, 11, 11, 0, 0, 20},
    {62, 66, 11, 0, 0, 20},
    {61, 61, 10, 0, 0, 61},
};

} // namespace

Table<FondDeZone> fondsDeZones() {
    return tableOf(kFonds);
}
Table<ZonePluie> zonesPluie() {
    return tableOf(kPluies);
}
Table<RegleAnim> animationsSol() {
    return tableOf(kAnimSol);
}
Table<RegleAnim> animationsAir() {
    return tableOf(kAnimAir);
}
Table<FrontiereLabyrinthe> frontieresLabyrinthe() {
    return tableOf(kLabyrinthe);
}
Table<SortieDeVillage> sortiesDeVillages() {
    return tableOf(kSortiesVillages);
}
