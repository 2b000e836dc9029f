#include "ChoixTexte.h"

namespace {

const MenuTexte kMenus[] = {
    {215, 217}, // Escape: continue, save and quit, quit without saving
    {225, 226}, // save: yes, no
};

// The yes/no questions by their first id (the next one shows "no").
const int kPaires[] = {27, 106, 114, 116, 118, 120, 122, 124, 126, 153, 161, 166, 169, 172, 176};

} // namespace

Table<MenuTexte> menusTexte() {
    return tableOf(kMenus);
}

Table<int> pairesTexte() {
    return tableOf(kPaires);
}
