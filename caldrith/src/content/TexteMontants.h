#ifndef CALDRITH_TEXTEMONTANTS_H
#define CALDRITH_TEXTEMONTANTS_H

#include "Table.h"

// What each offer costs, keyed by the id of its YES answer. The question that
// names the price and the outcome that takes it both read it here.
struct Montant {
    int id;   // the YES id
    int prix; // in rubies
};

Table<Montant> montants();
// The price of id; 0 when it costs nothing.
int prixDe(int id);

#endif
