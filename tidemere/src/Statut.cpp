/*
 * Draws the magic and item slot, the purse and other counters, and the sliding boss gauge of the
 * status bar. What shows is decided afresh on each call from the hero, the zone and the era; the
 * object itself keeps only its sheets and the state of the gauge. The sheets are loaded once by
 * the constructor and freed by the destructor, so a surface lent out by a getter must not be used
 * after that.
 */
#include "Statut.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Menu.h"
#include "Monde.h"
#include "Picture.h"

#include <algorithm>

namespace {

// The purse of each era: 0 coins, 1 rubies, 2 Morkan gold.
struct Bourse {
    // Getters held as member pointers let drawItems read the three purses with the same code; the
    // row index is the era.
    int (Joueur::*valeur)() const;
    int (Joueur::*max)() const;
    int icone_x, icone_y;
};
const Bourse BOURSES[3] = {
    {&Joueur::getPiece, &Joueur::getPieceMax, 52, 18},
    {&Joueur::getRubis, &Joueur::getRubisMax, 52, 0},
    {&Joueur::getMorkan, &Joueur::getMorkanMax, 64, 18},
};

// The offset in pixels below its resting place at which the gauge counts as out of sight.
const int JAUGE_CACHEE = 50;
const int CHRONO_MS = 21000;

} // namespace

Statut::Statut(Jeu* jeu)
    : image(loadPicture("data/images/statut/statut.png")),
      imageChiffres(loadPicture("data/images/statut/chiffres.png")),
      imageInventaire(loadPictureOpaque("data/images/statut/inventaire.png")),
      imageTroc(loadPicture("data/images/objet/troc.png")),
      imageGemmes(loadPicture("data/images/objet/gemmes.png")), gpJeu(jeu), jauge(false),
      valJauge(0), maxJauge(10), posJauge(JAUGE_CACHEE) {}

Statut::~Statut() {
    freePicture(image);
    freePicture(imageChiffres);
    freePicture(imageInventaire);
    freePicture(imageTroc);
    freePicture(imageGemmes);
}

void Statut::drawSeparateur(SDL_Surface* screen, int x, int y, int hl) {
    blitSheet(imageChiffres, 40, hl ? 16 : 0, 8, 8, screen, x, y);
}

void Statut::drawMagie(SDL_Surface* screen) {
    Joueur* j = gpJeu->getJoueur();
    if (j->hasObjet(5)) drawFioleMagie(screen, j);
    if (j->hasObjet(0)) pose(screen, 17, 5, 22, 22, 27, 15);
    const Menu::ContenuSlot c = Menu::contenuSlot(*j, j->getObjet(), true);
    // The order matters: an icon's feuille is an index into this array, so it must be 0, 1 or 2.
    SDL_Surface* const feuilles[3] = {imageInventaire, imageTroc, imageGemmes};
    for (int k = 0; k < c.nb; k++) {
        const Menu::Icone& i = c.icones[k];
        blitSheet(feuilles[i.feuille], i.x, i.y, i.w, i.h, screen, 30, 18);
    }
}

void Statut::drawItems(SDL_Surface* screen) {
    Joueur* j = gpJeu->getJoueur();
    const int zone = gpJeu->getZone();
    if (zone != 60) {
        // An era outside 0 to 2 takes the nearest purse, which keeps the index inside the table.
        const Bourse& b = BOURSES[std::max(0, std::min(2, gpJeu->getEpoque()))];
        const int max = (j->*b.max)();
        // A maximum of 0 hides the purse. From 100 on there is a third digit, and the number
        // starts 4 pixels further left.
        if (max != 0) {
            pose(screen, b.icone_x, b.icone_y, 8, 8, 129, 10);
            if (max < 100)
                drawNombre(screen, (j->*b.valeur)(), max, 125, 20, 2);
            else
                drawNombre(screen, (j->*b.valeur)(), max, 121, 20, 3);
        }
    }
    drawMunitions(screen, j);
    if (gpJeu->isDonjon() || (zone == 155 && j->getCle() != 0)) drawCles(screen, j);
    drawCompteurs(screen, j);
}

// The counters of the casino (zone 58), the great race and the challenge (zone 60).
void Statut::drawCompteurs(SDL_Surface* screen, Joueur* j) {
    const int zone = gpJeu->getZone();
    if (zone == 58 && j->isCompteurVisible()) {
        Monde* m = gpJeu->getMonde();
        const bool haut =
            gpJeu->getText() && m && m->regionValue(0) == 960 && m->regionValue(1) == 480;
        const int y = haut ? 216 : 224;
        pose(screen, 64, 18, 8, 8, 16, y);
        drawNombre(screen, j->getCompteur(), j->getMorkanMax(), 32, y, 3);
    }
    if (j->isTempsVisible()) {
        pose(screen, 78, 28, 12, 10, 280, 224);
        const Uint32 t = j->getTimeC();
        int n = 0;
        // Seconds left: 0 ms gives 21, 20,999 gives 1 and 21,000 gives 0. Past that the clock
        // shows 0 one last time and hides itself.
        if (t <= static_cast<Uint32>(CHRONO_MS))
            n = 21 - static_cast<int>(t / 1000);
        else
            j->setTempsVisible(false);
        drawNombre(screen, n, 30, 296, 224, 2);
    }
    if (zone != 60) return;
    if (j->isCompteurVisible()) {
        const int c = j->getCompteur();
        pose(screen, c == 0 ? 149 : 141, 9, 7, 7, 16, 224);
        drawNombre(screen, c == 0 ? 1 : c, 20, 32, 224, 2);
    }
    bool reste = false;
    // Once getCoffre(14, k) holds for all of 9 to 15, the two counters below are no longer drawn.
    for (int k = 9; k <= 15; k++)
        if (!j->getCoffre(14, k)) reste = true;
    if (j->isEnnVisible() && reste) {
        pose(screen, 96, 33, 8, 8, 240, 224);
        drawNombre(screen, j->getCompteurType(), 12, 256, 224, 2);
        pose(screen, 104, 33, 6, 6, 277, 225);
        drawNombre(screen, j->getCompteurEnn(), 99, 288, 224, 2);
    }
}

void Statut::drawBoss(SDL_Surface* screen) {
    if (valJauge < 0) valJauge = 0;
    const int base = gpJeu->getZone() == 58 && gpJeu->getText() ? 215 : 220;
    if (!jauge) {
        valJauge = 0;
        // Switched off, the gauge empties at once but is still drawn while it slides down, until
        // its offset reaches 50.
        if (posJauge >= JAUGE_CACHEE) return;
        glisseJauge(posJauge, false, JAUGE_CACHEE);
    } else if (valJauge > 0) {
        // It rises only with a value above 0; switched on at 0 it stays at its present offset.
        glisseJauge(posJauge, true, JAUGE_CACHEE);
    }
    drawJauge(screen, valJauge, maxJauge, 110, base + posJauge);
}
