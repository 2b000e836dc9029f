#ifndef GENERIQUETABLES_H
#define GENERIQUETABLES_H

#include "Table.h"

// What the front-end screens' kit reads of each program: the layout pieces
// where the programs differ, in the program's content/GeneriqueTables.cpp.

// A framed box of a screen, and a text written at its place.
struct BoiteCadre {
    int x, y, w, h;
};
struct LigneFixe {
    const char* texte;
    int x, y;
};

// The records screen's framed boxes.
Table<BoiteCadre> boitesRecord();

// A column of marks on the records screen, one per rank row: the rank flag of
// row 0 (row r reads premierRang + r), where it stands and its 16-pixel-high
// picture on the objects sheet, won or not.
struct MarqueRecord {
    int premierRang;
    int x, w;
    int sxOui, syOui, sxNon, syNon;
};
Table<MarqueRecord> marquesRecord();

// The box of a rank row over the records screen. Its title is picked by the
// row's flags, the first program's weighing most: a bit for each block of
// three flags (tidemere three, brenmoor two); unused lines are null.
struct BoiteRang {
    BoiteCadre cadre;
    int xTitre, yTitre;
    const char* titres[8];
    LigneFixe lignes[6];
};
Table<BoiteRang> boitesRang();

// A line of the two help pages (brenmoor, caldrith): page 0 or 1, shown
// always, with a sword, or with item objet; each page's first line is its footer.
enum BesoinAide { AIDE_TOUJOURS, AIDE_EPEE, AIDE_OBJET };
struct LigneAidePage {
    int page;
    const char* texte;
    BesoinAide besoin;
    int objet;
};
Table<LigneAidePage> lignesAideTable();

#endif
