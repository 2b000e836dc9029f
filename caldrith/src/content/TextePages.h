#ifndef TEXTE_PAGES_H
#define TEXTE_PAGES_H

#include "Table.h"

// caldrith's texts so far: the menu of Escape, the save question, the intro,
// the night and the help hint. A page may chain to a next text (0: none).
struct PageTexte {
    int id;
    const char* page;
    int suivant;
};

Table<PageTexte> pagesTexte();

#endif
