#ifndef OBJETKINDS_H
#define OBJETKINDS_H

#include "ObjetGenres.h"
#include "Table.h"

const int kNbGenresObjet = 15;
// The rows of kinds 1 to 15, in order.
Table<GenreObjet> genresObjet();

#endif
