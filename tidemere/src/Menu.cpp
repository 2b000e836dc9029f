/*
 * Paints the pause menu's panels from the hero's current state, which is read again at each draw
 * rather than cached. drawPanneaux runs the panel methods back to front, frames first and cursor
 * last. The panels share the slide position val: each works out d = MENU_VAL_MAX - val and adds it
 * to, or takes it from, its coordinates, so at full val they rest in place. Item icons and names
 * come from contenuSlot, while small tables give the layout of purses, keys and equipment.
 */
#include "Menu.h"

#include "MenuGlisse.h"

#include "Audio.h"
#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Picture.h"
#include "Statut.h"

#include <initializer_list>
#include <vector>

namespace {

// Zones whose gems are not lying pickups, and the gems to find there.
struct GemmesZone {
    int zone;
    std::vector<int> gemmes;
};
const GemmesZone GEMMES_ZONES[] = {
    {10, {91, 92, 93}}, {89, {160, 161, 162}}, {119, {173}}, {137, {178}}, {145, {182}}};

// Purses of the statistics panel; the icon's source x by capacity 99, 200, 500, 999.
struct Bourse {
    // Pointers to Joueur's getters let one loop in drawStatut serve the three purses.
    int (Joueur::*valeur)() const;
    int (Joueur::*boost)() const;
    int (Joueur::*max)() const;
    // source_x is the first of four icons 16 pixels apart: the second purse at capacity 200 takes
    // its icon from 64 + 16 = 80.
    int icone_x, nombre_x, source_x;
};
const Bourse BOURSES[3] = {
    {&Joueur::getRubis, &Joueur::getBoostRubis, &Joueur::getRubisMax, 180, 196, 0},
    {&Joueur::getMorkan, &Joueur::getBoostMorkan, &Joueur::getMorkanMax, 220, 236, 64},
    {&Joueur::getPiece, &Joueur::getBoostPiece, &Joueur::getPieceMax, 260, 276, 128},
};
// The order must match the icons on the sheet, since the index found here becomes the icon's
// column.
const int CAPACITES[4] = {99, 200, 500, 999};

// Key items after the medallions: the item and its icon on the equipment sheet
// (statut) or the inventory sheet.
struct Cle {
    int objet;
    bool inventaire;
    int x, y;
};
const Cle CLES[4] = {
    {25, false, 80, 32}, {26, false, 96, 32}, {27, false, 160, 32}, {14, true, 16, 85}};

// Equipment icons held as items.
struct Equipement {
    int x, objet;
    bool inventaire;
    int sx, sy;
};
const Equipement EQUIPEMENTS[] = {{143, 10, false, 80, 0},
                                  {181, 7, true, 16, 34},
                                  {200, 24, false, 64, 32},
                                  {219, 9, true, 32, 102}};

// Narrows a 64-bit sum to int by clamping: 2147483647 + 10 gives 2147483647. The lower limit is
// one above the smallest int, so the result can still be negated.
int entre(long long v) {
    return v > 2147483647LL ? 2147483647 : v < -2147483647LL ? -2147483647 : int(v);
}

} // namespace

// With val at 0 the panels start displaced by the whole of MENU_VAL_MAX.
Menu::Menu(Jeu* jeu)
    : imageBord(loadPicture("data/images/menu/bord.png")),
      imageCoeur(loadPicture("data/images/menu/coeur.png")),
      imageStatut(loadPictureOpaque("data/images/statut/objets.png")),
      imageInventaire(loadPictureOpaque("data/images/statut/inventaire.png")),
      imageObjets(loadPicture("data/images/objet/objets.png")), gpJeu(jeu), sens(0), val(0),
      anim(0), lastAnimTime(clockTicks()) {}

// Frees the five sheets loaded by the constructor. The exchange and gem sheets used in
// drawInventaire are borrowed from Statut and must not be freed here.
Menu::~Menu() {
    freePicture(imageBord);
    freePicture(imageCoeur);
    freePicture(imageStatut);
    freePicture(imageInventaire);
    freePicture(imageObjets);
}

void Menu::drawPanneaux(SDL_Surface* screen) {
    drawCadres(screen);
    drawEquipe(screen);
    drawGemme(screen);
    drawCoeur(screen);
    drawCristaux(screen);
    drawStatut(screen);
    drawInventaire(screen);
    drawCurseur(screen);
}

void Menu::drawCadres(SDL_Surface* screen) {
    const int d = MENU_VAL_MAX - val;
    // The sign of d gives the way out: the item grid leaves to the left, the upper panels upwards,
    // the lower ones downwards and the last corner to the right.
    cadre(screen, 16 - d, 16, 9, 9);
    cadre(screen, 176, 16 - d, 8, 2);
    cadre(screen, 176, 64 - d, 8, 6);
    cadre(screen, 80, 176 + d, 10, 3);
    pose(imageBord, 0, 0, 48, 48, screen, 16, 176 + d);
    pose(imageBord, 0, 0, 48, 48, screen, 256 + d, 176);
}

void Menu::drawEquipe(SDL_Surface* screen) {
    const int d = MENU_VAL_MAX - val;
    const Joueur& j = *gpJeu->getJoueur();
    const int s = j.getObjet();
    // The grid has slots 0 to 15; with another selection there is no name to show.
    if (s < 0 || s > 15) return;
    const ContenuSlot c = contenuSlot(j, s, false);
    if (c.nom) gpJeu->affiche(screen, c.nom, 184, 24 - d);
}

// True while the zone still counts gems or the table lists one the hero lacks. In zone 89, holding
// 160 and 161 but not 162 gives true; a zone outside the table depends on the count alone.
bool Menu::gemmesRestantes() {
    if (gpJeu->getNbGemmes() != 0) return true;
    const Joueur& j = *gpJeu->getJoueur();
    for (const GemmesZone& g : GEMMES_ZONES)
        if (g.zone == gpJeu->getZone())
            for (int n : g.gemmes)
                if (!j.getGemme(n)) return true;
    return false;
}

void Menu::drawGemme(SDL_Surface* screen) {
    const int d = MENU_VAL_MAX - val;
    const Joueur& j = *gpJeu->getJoueur();
    pose(imageObjets, 161, 69, 16, 16, screen, 32, 188 + d);
    const int n = j.getGemme();
    // The count is passed as its own maximum once item 27 is held and no gem remains here;
    // otherwise -1 stands in, which no real count equals.
    const int max = j.hasObjet(27) && !gemmesRestantes() ? n : -1;
    if (n >= 100)
        gpJeu->getStatut()->drawNombre(screen, n, max, 28, 206 + d, 3);
    else
        gpJeu->getStatut()->drawNombre(screen, n, max, 32, 206 + d, 2);
}

void Menu::drawCristaux(SDL_Surface* screen) {
    const int d = MENU_VAL_MAX - val;
    const Joueur& j = *gpJeu->getJoueur();
    const bool vael = j.getVael();
    gpJeu->affiche(screen, "EQUIPMENT:", 84, 180 + d);
    const int y = 198 + d;
    const int e = j.getEpee(), b = j.getBouclier(), t = j.getTunique();
    // Level e sits at 16 * e - 16, so level 3 is at 32. getVael swaps the picture but not the
    // condition: level 0 still draws nothing.
    if (e >= 1) pose(imageStatut, vael ? 112 : 16 * e - 16, 0, 16, 16, screen, 86, y);
    if (b >= 1) {
        // Levels 1 to 3 lie side by side at 0, 16 and 32; level 4 is off that row, at 178.
        const int sx = vael ? 96 : b == 4 ? 178 : 16 * b - 16;
        pose(imageStatut, sx, vael ? 0 : 16, 16, 16, screen, 105, y);
    }
    if (t >= 1) {
        // Levels 1 to 3 give 48, 64 and 80. Level 4 also changes row, hence the second test on t
        // below.
        const int sx = vael ? 96 : t == 4 ? 178 : 16 * t + 32;
        pose(imageStatut, sx, !vael && t == 4 ? 0 : 16, 16, 16, screen, 124, y);
    }
    // hasObjet returns a value, not just yes or no: 2 picks one icon and any other non-zero value
    // the other.
    const int gants = j.hasObjet(8);
    if (gants) pose(imageInventaire, 32, gants == 2 ? 34 : 85, 16, 16, screen, 162, y);
    for (const Equipement& q : EQUIPEMENTS)
        if (j.hasObjet(q.objet))
            pose(q.inventaire ? imageInventaire : imageStatut, q.sx, q.sy, 16, 16, screen, q.x, y);
}

void Menu::drawStatut(SDL_Surface* screen) {
    const int d = MENU_VAL_MAX - val;
    const Joueur& j = *gpJeu->getJoueur();
    Statut* st = gpJeu->getStatut();

    pose(imageStatut, 124, 32, 12, 12, screen, 181, 69 - d);
    const int force = j.getForce(), defense = j.getDefense();
    st->drawNombre(screen, force, 10, 191, 72 - d, force < 10 ? 1 : 2);
    pose(imageStatut, 136, 32, 12, 12, screen, 207, 69 - d);
    st->drawNombre(screen, defense, 10, 218, 72 - d, defense < 10 ? 1 : 2);
    pose(imageStatut, 112, 32, 12, 12, screen, 234, 69 - d);
    st->drawNombre(screen, j.getTemps(2), -1, 246, 72 - d, 2);
    st->drawSeparateur(screen, 261, 72 - d, 0);
    st->drawNombre(screen, j.getTemps(1), -1, 264, 72 - d, 2);
    st->drawSeparateur(screen, 279, 72 - d, 0);
    st->drawNombre(screen, j.getTemps(0), -1, 282, 72 - d, 2);

    // Without the third purse, the second moves 16 pixels right, from 220 to 236, to sit better in
    // the free space.
    const bool sansPieces = j.getPieceMax() == 0;
    for (int k = 0; k < 3; k++) {
        const Bourse& b = BOURSES[k];
        const int max = (j.*b.max)();
        // A capacity of 0 means the purse is not shown at all.
        if (max == 0) continue;
        const int decale = k == 1 && sansPieces ? 16 : 0;
        for (int c = 0; c < 4; c++)
            if (CAPACITES[c] == max)
                pose(imageStatut, b.source_x + 16 * c, 48, 16, 16, screen, b.icone_x + decale,
                     84 - d);
        // The sum is made in 64 bits because value and boost together may exceed an int; entre
        // then clamps it.
        const int v = entre(static_cast<long long>((j.*b.valeur)()) + (j.*b.boost)());
        st->drawNombre(screen, v, max, b.nombre_x + decale, 89 - d, max == 99 ? 2 : 3);
    }

    if (j.hasObjet(0)) {
        pose(imageStatut, 176, 32, 16, 16, screen, 180, 102 - d);
        st->drawNombre(screen, j.getFlecheMax(), 70, 196, 109 - d, 2);
        if (j.hasObjet(31)) pose(imageStatut, 148, 32, 9, 8, screen, 196, 102 - d);
    }
    if (j.hasObjet(2)) {
        pose(imageStatut, 112, 16, 16, 16, screen, 220, 102 - d);
        st->drawNombre(screen, j.getBombeMax(), 30, 236, 109 - d, 2);
        if (j.hasObjet(32)) pose(imageStatut, 148, 32, 9, 8, screen, 236, 102 - d);
    }
    const int xs[3] = {256, 270, 284};
    for (int i = 0; i < 3; i++)
        if (j.hasMelodie(i)) pose(imageInventaire, 16 * i, 153, 16, 16, screen, xs[i], 102 - d);

    const bool cristaux = j.nbCristaux() > 0;
    // The crystal row takes y 138, so the medallions and keys move up to 120 as soon as one
    // crystal is held.
    const int yc = (cristaux ? 120 : 138) - d;
    int x = 180;
    // x advances only if the medallions are shown: the keys start at 231 with them and at 180
    // without.
    if (j.getAvancement() > 10)
        for (int i = 0; i < 3; i++, x += 17)
            pose(imageStatut, j.hasMedaillon(i) ? 16 * i : 48, 32, 16, 16, screen, x, yc);
    for (const Cle& c : CLES) {
        if (j.hasObjet(c.objet))
            pose(c.inventaire ? imageInventaire : imageStatut, c.x, c.y, 16, 16, screen, x, yc);
        // The step is taken for a missing key too, so each key keeps its own column.
        x += 17;
    }
    if (cristaux)
        for (int i = 0; i < 7; i++)
            pose(imageInventaire, j.hasCristal(i) ? 16 : 32, 68, 16, 16, screen, 180 + 17 * i,
                 138 - d);
}

void Menu::drawInventaire(SDL_Surface* screen) {
    const int d = MENU_VAL_MAX - val;
    const Joueur& j = *gpJeu->getJoueur();
    gpJeu->affiche(screen, "X", 20 - d, 20);
    // The order must follow the Feuille enum, whose values index this array.
    SDL_Surface* const feuilles[3] = {imageInventaire, gpJeu->getStatut()->getImageTroc(),
                                      gpJeu->getStatut()->getImageGemmes()};
    for (int s = 0; s < 16; s++) {
        const ContenuSlot c = contenuSlot(j, s, false);
        // Later icons cover earlier ones, which puts the bottle of slot 15 over the exchange item.
        for (int k = 0; k < c.nb; k++) {
            const Icone& i = c.icones[k];
            // Slots fill rows of four: slot 6 is column 2, row 1, so it lands at 96, 64.
            pose(feuilles[i.feuille], i.x, i.y, i.w, i.h, screen, 32 + 32 * (s % 4) - d,
                 32 + 32 * (s / 4));
        }
    }
}

void Menu::drawCurseur(SDL_Surface* screen) {
    // The cursor shows in one of the states of anim only, and is skipped in the others.
    if (anim != 1) return;
    const int d = MENU_VAL_MAX - val;
    const Joueur& j = *gpJeu->getJoueur();
    const int s = j.getObjet();
    if (s < 0 || s > 15) return;
    // The 32-pixel cursor starts 8 pixels above and left of the slot, which centres it on a
    // 16-pixel icon. selectionMobile chooses between its two looks.
    pose(imageBord, selectionMobile(j) ? 48 : 80, 0, 32, 32, screen, 24 + 32 * (s % 4) - d,
         24 + 32 * (s / 4));
}
