#include "Texte.h"

#include "Table.h"

namespace {

struct PageTexte {
    int id;
    const char* page;
};

// The texts this far: the first hint of a new game. The others come with the
// text table.
const PageTexte kPages[] = {
    {236, "HELP: Press SELECT and UP to consult help."},
};

} // namespace

// The dialogue box's page from caldrith's text table; an id without a page
// leaves the page as it was.
void Texte::chercheText() {
    for (const PageTexte& p : tableOf(kPages))
        if (p.id == id) {
            texteAffiche = p.page;
            idSuiv = 0;
            return;
        }
}
