#ifndef MODE_TABLES_H
#define MODE_TABLES_H

#include "ChoixTexte.h"
#include "ModeDrawers.h"
#include "Programme.h"

#include <vector>

// Escape ends the program in these modes.
extern const bool kEchapQuitte[kNbModes];

// The keys a screen mode reads, Return included: its latch clears once all are up.
const std::vector<int>& touchesDuMode(int mode);

#endif
