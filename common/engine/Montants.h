#ifndef MONTANTS_H
#define MONTANTS_H

#include "Table.h"

// What each offer of brenmoor and caldrith costs, keyed by the id of its YES
// answer (or of the text whose outcome takes the money). The text that names a
// price and the outcome that takes it both read it here, so the words never
// promise another figure. Each program gives its table.
struct Montant {
    int id;   // the YES id, or the text whose outcome pays
    int prix; // in rubies
};

Table<Montant> montants();
// The price of id; 0 when it costs nothing.
int prixDe(int id);

#endif
