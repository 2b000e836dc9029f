/*
 * Finds a price by linear search; the first matching id wins.
 */
#include "Montants.h"

int prixDe(int id) {
    for (const Montant& m : montants())
        if (m.id == id) return m.prix;
    return 0;
}
