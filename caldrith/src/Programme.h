#ifndef PROGRAMME_H
#define PROGRAMME_H

#include "ChoixTexte.h"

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

// Select (joystick button 9) is a modifier: with it the D-pad sends F1, c,
// p and m (the other two: the key overlay).
constexpr bool kComboSelect = true;

// Sound effects.
constexpr int kNbSons = 40;

// The font holds no accented letters (brenmoor's holds those of its credits).
constexpr bool kPoliceAccents = false;

// Modes 0 (play) to 21; the program starts on the logo.
constexpr int kNbModes = 22;
constexpr int kModeDepart = 2;
// Escape quits in the modes its table names and past the last one too; in
// play it opens text 215, the menu of Escape.
constexpr bool kEchapHorsModes = true;
constexpr int kTexteEchap = 215;

// Rank flags: the program's own three and no sibling's.
constexpr int kNbRangs = 3;
constexpr int kRangPropre = 0;

// The dialogue box: the first page of text 3, under which it draws the hero's
// pieces of heart.
constexpr const char* kPageCoeur = "You find a piece of heart!!!";

// Up and Down held together in a dialogue menu: one step up, then one down.
constexpr OrdreMenu kOrdreMenu = HAUT_PUIS_BAS;

// The front end: where the title picture stands on its backdrop, kept as
// loaded; the intro's pages opaque; the first texts of the intro and of the
// night, and the night's picture.
constexpr int kTitreX = 60, kTitreY = 24;
constexpr bool kTitreAuFormatEcran = false;
constexpr bool kIntroAvecCle = false;
constexpr int kTexteIntro = 228;
constexpr int kTexteNuit = 233;
constexpr const char* kImageNuit = "data/images/logos/nuit.png";
// Where a slot's first heart stands on player select.
constexpr int kCoeursSelectionX = 72;

// The front end's tunes: title, player select, intro. A new game starts at
// once and opens text 236.
constexpr int kMusiqueTitre = 45;
constexpr int kMusiqueSelection = 46;
constexpr int kMusiqueIntro = 47;
constexpr unsigned kAttenteDebut = 0;
constexpr int kTexteDebut = 236;

// The results' trees are laid over the screen before.
constexpr bool kScoreSurNoir = false;
// The records' best time line.
constexpr const char* kMeilleurTemps = "BEST TIME: ";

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
// A push starts whatever the number of direction keys held.
constexpr bool kPousseUneTouche = false;
constexpr bool kTestFinApresCercle = false;
constexpr bool kDefilLibereTexte = true;

// The confirmation boxes' small cursor: opaque.
constexpr bool kFeeAvecCle = false;

// ---- The status bar ----

// The life label is 7 pixels high. The boss gauge slides whether the game is
// stopped or not, so the shared freeze rule is never asked.
constexpr int kHautEtiquetteVie = 7;
constexpr bool kJaugesMarchentTexte = true;

// ---- Projectiles and shots ----

// A standing shot of a kind whose box turns with the axis of flight keeps the
// vertical box; a shot's box starts half its size before its centre truncated.
constexpr bool kSnipeArreteSansBoite = false;
constexpr bool kSnipeBordDuCentreEntier = true;
// The tempered sword sends shots back, their speed kept in double precision;
// the hero's push after a shot is his own (recul unused).
constexpr int kEpeeRenvoi = 3;
constexpr bool kRenvoiSimple = false;
constexpr int kReculTir = 0;

#endif
