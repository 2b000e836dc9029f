#include "Texte.h"

#include "TextePages.h"

// The dialogue box's page from caldrith's texts so far; an id without a page
// leaves the page as it was.
void Texte::chercheText() {
    for (const PageTexte& p : pagesTexte())
        if (p.id == id) {
            texteAffiche = p.page;
            idSuiv = p.suivant;
            return;
        }
}
