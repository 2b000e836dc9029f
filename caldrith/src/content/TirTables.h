#ifndef TIR_TABLES_H
#define TIR_TABLES_H

#include "ProjectileTables.h"
#include "SnipeTables.h"
#include "Table.h"

// caldrith's projectile types (1 to 26, with gaps) and enemy shot kinds (1 to 8).

Table<GenreProjectile> genresProjectiles();

Table<GenreSnipe> genresSnipes();

#endif
