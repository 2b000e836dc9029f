#ifndef PROGRAMME_H
#define PROGRAMME_H

// What the shared engine needs to know of this program: its constants. Its
// tables are defined in content/*Tables.cpp.

// The program's name, and its run folder's below build/run.
constexpr const char* kNomProgramme = "tidemere";

// The window. tidemere sets the video mode before the title, icon and cursor;
// brenmoor and caldrith after them.
constexpr const char* kTitreFenetre = "Aurelin";
constexpr const char* kIconeFenetre = "data/images/logos/flute.ico";
constexpr bool kModeAvantTitre = true;

// The rank flags: 0 to 2 caldrith's, 3 to 5 brenmoor's (both read from their
// system files), 6 to 8 this program's own (brenmoor: 0 to 2 caldrith's, 3 to 5
// its own; caldrith: only its own, 0 to 2).
constexpr int kNbRangs = 9;
constexpr int kRangPropre = 6;

// Sound effects (caldrith has 40).
constexpr int kNbSons = 44;

// A new list node's number: tidemere gives it the number of the node it is
// appended through + 1 (every node of a list built on its head is 1); brenmoor
// and caldrith give it the last node's number + 1 (1, 2, 3, ...).
constexpr bool kNumeroteDepuisDernier = false;

// The dialogue box: the first page of text 3, under which it draws the hero's
// pieces of heart (brenmoor: "You find a piece of heart!!!").
constexpr const char* kPageCoeur = "You have found a piece of heart!!!";

// The map: the grid's side in cells (caldrith 350). A walk code of 999 set
// with a cell keeps the cell's walk codes, and a content value is written only
// when it is 0 or more (tidemere; brenmoor writes both as they are).
constexpr int kCellules = 400;
constexpr bool kMur999 = true;
constexpr bool kContenuSiPositif = true;
// Pits: the floor they open in, and the first of the 13 edge tiles laid around
// them (brenmoor 2949 and 2910).
constexpr int kTuileSolTrous = 5152;
constexpr int kTuileBordTrous = 5113;

// The tile sheets: how many, and the tiles of each (caldrith 2 of 1600).
constexpr int kFeuilles = 7;
constexpr int kTuilesParFeuille = 1000;

// The boss gauges slide on a running frame: one not stopped, or (tidemere)
// one stopped by an open text; brenmoor freezes them whenever it is stopped.
constexpr bool kJaugesMarchentTexte = true;

// The first conveyor belt tile (carrying up; then down, left, right every fourth).
constexpr int kTapisPremier = 5230;

#endif
