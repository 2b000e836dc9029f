#include "GeneriqueTables.h"

namespace {

// A column for caldrith's flags, one for this program's.
const BoiteCadre kBoitesRecord[] = {{128, 8, 176, 32},  {16, 48, 192, 32},  {224, 48, 32, 32},
                                    {272, 48, 32, 32},  {16, 96, 192, 32},  {224, 96, 32, 32},
                                    {272, 96, 32, 32},  {16, 144, 192, 32}, {224, 144, 32, 32},
                                    {272, 144, 32, 32}, {16, 192, 136, 32}, {168, 192, 136, 32}};

const MarqueRecord kMarquesRecord[] = {
    {0, 231, 17, 128, 0, 145, 0},
    {3, 280, 17, 128, 16, 145, 16},
};

// Titles by caldrith's flag and this program's: neither, this one's, caldrith's, both.
const BoiteRang kBoitesRang[] = {
    {{72, 96, 176, 48},
     80,
     104,
     {"RANK : UNKNOWN", "RANK : Hero of Murnheim", "RANK : Heros of Valdoria",
      "RANK : Hero of Two Worlds"},
     {{"100% complete the game", 80, 120}}},
    {{48, 56, 224, 128},
     56,
     64,
     {"RANG : UNKNOWN", "RANG : Bigheaded", "RANG : Swanky", "RANG : Sword Master"},
     {{"Complete the game not dead,", 56, 80},
      {"with 15 hearts at the very most,", 56, 96},
      {"without talking to Great Fairies,", 56, 112},
      {"without buying a bottle", 56, 128},
      {"whithout changing your tunic", 56, 144},
      {"and without taking shield.", 56, 160}}},
    {{48, 88, 224, 64},
     56,
     96,
     {"RANG : UNKNOWN", "RANG : Murnheim Marathon Runner", "RANG : Valdoria Marathon Runner",
      "RANG : Two Worlds Marathon Runner"},
     {{"Complete the game in less than four", 56, 112}, {"hours", 56, 128}}},
};

} // namespace

Table<BoiteCadre> boitesRecord() {
    return tableOf(kBoitesRecord);
}

Table<MarqueRecord> marquesRecord() {
    return tableOf(kMarquesRecord);
}

Table<BoiteRang> boitesRang() {
    return tableOf(kBoitesRang);
}
