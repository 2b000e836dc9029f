#ifndef MODE_TABLES_H
#define MODE_TABLES_H

// The mode machine's tables, defined in ModeTables.cpp and ChoixTables.cpp:
// the engine's headers declare them.

#include "ChoixTexte.h"
#include "KeyboardEngine.h"
#include "ModeDrawers.h"
#include "Programme.h"

#endif
