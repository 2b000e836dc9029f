#ifndef PROGRAMME_H
#define PROGRAMME_H

#include "ChoixTexte.h"

// What the shared engine needs to know of brenmoor: its constants. Its
// tables are defined in content/*Tables.cpp.

// The program's name, and its run folder's below build/run.
constexpr const char* kNomProgramme = "brenmoor";

// The window.
constexpr const char* kTitreFenetre = "Bastovel";
constexpr const char* kIconeFenetre = "data/images/logos/graal.ico";

// A new list node is numbered after the chain's last node (tidemere: after the head).
constexpr bool kNumeroteDepuisDernier = true;

// The video mode is set after the window's title, icon and cursor (tidemere: before).
constexpr bool kModeAvantTitre = false;

// Select (joystick button 9) opens the key overlay (caldrith: a modifier
// that turns the D-pad into four shortcut keys).
constexpr bool kComboSelect = false;

// Sound effects.
constexpr int kNbSons = 44;

// The font holds the accented letters of the credits (tidemere's does not).
constexpr bool kPoliceAccents = true;

// Modes 0 (play) to 22; the program starts on the logo.
constexpr int kNbModes = 23;
constexpr int kModeDepart = 2;
// Escape quits only in the modes its table names (tidemere: past the last one
// too); in play it opens text 215, the menu of Escape (tidemere 421).
constexpr bool kEchapHorsModes = false;
constexpr int kTexteEchap = 215;

// Rank flags: 0 to 2 caldrith's (read from its system file), 3 to 5 this program's own.
constexpr int kNbRangs = 6;
constexpr int kRangPropre = 3;

// The dialogue box: the first page of text 3, under which it draws the hero's
// pieces of heart.
constexpr const char* kPageCoeur = "You find a piece of heart!!!";

// The map grid: 400 by 400 cells. Walk code 999 is a code like any other, and
// every content value of a full cell write is kept.
constexpr int kCellules = 400;
constexpr bool kMur999 = false;
constexpr bool kContenuSiPositif = false;

// The pits' floor and the first of their edge tiles.
constexpr int kTuileSolTrous = 2949;
constexpr int kTuileBordTrous = 2910;

// Tile sheets: five of 1000 tiles.
constexpr int kFeuilles = 5;
constexpr int kTuilesParFeuille = 1000;

// The boss gauges stand still whenever the game is stopped, a text open or not
// (tidemere: they move while a text is open).
constexpr bool kJaugesMarchentTexte = false;

// The status bar's life label is 8 pixels high (caldrith: 7).
constexpr int kHautEtiquetteVie = 8;

// Up and Down held together in a dialogue menu: one step down, then one up
// (tidemere: one step only).
constexpr OrdreMenu kOrdreMenu = BAS_PUIS_HAUT;

// The front end: where the title picture stands on its backdrop, kept as
// loaded (tidemere (76, 53), converted to the screen's format); the intro's
// pictures opaque (tidemere: keyed on blue); the first texts of the intro and
// of the night, and the night's picture: none, black (tidemere: a picture).
constexpr int kTitreX = 86, kTitreY = 45;
constexpr bool kTitreAuFormatEcran = false;
constexpr bool kIntroAvecCle = false;
constexpr int kTexteIntro = 218;
constexpr int kTexteNuit = 220;
constexpr const char* kImageNuit = nullptr;

// The front end's tunes: title, player select, intro (tidemere 180, 190, 200).
// A new game starts after the warp's sound and 2,500 ms, and opens text 408,
// the help hint (tidemere: at once, text 1367).
constexpr int kMusiqueTitre = 80;
constexpr int kMusiqueSelection = 90;
constexpr int kMusiqueIntro = 100;
constexpr unsigned kAttenteDebut = 2500;
constexpr int kTexteDebut = 408;

// The results' trees are laid over black (tidemere: over the screen before).
constexpr bool kScoreSurNoir = true;

// The first conveyor belt tile (carrying up; then down, left, right every fourth).
constexpr int kTapisPremier = 3400;

// A standing shot of a kind whose box turns with the axis of flight has no box
// (tidemere: the vertical one).
constexpr bool kSnipeArreteSansBoite = true;

// A shot's box and picture start half their size before its centre truncated
// (tidemere: before its centre, then truncated).
constexpr bool kSnipeBordDuCentreEntier = true;

// The sword level that sends shots back, and the speed sent back taken in
// single precision (caldrith: level 3, in double); a shot pushes the hero
// this far.
constexpr int kEpeeRenvoi = 2;
constexpr bool kRenvoiSimple = true;
constexpr int kReculTir = 16;

// Player select: where a slot's first heart stands; the records' best time line.
constexpr int kCoeursSelectionX = 64;
constexpr const char* kMeilleurTemps = "BEST TIME : ";

// The hero's animation types that the transitions read: walking while
// carrying becomes walking on a room or edge scroll; hurt and dead are kept
// through a wipe. After a wipe the exits are checked again; a scroll's end
// lets a text keep the game stopped.
constexpr int kAnimPorteMarche = 19, kAnimMarche = 1, kAnimTouche = 20, kAnimMort = 24;
// A push starts only while one direction key is held.
constexpr bool kPousseUneTouche = true;
constexpr bool kTestFinApresCercle = true;
constexpr bool kDefilLibereTexte = false;

// Tile index 999 of a sheet is drawn like any other.
constexpr bool k999Cache = false;

// The confirmation boxes' small cursor: keyed on blue.
constexpr bool kFeeAvecCle = true;

#endif
