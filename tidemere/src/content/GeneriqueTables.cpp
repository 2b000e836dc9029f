/*
 * Holds the fixed positions and texts of a record screen and a rank screen as constant arrays
 * private to this unit. Each array leaves through one function that wraps it with tableOf and
 * passes no row count, so rows can be added without touching the functions. Nothing here is
 * modified at run time.
 */
#include "GeneriqueTables.h"

namespace {

// A column for each program's flags: caldrith's, brenmoor's, this one's.
const BoiteCadre kBoitesRecord[] = {
    {128, 8, 176, 32},  {16, 48, 144, 32},  {176, 48, 32, 32},   {224, 48, 32, 32},
    {272, 48, 32, 32},  {16, 96, 144, 32},  {176, 96, 32, 32},   {224, 96, 32, 32},
    {272, 96, 32, 32},  {16, 144, 144, 32}, {176, 144, 32, 32},  {224, 144, 32, 32},
    {272, 144, 32, 32}, {16, 192, 136, 32}, {168, 192, 136, 32},
};

// The second values, 183, 232 and 280, fall inside the small boxes that start at 176, 224 and 272,
// so moving a column there means moving its row here.
const MarqueRecord kMarquesRecord[] = {
    {0, 183, 17, 128, 0, 145, 0},
    {3, 232, 17, 128, 16, 145, 16},
    {6, 280, 16, 162, 0, 162, 16},
};

// Titles by caldrith's, brenmoor's and this program's flags.
const BoiteRang kBoitesRang[] = {
    {{72, 96, 176, 48},
     80,
     104,
     {"RANK : UNKNOWN", "RANK : Hero of Quenth", "RANK : Hero of Murnheim",
      "RANK : Hero of Two Worlds", "RANK : Heros of Valdoria", "RANK : Heros of Valdoria",
      "RANK : Hero of Two Worlds", "RANK : Legendary Hero"},
     {{"100% complete the game.", 80, 120}}},
    {{64, 80, 208, 80},
     72,
     88,
     {"RANK : UNKNOWN", "RANK : Proud", "RANK : Bigheaded", "RANK : Sword Master", "RANK : Swanky",
      "RANK : Sword Master", "RANK : Sword Master", "RANG : Legendary Sword Master"},
     {{"Complete the game not dead,", 72, 104},
      {"with 12 hearts at the very most,", 72, 120},
      {"and without buying a bottle.", 72, 136}}},
    {{48, 88, 224, 64},
     56,
     96,
     {"RANK : UNKNOWN", "RANK : Marathon Runner of Quenth", "RANK : Murnheim Marathon Runner",
      "RANK : Two Worlds Marathon Runner", "RANK : Valdoria Marathon Runner",
      "RANK : Valdoria Marathon Runner", "RANK : Two Worlds Marathon Runner",
      "RANK : Legendary Marathon Runner"},
     {{"Complete the game in less than", 56, 112}, {"seven hours.", 56, 128}}},
};

} // namespace

Table<BoiteCadre> boitesRecord() {
    return tableOf(kBoitesRecord);
}

Table<MarqueRecord> marquesRecord() {
    return tableOf(kMarquesRecord);
}

// Each of the three entries carries eight titles, so a title index must stay within 0 to 7.
Table<BoiteRang> boitesRang() {
    return tableOf(kBoitesRang);
}
