#ifndef TEXTE_PAGES_H
#define TEXTE_PAGES_H

#include "Table.h"

// brenmoor's texts so far: the front end's, the menus of saving and quitting
// and the help hint. A page may chain to a next text (0: none).
struct PageTexte {
    int id;
    const char* page;
    int suivant;
};

Table<PageTexte> pagesTexte();

#endif
