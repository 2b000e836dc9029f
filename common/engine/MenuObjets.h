#ifndef MENUOBJETS_H
#define MENUOBJETS_H

#include "Menu.h"
#include "Table.h"

// What an item slot of the pause menu shows, in brenmoor and caldrith: the
// inventory entry it needs and its picture. Some items change picture by
// level: the menu shows egal when the entry holds siMenu and autre
// otherwise; the status bar shows autre when it holds siBarre and egal
// otherwise (-1: never).
struct SlotObjet {
    int entree;
    Menu::Icone egal;
    int siMenu;
    Menu::Icone autre;
    int siBarre;
};
// The slots before the three bottles, in grid order (the program's content).
Table<SlotObjet> slotsObjets();

#endif
