#ifndef PROGRAMME_H
#define PROGRAMME_H

#include "ChoixTexte.h"

// What the shared engine needs to know of this program: its constants. Its
// tables are defined in content/*Tables.cpp.

// The program's name, and its run folder's below build/run.
constexpr const char* kNomProgramme = "tidemere";

// The window. tidemere sets the video mode before the title, icon and cursor;
// brenmoor and caldrith after them.
constexpr const char* kTitreFenetre = "Aurelin";
constexpr const char* kIconeFenetre = "data/images/logos/flute.ico";
constexpr bool kModeAvantTitre = true;

// Select (joystick button 9) opens the key overlay (caldrith: a modifier
// that turns the D-pad into four shortcut keys).
constexpr bool kComboSelect = false;

// The rank flags: 0 to 2 caldrith's, 3 to 5 brenmoor's (both read from their
// system files), 6 to 8 this program's own (brenmoor: 0 to 2 caldrith's, 3 to 5
// its own; caldrith: only its own, 0 to 2).
constexpr int kNbRangs = 9;
constexpr int kRangPropre = 6;

// Sound effects (caldrith has 40).
constexpr int kNbSons = 44;

// The font holds no accented letters (brenmoor's holds those of its credits).
constexpr bool kPoliceAccents = false;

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

// The status bar's life label is 8 pixels high (caldrith: 7).
constexpr int kHautEtiquetteVie = 8;

// A dialogue menu takes one step a frame, Down before Up (brenmoor: Down,
// then Up; caldrith: Up, then Down).
constexpr OrdreMenu kOrdreMenu = UN_PAS;

// The front end: where the title picture stands on its backdrop, and whether
// it is converted to the screen's format first (brenmoor (86, 45), as loaded);
// the intro's pictures keyed on blue (brenmoor: opaque); the first texts of
// the intro and of the night, and the night's picture (brenmoor: black).
constexpr int kTitreX = 76, kTitreY = 53;
constexpr bool kTitreAuFormatEcran = true;
constexpr bool kIntroAvecCle = true;
constexpr int kTexteIntro = 1361;
constexpr int kTexteNuit = 1366;
constexpr const char* kImageNuit = "data/images/logos/nuit.png";

// Modes 0 (play) to 28 (brenmoor 0 to 22). Escape quits in a mode past the
// last one too (brenmoor: only in those its table names); in play it opens
// text 421, the menu of Escape (brenmoor 215).
constexpr int kNbModes = 29;
constexpr bool kEchapHorsModes = true;
constexpr int kTexteEchap = 421;

// The front end's tunes: title, player select, intro (brenmoor 80, 90, 100).
// A new game starts at once and opens text 1367 (brenmoor: the warp's sound
// and 2,500 ms first, then text 408).
constexpr int kMusiqueTitre = 180;
constexpr int kMusiqueSelection = 190;
constexpr int kMusiqueIntro = 200;
constexpr unsigned kAttenteDebut = 0;
constexpr int kTexteDebut = 1367;

// The results' trees are laid over the screen before (brenmoor: over black).
constexpr bool kScoreSurNoir = false;

// The first conveyor belt tile (carrying up; then down, left, right every fourth).
constexpr int kTapisPremier = 5230;

// A standing shot of a kind whose box turns with the axis of flight keeps the
// vertical box (brenmoor: none).
constexpr bool kSnipeArreteSansBoite = false;

// A shot's box and picture start half their size before its centre, then
// truncated (brenmoor: before its centre truncated).
constexpr bool kSnipeBordDuCentreEntier = false;

// The sword level that sends shots back, and the speed sent back taken in
// single precision (caldrith: level 3, in double).
constexpr int kEpeeRenvoi = 2;
constexpr bool kRenvoiSimple = true;

// Player select: where a slot's first heart stands; the records' best time line.
constexpr int kCoeursSelectionX = 64;
constexpr const char* kMeilleurTemps = "BEST TIME : ";

// The hero's animation types that the transitions read: walking while
// carrying becomes walking on a room or edge scroll; hurt and dead are kept
// through a wipe. After a wipe the exits are checked again; a scroll's end
// lets a text keep the game stopped.
constexpr int kAnimPorteMarche = 19, kAnimMarche = 1, kAnimTouche = 20, kAnimMort = 24;
constexpr bool kTestFinApresCercle = true;
constexpr bool kDefilLibereTexte = false;

// Tile index 999 of a sheet is drawn like any other.
constexpr bool k999Cache = false;

#endif
