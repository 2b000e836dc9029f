/*
 * Loads and frees the pause menu's pictures, paints its panels and picks the picture of an item
 * slot. The slot lookup reads the hero's inventory through the program's table and reports false
 * when nothing is to be drawn. The status bar and the menu share it, told apart by barre.
 */
#include "MenuObjets.h"

#include "Clock.h"
#include "Joueur.h"
#include "Picture.h"

// The pause menu of brenmoor and caldrith: the same pictures, the same panel
// order and the same item grid, read from the program's slot table.

namespace {

const int SLOT_BOMBES = 2;
// Bottle contents 1 empty, 2 red, 3 green, 4 blue.
const Menu::Icone FLACONS[5] = {{0, 0}, {0, 68}, {0, 51}, {16, 51}, {32, 51}};

} // namespace

bool Menu::iconeSlot(const Joueur& j, int slot, bool barre, Icone& icone) {
    const Table<SlotObjet> slots = slotsObjets();
    const int premierFlacon = slots.count;
    if (slot >= premierFlacon && slot < NB_SLOTS) {
        // Bottles follow the table: with 9 table slots, slot 10 reads bottle 1. Content 0 means no
        // picture, so the first entry of FLACONS is never used.
        const int c = j.hasBouteille(slot - premierFlacon);
        if (c < 1 || c > 4) return false;
        icone = FLACONS[c];
        return true;
    }
    if (slot < 0 || slot >= premierFlacon) return false;
    const SlotObjet& s = slots[slot];
    const int e = j.hasObjet(s.entree);
    // Bombs need both the inventory entry and at least one bomb left.
    if (e == 0 || (slot == SLOT_BOMBES && j.getBombe() < 1)) return false;
    if (barre)
        icone = e == s.siBarre ? s.autre : s.egal;
    else
        icone = e == s.siMenu ? s.egal : s.autre;
    return true;
}

// Starts closed: with sens and val at 0, drawing does not move the slide.
Menu::Menu(Jeu* jeu)
    : imageBord(loadPicture("data/images/menu/bord.png")),
      imageCoeur(loadPicture("data/images/menu/coeur.png")),
      imageObjets(loadPictureOpaque("data/images/statut/objets.png")),
      imageInventaire(loadPictureOpaque("data/images/statut/inventaire.png")), gpJeu(jeu), sens(0),
      val(0), anim(0), lastAnimTime(clockTicks()) {}

Menu::~Menu() {
    freePicture(imageBord);
    freePicture(imageCoeur);
    freePicture(imageObjets);
    freePicture(imageInventaire);
}

// The frames come first and the cursor last, since later panels paint over earlier ones.
void Menu::drawPanneaux(SDL_Surface* screen) {
    drawCadres(screen);
    drawCoeur(screen);
    drawCristaux(screen);
    drawStatut(screen);
    drawInventaire(screen);
    drawCurseur(screen);
}
