#ifndef TIR_TABLES_H
#define TIR_TABLES_H

#include "ProjectileTables.h"
#include "SnipeTables.h"
#include "Table.h"

// The kinds of the projectiles (1 to 26) and of the aimed enemy shots (1 to 12).

Table<GenreProjectile> genresProjectiles();

Table<GenreSnipe> genresSnipes();

#endif
