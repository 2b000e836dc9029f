/*
 * Holds the constant rows for the help lines, the record boxes and marks, and the rank boxes, and
 * hands them out as tables. The arrays are private to this unit, so other code reaches them
 * through the four functions at the end. Those functions keep no state and can be called in any
 * order.
 */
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

// The first number is the page, 0 or 1, and each page's first row carries its navigation hint. The
// last number is nonzero only in the AIDE_OBJET rows, 8 and 12.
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
    {1, "Carry without select gloves: Hold SELECT", AIDE_OBJET, 8},
    {1, "See the map: Hold SELECT", AIDE_TOUJOURS, 0},
    {1, "See defeated monsters: Hold SELECT", AIDE_OBJET, 12},
    {1, "Look around: Hold L and DPAD", AIDE_TOUJOURS, 0},
    {1, "Save / Quit: MENU", AIDE_TOUJOURS, 0},
    {1, "Quit without saving: MENU, SELECT, R, L", AIDE_TOUJOURS, 0},
};

} // namespace

// The rows have static storage, so a table that refers to them stays valid for the whole run.
Table<LigneAidePage> lignesAideTable() {
    return tableOf(kAide);
}

Table<BoiteCadre> boitesRecord() {
    return tableOf(kBoitesRecord);
}

Table<MarqueRecord> marquesRecord() {
    return tableOf(kMarquesRecord);
}

// Within a row, a title's place is this program's flag plus twice caldrith's: both set gives 1 + 2
// = 3, the last title. Reordering the titles would award the wrong rank.
Table<BoiteRang> boitesRang() {
    return tableOf(kBoitesRang);
}
