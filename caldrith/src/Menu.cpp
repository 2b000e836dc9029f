#include "Menu.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "MenuGlisse.h"
#include "Picture.h"

#include <string>

namespace {

// What an item slot shows: its picture, and for the bow and the gloves
// another one by level. The menu shows normal when the item holds siMenu and
// autre otherwise; the status bar shows autre when it holds siBarre and
// normal otherwise.
struct SlotObjet {
    Menu::Icone normal;
    int siMenu;
    Menu::Icone autre;
    int siBarre;
};
const int TOUJOURS = -1;
const SlotObjet SLOTS[9] = {
    {{0, 0}, 5, {0, 85}, 2},           {{16, 0}, TOUJOURS, {16, 0}, TOUJOURS},
    {{32, 0}, TOUJOURS, {32, 0}, TOUJOURS}, {{0, 17}, TOUJOURS, {0, 17}, TOUJOURS},
    {{16, 17}, TOUJOURS, {16, 17}, TOUJOURS}, {{32, 17}, TOUJOURS, {32, 17}, TOUJOURS},
    {{0, 34}, TOUJOURS, {0, 34}, TOUJOURS}, {{16, 34}, TOUJOURS, {16, 34}, TOUJOURS},
    {{32, 34}, 2, {32, 85}, 1},
};
const int PREMIER_FLACON = 9;
// Bottle contents 1 empty, 2 red, 3 green, 4 blue.
const Menu::Icone FLACONS[5] = {{0, 0}, {0, 68}, {0, 51}, {16, 51}, {32, 51}};

// The cursor's two looks: free, and held while an item or action runs.
const int CURSEUR_LIBRE = 48, CURSEUR_PRIS = 80;
const int ACTION_DEBUT = 4, ACTION_FIN = 19;

// The equipment row of the status panel, pictures of objets.png.
const int X_EPEE = 156, X_BOUCLIER = 180, SX_BOUCLIER = 48;
const int X_MEDAILLON = 204, PAS_MEDAILLON = 24, SX_MEDAILLON = 80;
const int OBJET_LIVRE = 9, X_LIVRE = 276, SX_LIVRE = 64;

const int X_CRISTAL = 32, PAS_CRISTAL = 29;

// A number of the status lines: below 10 with a leading 0.
std::string deux(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

bool Menu::iconeSlot(const Joueur& j, int slot, bool barre, Icone& icone) {
    if (slot >= PREMIER_FLACON && slot < NB_SLOTS) {
        const int c = j.hasBouteille(slot - PREMIER_FLACON);
        if (c < 1 || c > 4) return false;
        icone = FLACONS[c];
        return true;
    }
    if (slot < 0 || slot >= PREMIER_FLACON) return false;
    const SlotObjet& s = SLOTS[slot];
    const int niveau = j.hasObjet(slot);
    if (niveau == 0 || (slot == OBJET_BOMBES && j.getBombe() < 1)) return false;
    if (barre)
        icone = niveau == s.siBarre ? s.autre : s.normal;
    else
        icone = niveau == s.siMenu || s.siMenu == TOUJOURS ? s.normal : s.autre;
    return true;
}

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
    drawCadres(screen);
    drawCoeur(screen);
    drawCristaux(screen);
    drawStatut(screen);
    drawInventaire(screen);
    drawCurseur(screen);
}

// Each panel comes in from its own side: the inventory from the left, the
// status from the top, the crystals from the bottom, the hearts from the right.
void Menu::drawCadres(SDL_Surface* screen) {
    const int d = MENU_VAL_MAX - val;
    cadre(screen, 16 - d, 16, 7, 9);
    cadre(screen, 144, 16 - d, 10, 9);
    cadre(screen, 16, 176 + d, 14, 3);
    pose(imageBord, 0, 0, 48, 48, screen, 256 + d, 176);
}

void Menu::drawCristaux(SDL_Surface* screen) {
    const int d = MENU_VAL_MAX - val;
    const Joueur& j = *gpJeu->getJoueur();
    gpJeu->affiche(screen, "CRYSTALS:", 20, 180 + d);
    for (int i = 0; i < Joueur::NB_CRISTAUX; i++)
        pose(imageInventaire, j.hasCristal(i) ? 16 : 32, 68, 16, 16, screen,
             X_CRISTAL + PAS_CRISTAL * i, 198 + d);
}

void Menu::drawStatut(SDL_Surface* screen) {
    const int d = MENU_VAL_MAX - val;
    const Joueur& j = *gpJeu->getJoueur();
    gpJeu->affiche(screen, "STATUS:", 148, 20 - d);
    int y = 44 - d;
    auto ligne = [&](const std::string& texte) {
        gpJeu->affiche(screen, texte, 148, y);
        y += 16;
    };
    ligne("LIFE      : " + deux(j.getVie()) + "/" + deux(j.getVieMax()));
    if (j.hasObjet(OBJET_LANTERNE))
        ligne("MAGIC     : " + deux(j.getMagie()) + "/" + deux(j.getMagieMax()));
    ligne("STRENGTH  : " + std::to_string(j.getForce()));
    ligne("DEFENSE   : " + std::to_string(j.getDefense()));
    ligne("TIME      : " + deux(j.getTemps(2)) + ":" + deux(j.getTemps(1)) + ":" +
          deux(j.getTemps(0)));
    drawEquipement(screen, 136 - d);
}

void Menu::drawEquipement(SDL_Surface* screen, int y) {
    const Joueur& j = *gpJeu->getJoueur();
    if (j.getEpee() != 0) pose(imageObjets, 8 * j.getEpee() - 8, 0, 16, 16, screen, X_EPEE, y);
    if (j.getBouclier() != 0) pose(imageObjets, SX_BOUCLIER, 0, 16, 16, screen, X_BOUCLIER, y);
    for (int i = 0; i < Joueur::NB_MEDAILLONS; i++)
        if (j.hasMedaillon(i))
            pose(imageObjets, SX_MEDAILLON + 16 * i, 0, 16, 16, screen,
                 X_MEDAILLON + PAS_MEDAILLON * i, y);
    if (j.hasObjet(OBJET_LIVRE)) pose(imageObjets, SX_LIVRE, 0, 16, 16, screen, X_LIVRE, y);
}

void Menu::drawInventaire(SDL_Surface* screen) {
    const int d = MENU_VAL_MAX - val;
    const Joueur& j = *gpJeu->getJoueur();
    gpJeu->affiche(screen, "X", 20 - d, 20);
    for (int n = 0; n < NB_SLOTS; n++) {
        Icone i;
        if (iconeSlot(j, n, false, i))
            pose(imageInventaire, i.x, i.y, 16, 17, screen, 32 + 32 * (n % 3) - d,
                 32 + 32 * (n / 3));
    }
}

void Menu::drawCurseur(SDL_Surface* screen) {
    if (anim != 1) return;
    const int d = MENU_VAL_MAX - val;
    const Joueur& j = *gpJeu->getJoueur();
    const int n = j.getObjet();
    if (n < 0 || n >= NB_SLOTS) return;
    const int t = j.getTypeAnim();
    const bool pris = t >= ACTION_DEBUT && t <= ACTION_FIN;
    pose(imageBord, pris ? CURSEUR_PRIS : CURSEUR_LIBRE, 0, 32, 32, screen,
         24 + 32 * (n % 3) - d, 24 + 32 * (n / 3));
}
