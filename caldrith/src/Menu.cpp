#include "Menu.h"

#include "Jeu.h"
#include "Joueur.h"
#include "MenuGlisse.h"
#include "Picture.h"

#include <string>

namespace {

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
