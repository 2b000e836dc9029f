// What each slot of the item grid holds: icons and names.
#include "Joueur.h"
#include "Menu.h"

#include <algorithm>

namespace {

// Slots holding one item of the inventory.
struct Fixe {
    int slot, objet, x, y;
    const char* nom;
};
const Fixe FIXES[] = {
    {1, 1, 16, 0, "GRAPPLE"},          {2, 2, 32, 0, "BOMBS"},
    {3, 21, 0, 136, "FIRE ARROWS"},    {4, 3, 0, 17, "FIRE ROD"},
    {5, 4, 16, 17, "ICE ROD"},         {6, 5, 32, 17, "LANTERN"},
    {7, 22, 16, 136, "ICE ARROWS"},    {8, 6, 0, 34, "MAGIC HAMMER"},
    {9, 13, 0, 85, "FLUTE OF QUENTH"}, {11, 23, 32, 136, "LIGHT ARROWS"},
};

// The four exchange chains: their slot, their item and the names by value 1 to 8.
struct Chaine {
    int slot, objet;
    const char* noms[8];
};
const Chaine CHAINES[4] = {
    {3,
     17,
     {"RED GEMSTONE", "ANVIL", "HORSESHOE", "JEWEL", "LETTER", "WEDDING RING", "HAMMER", nullptr}},
    {7,
     18,
     {"BLUE GEMSTONE", "OLD BOOT", "HEAVY HAMMER", "LITTLE BELL", "AXE", "ROPE", "BRIDGE'S PLAN",
      nullptr}},
    {11,
     19,
     {"YELLOW GEMSTONE", "BOTTLE OF WINE", "GOLD DUST", "MAGIC MIRROR", "SPOON", "SKULL", "IOU",
      "SAW"}},
    {15,
     20,
     {"GREEN GEMSTONE", "CHART", "BROOM", "MARMELADE POT", "CROISSANT", "BEER", "NAILS", nullptr}},
};

struct Bouteille {
    int x, y;
    const char* nom;
};
const Bouteille BOUTEILLES[4] = {{0, 68, "EMPTY BOTTLE"},
                                 {0, 51, "RED POTION"},
                                 {16, 51, "GREEN POTION"},
                                 {32, 51, "BLUE POTION"}};

const char* const CANNES[3] = {"FISHING ROD", "SUPER FISHING ROD", "MEGA FISHING ROD"};

// A slot file may hold any count for an item: past this one every icon lies
// off its sheet anyway, and the icon's place must stay an int.
const int HORS_FEUILLE = 1000;

int borne(int v) {
    return std::min(v, HORS_FEUILLE);
}

void ajoute(Menu::ContenuSlot& c, Menu::Feuille f, int x, int y, int w, int h, const char* nom) {
    if (c.nb < 2) c.icones[c.nb++] = Menu::Icone{f, x, y, w, h};
    c.nom = nom;
}

void ajouteChaine(Menu::ContenuSlot& c, const Joueur& j, int k) {
    const int v = borne(j.hasObjet(CHAINES[k].objet));
    if (v <= 0) return;
    // Two goods of the first chain are gone once given away.
    if (k == 0 && ((v == 3 && j.getCoffre(15, 14)) || (v == 6 && j.getCoffre(15, 26)))) return;
    const char* nom = v <= 8 ? CHAINES[k].noms[v - 1] : nullptr;
    if (v == 1)
        ajoute(c, Menu::GEMMES, 128, 16 * k, 16, 16, nom);
    else
        ajoute(c, Menu::TROC, 16 * v - 32, 64 + 16 * k, 16, 16, nom);
}

void ajouteBouteille(Menu::ContenuSlot& c, int b) {
    if (b >= 1 && b <= 4)
        ajoute(c, Menu::INVENTAIRE, BOUTEILLES[b - 1].x, BOUTEILLES[b - 1].y, 16, 17,
               BOUTEILLES[b - 1].nom);
}

} // namespace

Menu::ContenuSlot Menu::contenuSlot(const Joueur& j, int slot, bool barre) {
    ContenuSlot c;
    if (slot == 0) {
        const int v = j.hasObjet(0);
        if (v == 0) return c;
        const bool fee = barre ? v != 2 : v == 5;
        ajoute(c, INVENTAIRE, fee ? 0 : 16, fee ? 0 : 102, 16, 17,
               v == 2   ? "BOW"
               : v == 5 ? "FAIRY BOW"
                        : nullptr);
    } else if (slot == 10) {
        const int v = borne(j.hasObjet(15));
        if (v > 0)
            ajoute(c, INVENTAIRE, 16 * v - 16, 119, 16, 17, v <= 3 ? CANNES[v - 1] : nullptr);
    } else if (slot >= 12 && slot <= 14) {
        ajouteBouteille(c, j.hasBouteille(slot - 12));
    } else if (slot == 15) {
        const int b = j.hasBouteille(3);
        // The menu lays the bottle over the chain's good; the bar shows one of them.
        if (!barre || b == 0) ajouteChaine(c, j, 3);
        ajouteBouteille(c, b);
    } else {
        for (const Fixe& f : FIXES)
            if (f.slot == slot && j.hasObjet(f.objet) && (slot != 2 || j.getBombe() > 0)) {
                ajoute(c, INVENTAIRE, f.x, f.y, 16, 17, f.nom);
                return c;
            }
        for (int k = 0; k < 3; k++)
            if (CHAINES[k].slot == slot) ajouteChaine(c, j, k);
    }
    return c;
}

bool Menu::selectionMobile(const Joueur& j) {
    const int t = j.getTypeAnim();
    return !j.getVael() && ((t >= 0 && t <= 4) || t == 15 || (t >= 21 && t <= 24));
}
