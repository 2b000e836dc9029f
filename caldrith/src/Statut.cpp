/*
 * Loads the status bar's pictures, frees them when the bar is destroyed, and draws the boss gauge
 * and the magic and item corner. The gauge's value and slide offset persist between frames, so
 * drawBoss moves it one pixel per call at most.
 */
#include "Statut.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Menu.h"
#include "Picture.h"

#include <algorithm>

namespace {

const int JAUGE_CACHEE = 50;

} // namespace

Statut::Statut(Jeu* jeu)
    : image(loadPicture("data/images/statut/statut.png")),
      imageChiffres(loadPicture("data/images/statut/chiffres.png")),
      imageInventaire(loadPictureOpaque("data/images/statut/inventaire.png")), gpJeu(jeu),
      jauge(false), valJauge(0), maxJauge(10), posJauge(JAUGE_CACHEE) {}

Statut::~Statut() {
    freePicture(image);
    freePicture(imageChiffres);
    freePicture(imageInventaire);
}

// The gauge slides whether the game runs or not: a text opened by the fight
// does not hold it.
void Statut::drawBoss(SDL_Surface* screen) {
    valJauge = std::max(0, valJauge);
    if (!jauge) {
        valJauge = 0;
        // From fully up, 50 calls take the gauge from y 220 to 270; after that it is not drawn.
        if (posJauge >= JAUGE_CACHEE) return;
        posJauge++;
    } else if (valJauge > 0 && posJauge > 0) {
        // With jauge set but no value left, the gauge holds its place.
        posJauge--;
    }
    drawJauge(screen, valJauge, maxJauge, 110, 220 + posJauge);
}

void Statut::drawMagie(SDL_Surface* screen) {
    Joueur* j = gpJeu->getJoueur();
    if (j->hasObjet(Menu::OBJET_LANTERNE)) drawFioleMagie(screen, j, 0);
    if (j->hasObjet(Menu::OBJET_BOMBES) || j->hasBouteille(0)) pose(screen, 17, 5, 22, 22, 27, 15);
    Menu::Icone i;
    if (Menu::iconeSlot(*j, j->getObjet(), true, i))
        blitSheet(imageInventaire, i.x, i.y, 16, 17, screen, 30, 18);
}
