/*
 * Draws the sliding panels of the menu and chooses the picture for each inventory slot. val is the
 * slide position: the panels come in from the left, top, right and bottom as it grows, and rest in
 * place at MENU_VAL_MAX. drawPanneaux paints the frames first and then their contents, and each
 * part derives its position from val so that it travels with its frame. Values are read from the
 * Joueur on every draw, so nothing has to be refreshed when the inventory changes.
 */
#include "Menu.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "MenuGlisse.h"
#include "Picture.h"

#include <string>

namespace {

// What a slot shows: the inventory entry it needs and its picture. The bow
// and the mask change picture by level: the menu shows egal when the entry
// equals siMenu, else autre; the status bar shows autre when the entry equals
// siBarre, else egal.
struct SlotObjet {
    int entree;
    Menu::Icone egal;
    int siMenu;
    Menu::Icone autre;
    int siBarre;
};
// The index is the slot, which is not always the entry: slots 7 and 8 use entries 13 and 14. Rows
// with -1 repeat one picture, so the comparison does not matter there. In slot 8 a value of 2
// shows {16, 85} in the menu, and a value of 1 shows {0, 102} in both places.
const SlotObjet SLOTS[9] = {
    {0, {0, 0}, 5, {16, 102}, 2},  {1, {16, 0}, -1, {16, 0}, -1},   {2, {32, 0}, -1, {32, 0}, -1},
    {3, {0, 17}, -1, {0, 17}, -1}, {4, {16, 17}, -1, {16, 17}, -1}, {5, {32, 17}, -1, {32, 17}, -1},
    {6, {0, 34}, -1, {0, 34}, -1}, {13, {0, 85}, -1, {0, 85}, -1},  {14, {16, 85}, 2, {0, 102}, 1},
};
const int SLOT_BOMBES = 2;
const int PREMIER_FLACON = 9;
// Bottle contents 1 empty, 2 red, 3 green, 4 blue.
const Menu::Icone FLACONS[5] = {{0, 0}, {0, 68}, {0, 51}, {16, 51}, {32, 51}};

// Equipment row of the status box: objects sheet pictures, demon pictures.
const int X_EPEE = 156, X_BOUCLIER = 176, X_TUNIQUE = 196, X_BOTTES = 216, X_GANTS = 236,
          X_PALMES = 256, X_SAC = 276;

const int X_CRISTAUX[Joueur::NB_CRISTAUX] = {94, 123, 152, 181, 210};

// A number of the status lines: below 10 with a leading 0.
std::string deux(int n) {
    // 7 becomes "07" and 12 stays "12"; a negative number gets no 0 in front of its sign.
    return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

// Returns false for an empty or out-of-range slot and then leaves icone untouched, so callers must
// check the result before using it.
bool Menu::iconeSlot(const Joueur& j, int slot, bool barre, Icone& icone) {
    if (slot >= PREMIER_FLACON && slot < NB_SLOTS) {
        // Slots from PREMIER_FLACON on map to bottles from 0. Contents outside 1 to 4 mean nothing
        // to draw, which also keeps the index inside FLACONS.
        const int c = j.hasBouteille(slot - PREMIER_FLACON);
        if (c < 1 || c > 4) return false;
        icone = FLACONS[c];
        return true;
    }
    if (slot < 0 || slot >= PREMIER_FLACON) return false;
    const SlotObjet& s = SLOTS[slot];
    const int e = j.hasObjet(s.entree);
    // Slot 2 needs its entry and at least one bomb, so it goes blank when the bombs run out.
    if (e == 0 || (slot == SLOT_BOMBES && j.getBombe() < 1)) return false;
    if (barre)
        icone = e == s.siBarre ? s.autre : s.egal;
    else
        icone = e == s.siMenu ? s.egal : s.autre;
    return true;
}

// The four pictures are loaded once and belong to the menu, whose destructor frees them.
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

void Menu::drawPanneaux(SDL_Surface* screen) {
    // The frames must come first, or they would cover the text and icons.
    drawCadres(screen);
    drawCoeur(screen);
    drawCristaux(screen);
    drawStatut(screen);
    drawInventaire(screen);
    drawCurseur(screen);
}

void Menu::drawCadres(SDL_Surface* screen) {
    // s is the distance left to travel: 0 when the menu is fully open, growing as it closes.
    const int s = MENU_VAL_MAX - val;
    cadre(screen, val - 184, 16, 7, 9);
    cadre(screen, 144, val - 184, 10, 9);
    cadre(screen, 80, 176 + s, 10, 3);
    pose(imageBord, 0, 0, 48, 48, screen, 16, 176 + s);
    pose(imageBord, 0, 0, 48, 48, screen, 256 + s, 176);
    gpJeu->getJoueur()->draw2(32, 186 + s, screen);
}

void Menu::drawCristaux(SDL_Surface* screen) {
    const Joueur& j = *gpJeu->getJoueur();
    gpJeu->affiche(screen, "GRAAL :", 84, 380 - val);
    for (int i = 0; i < Joueur::NB_CRISTAUX; i++)
        pose(imageInventaire, j.hasCristal(i) ? 16 : 32, 68, 16, 16, screen, X_CRISTAUX[i],
             398 - val);
}

void Menu::drawStatut(SDL_Surface* screen) {
    const int s = MENU_VAL_MAX - val;
    const Joueur& j = *gpJeu->getJoueur();
    gpJeu->affiche(screen, "STATUS :", 148, 20 - s);
    const bool lanterne = j.hasObjet(5) != 0;
    // With both optional lines there are six lines, starting at 36 and ending at 116; with fewer
    // the text starts at 44. Either way it stays above the equipment row at 136.
    int y = (lanterne && j.getVaelarlen() ? 36 : 44) - s;
    auto ligne = [&](const std::string& texte) {
        gpJeu->affiche(screen, texte, 148, y);
        // y is captured by reference, so a skipped line leaves no gap.
        y += 16;
    };
    ligne("LIFE      : " + deux(j.getVie()) + "/" + deux(j.getVieMax()));
    if (lanterne) ligne("MAGIC     : " + deux(j.getMagie()) + "/" + deux(j.getMagieMax()));
    if (j.getVaelarlen())
        ligne("VAEL ARLEN: " + deux(j.getVaeljauge()) + "/" + deux(j.getVaelmax()));
    ligne("STRENGHT  : " + std::to_string(j.getForce()));
    ligne("DEFENSE   : " + std::to_string(j.getDefense()));
    ligne("TIME      : " + deux(j.getTemps(2)) + ":" + deux(j.getTemps(1)) + ":" +
          deux(j.getTemps(0)));
    drawEquipement(screen, 136 - s);
}

void Menu::drawEquipement(SDL_Surface* screen, int y) {
    const Joueur& j = *gpJeu->getJoueur();
    const bool vael = j.getVael();
    const bool masque = j.hasObjet(14) == 2;
    if (j.getEpee() > 0) {
        // Outside demon form the column follows the level: sword 1 is at x 0 and sword 3 at x 32.
        // In demon form the level is ignored and only the mask's state matters.
        const int sx = vael ? (masque ? 162 : 112) : 16 * (j.getEpee() - 1);
        pose(imageObjets, sx, 0, 16, 16, screen, X_EPEE, y);
    }
    if (j.getBouclier() > 0) {
        if (vael)
            pose(imageObjets, masque ? 162 : 96, masque ? 16 : 0, 16, 16, screen, X_BOUCLIER, y);
        else
            pose(imageObjets, 16 * (j.getBouclier() - 1), 16, 16, 16, screen, X_BOUCLIER, y);
    }
    // Tunic 1 is at x 48 and tunic 2 at x 64; the demon form has a single picture at x 96.
    if (j.getTunique() > 0)
        pose(imageObjets, vael ? 96 : 16 * j.getTunique() + 32, 16, 16, 16, screen, X_TUNIQUE, y);
    if (j.hasObjet(10)) pose(imageObjets, 80, 0, 16, 16, screen, X_BOTTES, y);
    if (const int g = j.hasObjet(8))
        pose(imageInventaire, 32, g == 2 ? 34 : 85, 16, 16, screen, X_GANTS, y);
    if (j.hasObjet(7)) pose(imageInventaire, 16, 34, 16, 16, screen, X_PALMES, y);
    if (j.hasObjet(2)) pose(imageObjets, 112, 16, 16, 16, screen, X_SAC, y);
}

void Menu::drawInventaire(SDL_Surface* screen) {
    const Joueur& j = *gpJeu->getJoueur();
    gpJeu->affiche(screen, "X", val - 180, 20);
    // Three slots to a row: slot 7 is column 1, row 2, drawn at (val - 136, 96). An empty slot
    // keeps its place.
    for (int n = 0; n < NB_SLOTS; n++) {
        Icone i;
        if (iconeSlot(j, n, false, i))
            pose(imageInventaire, i.x, i.y, 16, 17, screen, val - 168 + 32 * (n % 3),
                 32 + 32 * (n / 3));
    }
}

void Menu::drawCurseur(SDL_Surface* screen) {
    // The cursor shows only while anim is 1, so changing anim makes it blink.
    if (anim != 1) return;
    const Joueur& j = *gpJeu->getJoueur();
    const int n = j.getObjet();
    if (n < 0 || n >= NB_SLOTS) return;
    const int t = j.getTypeAnim();
    // In these poses or in demon form the cursor takes its other picture, at x 80 instead of 48.
    const bool bloque = (t >= 4 && t <= 20) || j.getVael();
    // The 32-pixel cursor starts 8 pixels left of and above the icon, which centres it on the
    // 16-pixel-wide picture.
    pose(imageBord, bloque ? 80 : 48, 0, 32, 32, screen, val + 32 * (n % 3) - 176,
         32 * (n / 3) + 24);
}
