#ifndef MODE_TABLES_H
#define MODE_TABLES_H

#include "Programme.h"

#include <vector>

// What main draws in each mode.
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
};
extern const Dessin kDessinParMode[kNbModes];

// Escape ends the program in these modes.
extern const bool kEchapQuitte[kNbModes];

// The keys a screen mode reads, Return included: its latch clears once all are up.
const std::vector<int>& touchesDuMode(int mode);

#endif
