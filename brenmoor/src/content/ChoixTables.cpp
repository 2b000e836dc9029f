#include "ChoixTexte.h"

namespace {

const MenuTexte kMenus[] = {
    {17, 18},   {19, 21}, {22, 25}, {26, 27}, {28, 29}, {30, 32}, {33, 35}, // the songs
    {199, 200},                                                             // save: yes, no
    {215, 217}, // Escape: continue, save and quit, quit without saving
    {328, 330}, // the potions
};

const int kPaires[] = {41, 76, 233, 292, 300, 310, 313, 316, 318, 321, 323, 331, 333, 360, 369};

} // namespace

Table<MenuTexte> menusTexte() {
    return tableOf(kMenus);
}

Table<int> pairesTexte() {
    return tableOf(kPaires);
}
