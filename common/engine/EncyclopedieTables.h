#ifndef ENCYCLOPEDIETABLES_H
#define ENCYCLOPEDIETABLES_H

#include "Table.h"

// One frame of the monster book: its page, the kind it shows, its place and
// size on the screen. A page's frames are drawn in the table's order.
struct CadreEncyclo {
    int page, kind, x, y, w, h;
};

struct TablesEncyclopedie {
    // A kind the program draws in its own way, not as a posed monster (tidemere:
    // the last boss, through a character; -1: none).
    int remplace;
    Table<CadreEncyclo> cadres;
};
const TablesEncyclopedie& tablesEncyclopedie();

#endif
