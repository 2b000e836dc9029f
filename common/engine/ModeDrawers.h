#ifndef MODEDRAWERS_H
#define MODEDRAWERS_H

#include "Table.h"

struct GameObjects;

// The kinds of screen a mode draws. D_POISSONS and D_TO_PRESENT are
// tidemere's alone; brenmoor has the others, or will with its screens.
enum Dessin {
    D_RIEN,
    D_JEU,
    D_GENERIQUE,
    D_SELECTION,
    D_OPTION,
    D_CHARGER,
    D_INTRO,
    D_EFFACER_SAVE,
    D_DEBUT,
    D_FIN,
    D_CARTE,
    D_ENCYCLOPEDIE,
    D_RECORD,
    D_EFFACER,
    D_POISSONS,
    D_TO_PRESENT,
};

// How a program draws one kind of screen from the objects it owns.
struct Dessinateur {
    Dessin dessin;
    void (*draw)(const GameObjects& g);
};

// Each program's tables: the kind of screen of each mode, and a drawer for
// each kind that only it has (a kind without one draws nothing).
Table<Dessin> dessinsParMode();
Table<Dessinateur> dessinateursPropres();

// Draws the mode's screen; a mode outside the table draws nothing.
void drawMode(const GameObjects& g, int mode);

// The drawers that every program has.
void drawJeu(const GameObjects& g);
void drawGenerique(const GameObjects& g);
void drawSelection(const GameObjects& g);
void drawOption(const GameObjects& g);
void drawCharger(const GameObjects& g);
void drawIntro(const GameObjects& g);
void drawEffacerSave(const GameObjects& g);
void drawDebut(const GameObjects& g);
void drawFin(const GameObjects& g);
void drawRecord(const GameObjects& g);
void drawEffacer(const GameObjects& g);

#endif
