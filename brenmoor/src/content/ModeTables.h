#ifndef MODE_TABLES_H
#define MODE_TABLES_H

#include "ModeDrawers.h"
#include "Programme.h"

#include <vector>

// Escape ends the program in these modes.
extern const bool kEchapQuitte[kNbModes];

// The keys a screen mode reads, Return included: its latch clears once all are up.
const std::vector<int>& touchesDuMode(int mode);

// The dialogue choices: vertical menus, one text id per highlighted option,
// from the first to the last; and pairs of answers, the first id highlighting yes.
struct MenuTexte {
    int premier, dernier;
};
// The menu that text id belongs to, or nullptr.
const MenuTexte* menuDe(int id);
// The other answer of the pair that text id belongs to, or 0.
int autreReponse(int id);

#endif
