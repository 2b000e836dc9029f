#ifndef PROGRAMME_H
#define PROGRAMME_H

// What the shared engine needs to know of caldrith: its constants. Its
// tables are defined in content/*Tables.cpp.

// The program's name, and its run folder's below build/run.
constexpr const char* kNomProgramme = "caldrith";

// The window.
constexpr const char* kTitreFenetre = "Corrindel";
constexpr const char* kIconeFenetre = "data/images/logos/aethercrown.ico";

// A new list node is numbered after the chain's last node (tidemere: after the head).
constexpr bool kNumeroteDepuisDernier = true;

// The video mode is set after the window's title, icon and cursor (tidemere: before).
constexpr bool kModeAvantTitre = false;

// Sound effects.
constexpr int kNbSons = 40;

// The dialogue box: the first page of text 3, under which it draws the hero's
// pieces of heart.
constexpr const char* kPageCoeur = "You find a piece of heart!!!";

// ---- The world (the map grid, its sheets and the transitions) ----

// The map grid: 350 by 350 cells. Walk code 999 is a code like any other, and
// every content value of a full cell write is kept.
constexpr int kCellules = 350;
constexpr bool kMur999 = false;
constexpr bool kContenuSiPositif = false;

// Tile sheets: two of 1600 tiles; index 999 of a sheet marks an empty cell,
// never drawn.
constexpr int kFeuilles = 2;
constexpr int kTuilesParFeuille = 1600;
constexpr bool k999Cache = true;

// The hero's animation types that the transitions read: walking while
// carrying becomes walking on a room or edge scroll; hurt and dead are kept
// through a wipe. No exit check follows a wipe, and a scroll's end lets the
// game run even under an open text.
constexpr int kAnimPorteMarche = 18, kAnimMarche = 1, kAnimTouche = 19, kAnimMort = 23;
constexpr bool kTestFinApresCercle = false;
constexpr bool kDefilLibereTexte = true;

#endif
