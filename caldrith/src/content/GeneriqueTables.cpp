/*
 * Holds the fixed layout and wording of the record screen, the rank titles and the help pages. The
 * arrays are private to this unit, and each accessor hands out one of them as a Table, so callers
 * never name an array. Nothing here changes at run time, and the accessors can be called in any
 * order.
 */
#include "GeneriqueTables.h"

namespace {

// The best time, then a row and its mark for each rank, then the bottom line.
const BoiteCadre kBoitesRecord[] = {{128, 8, 176, 32}, {16, 48, 240, 32},  {272, 48, 32, 32},
                                    {16, 96, 240, 32}, {272, 96, 32, 32},  {16, 144, 240, 32},
                                    {272, 144, 32, 32}, {16, 192, 136, 32}, {168, 192, 136, 32}};

const MarqueRecord kMarquesRecord[] = {{0, 279, 17, 128, 0, 145, 0}};

// Titles: not won, won.
const BoiteRang kBoitesRang[] = {
    {{70, 96, 180, 48},
     78,
     104,
     {"RANK: UNKNOWN", "RANK: Hero of Valdoria"},
     {{"100% completion of the game", 78, 120}}},
    {{40, 64, 240, 112},
     48,
     72,
     {"RANK: UNKNOW", "RANK: Swanky"},
     {{"Completed the game without dying,", 48, 88},
      {"with 10 hearts at the very most,", 48, 104},
      {"without talking to the Great Fairies,", 48, 120},
      {"without buying bottles", 48, 136},
      {"and without taking a shield.", 48, 152}}},
    {{61, 88, 198, 64},
     68,
     96,
     {"RANK: UNKNOW", "RANK: Valdoria Marathon Runner"},
     {{"Complete the game in less than", 68, 112}, {"two hours", 68, 128}}},
};

// The first column is the page: 0 ends its top line with RIGHT, 1 with LEFT. After AIDE_OBJET
// comes an inventory entry, numbered as in JeuOutcomes.cpp: 8 the gloves, 12 the monster
// encyclopedia.
const LigneAidePage kAide[] = {
    {0, "Return to the game: B - Next: RIGHT", AIDE_TOUJOURS, 0},
    {0, "Read / Open / Speak: X", AIDE_TOUJOURS, 0},
    {0, "Confirm / Pass text: B", AIDE_TOUJOURS, 0},
    {0, "Move Arlen: DPAD", AIDE_TOUJOURS, 0},
    {0, "Run: Hold R and DPAD", AIDE_TOUJOURS, 0},
    {0, "Use sword: A", AIDE_EPEE, 0},
    {0, "Spin attack: Hold A", AIDE_EPEE, 0},
    {0, "Item selection: B", AIDE_TOUJOURS, 0},
    {1, "Return to the game: B - Previous: LEFT", AIDE_TOUJOURS, 0},
    {1, "Use selected object: Y", AIDE_TOUJOURS, 0},
    {1, "Carry without select gloves: SELECT and DOWN", AIDE_OBJET, 8},
    {1, "See the map: SELECT and LEFT", AIDE_TOUJOURS, 0},
    {1, "See defeated monsters: SELECT and RIGHT", AIDE_OBJET, 12},
    {1, "Look around: Hold L and DPAD", AIDE_TOUJOURS, 0},
    {1, "Save / Quit: MENU", AIDE_TOUJOURS, 0},
    {1, "Quit without saving: MENU, SELECT, R, L", AIDE_TOUJOURS, 0},
};

} // namespace

Table<BoiteCadre> boitesRecord() {
    return tableOf(kBoitesRecord);
}

Table<MarqueRecord> marquesRecord() {
    return tableOf(kMarquesRecord);
}

// The boxes are centred on 320 by 240: 70 + 180 + 70 across, 96 + 48 + 96 down. Text lines stand
// 16 apart, so a box is 16 high per line, title included, plus 16: six lines give 112.
Table<BoiteRang> boitesRang() {
    return tableOf(kBoitesRang);
}

Table<LigneAidePage> lignesAideTable() {
    return tableOf(kAide);
}
