/*
 * Draws the magic side of the status bar and the boss gauges. drawBoss settles the values first,
 * then slides each gauge's offset, then draws, so a gauge switched off stays visible while it
 * slides away.
 */
#include "Statut.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Menu.h"
#include "Picture.h"

#include <algorithm>

namespace {

// Added to row 220, this puts the gauge at 270, below the 240-pixel screen.
const int JAUGE_CACHEE = 50;
const int JAUGE2_CACHEE = 60;
const int ECART_MAX = 60;
// Zone 9's gauge counts the enemies left of its twenty.
const int ZONE_HORDE = 9, HORDE = 20;
// Zone 25's two bosses stand side by side, each with its gauge.
const int ZONE_JUMEAUX = 25;
const int HAUT_VAEL = 32;

} // namespace

Statut::Statut(Jeu* jeu)
    : image(loadPicture("data/images/statut/statut.png")),
      imageChiffres(loadPicture("data/images/statut/chiffres.png")),
      imageInventaire(loadPictureOpaque("data/images/statut/inventaire.png")), gpJeu(jeu),
      jauge(false), valJauge(0), maxJauge(10), posJauge(JAUGE_CACHEE), valJauge2(0), maxJauge2(10),
      posJauge2(JAUGE2_CACHEE), ecart(0) {}

Statut::~Statut() {
    freePicture(image);
    freePicture(imageChiffres);
    freePicture(imageInventaire);
}

void Statut::drawMagie(SDL_Surface* screen) {
    Joueur* j = gpJeu->getJoueur();
    const int dx = j->getVaelarlen() ? 10 : 0;
    if (j->getVaelarlen()) {
        pose(screen, 212, 0, 10, 45, 10, 10);
        // A maximum of 0 from a slot fills as a maximum of 1.
        const long long max = std::max(1, j->getVaelmax());
        // The product is taken in 64 bits so that it cannot overflow. A gauge of 50 out of 100
        // gives 16 pixels, drawn from y 34 so that its foot stays at 50.
        long long h = static_cast<long long>(j->getVaeljauge()) * HAUT_VAEL / max;
        h = std::max(0LL, std::min<long long>(HAUT_VAEL, h));
        pose(screen, 202, 8, 8, static_cast<int>(h), 10, 50 - static_cast<int>(h));
    }
    if (j->hasObjet(5)) drawFioleMagie(screen, j, dx);
    if (j->hasObjet(2) || j->hasBouteille(0)) pose(screen, 17, 5, 22, 22, 27 + dx, 15);
    Menu::Icone i;
    if (Menu::iconeSlot(*j, j->getObjet(), true, i))
        blitSheet(imageInventaire, i.x, i.y, 16, 17, screen, 30 + dx, 18);
}

void Statut::drawBoss(SDL_Surface* screen) {
    valJauge = std::max(0, valJauge);
    valJauge2 = std::max(0, valJauge2);
    if (!jauge) {
        valJauge = 0;
        valJauge2 = 0;
        // Stops only once both gauges are hidden; until then the slide goes on with values of 0.
        if (posJauge >= JAUGE_CACHEE && posJauge2 >= JAUGE2_CACHEE) return;
    }
    const int zone = gpJeu->getZone();
    if (zone == ZONE_HORDE) {
        valJauge = gpJeu->nbEnnemis();
        maxJauge = HORDE;
    }
    const bool jumeaux = zone == ZONE_JUMEAUX;
    if (jumeaux && valJauge == 0 && valJauge2 == 0) {
        // Both bosses beaten: gauge 1 stays where it is.
    } else if (jumeaux && valJauge == 0 && valJauge2 > 0) {
        glisseJauge(posJauge, false, JAUGE_CACHEE);
    } else if (jauge) {
        // At 0 with the gauge still on, it stays in place until jauge is cleared.
        if (valJauge > 0) glisseJauge(posJauge, true, JAUGE_CACHEE);
    } else {
        glisseJauge(posJauge, false, JAUGE_CACHEE);
    }
    glisseJauge(posJauge2, valJauge2 > 0, JAUGE2_CACHEE);
    if (jumeaux && jaugeMarche()) {
        // With both bosses alive the gauges part by a pixel a step, up to x 50 and 170; once one
        // falls they close back towards 110.
        if (valJauge > 0 && valJauge2 > 0)
            ecart = std::min(ECART_MAX, ecart + 1);
        else
            ecart = std::max(0, ecart - 1);
    }
    drawJauge(screen, valJauge, maxJauge, 110 - ecart, 220 + posJauge);
    if (jumeaux && posJauge2 < JAUGE_CACHEE)
        drawJauge(screen, valJauge2, maxJauge2, 110 + ecart, 220 + posJauge2);
}
