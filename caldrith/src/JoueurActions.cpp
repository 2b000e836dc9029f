/*
 * Carries the hero through a frame: draw glides him, paints his pose and only then steps the
 * animation, within the frame range that setTypeAnim has entreType lay down. Death, revival and a
 * plunge into water change his pose through setTypeAnim as well. savePrec keeps the trail of
 * places from which noyade picks the spot to return to. Without a game, son and tir do nothing and
 * draw only paints.
 */
#include "Joueur.h"

#include "Audio.h"
#include "Clock.h"
#include "HerosKit.h"
#include "Jeu.h"
#include "JoueurTables.h"
#include "Monde.h"
#include "Picture.h"
#include "Statut.h"
#include "ZoneRect.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The sum is made in long long first, so a death count at INT_MAX stays there instead of
// overflowing.
int sature(long long v) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(v, INT_MAX)));
}

// Item slots 9 to 11 are the three bottles: slot 10 less 9 gives bottle 1.
const int PREMIERE_BOUTEILLE = 9, SLOT_PALMES = 7;

} // namespace

void Joueur::son(int id) {
    if (jeu) jeu->son(id);
}

void Joueur::tir(int kind, Direction d, int px, int py, int n) {
    if (jeu) jeu->ajouteProjectile(kind, d, px, py, n);
}

void Joueur::fumee(int kind) {
    tir(kind, direction, x - 6, y - 1, 0);
}

// ---------------------------------------------------------- animation types

void Joueur::setTypeAnim(int type) {
    if (type == ANIM_BOIRE && boissonInutile(objetCourant - PREMIERE_BOUTEILLE)) return;
    // A type past the table keeps the frame range it had and restarts in it.
    if (entreType(type, animRetour) != TYPE_SANS_EPEE) anim = animRetour < 0 ? 0 : animRetour;
}

// ---------------------------------------------------------- per frame

void Joueur::draw(SDL_Surface* screen) {
    if (!jeu || !jeu->getMonde()) {
        if (!invisible) drawPose(screen);
        return;
    }
    glisser();
    if (!invisible) drawPose(screen);
    // Stepping after the paint lets the current frame be seen, and its blow be tested, before the
    // next replaces it.
    if (!jeu->getStop() && etapeDue(clockTicks(), ticks, typeAnim == ANIM_SPIN)) etape();
    if (typeAnim == ANIM_IMMO || typeAnim == ANIM_MARCHE) {
        glisseX = x;
        glisseY = y;
    }
}

void Joueur::etape() {
    ticks = clockTicks();
    pasAnimation(animRetour);
}

void Joueur::noyade() {
    // The oldest kept place, seven changes of position before the newest.
    remonte(precX[NB_HIST - 1], precY[NB_HIST - 1]);
}

void Joueur::chute() {
    const int zone = jeu->getZone();
    // In the second zone the fall needs x beyond kEcartEtages, so the shifted x stays positive. A
    // dead hero goes to blesseChute instead.
    if (vie > 0 && (zone == kZoneEtages || (zone == kZoneEtagesDroite && x > kEcartEtages))) {
        invisible = true;
        jeu->getMonde()->transitFull(zone, x - kEcartEtages, y);
        return;
    }
    blesseChute();
}

// --------------------------------------------------------------- movement

void Joueur::glisser() {
    glisseDepuis(glisseSens, glisseGarde, glisseX, glisseY);
}

void Joueur::savePrec() {
    // Standing still records nothing, or a few idle frames would fill the whole trail with one
    // spot.
    if (x == precX[0] && y == precY[0]) return;
    std::copy_backward(precX, precX + NB_HIST - 1, precX + NB_HIST);
    std::copy_backward(precY, precY + NB_HIST - 1, precY + NB_HIST);
    precX[0] = x;
    precY[0] = y;
}

// ------------------------------------------------------------------ life

void Joueur::setVie(int n) {
    vie = std::max(0, std::min(n, vieMax));
    // Integer division: with vieMax at 20 the limit is 6, so a life of 5 sounds and 6 does not.
    if (vie > 0 && vie < vieMax / 3) son(kSonVieBasse);
    if (vie != 0) return;
    charge = 0;
    setTypeAnim(ANIM_MORT);
    if (jeu && jeu->getAudio()) jeu->getAudio()->playSpecial(kMusiqueMort);
}

void Joueur::revie() {
    if (avancement == 5 || avancement == 6) avancement = 4;
    Audio* audio = jeu ? jeu->getAudio() : nullptr;
    if (audio) audio->stopSpecial();
    mort = sature(mort + 1LL);
    x = xDep;
    y = yDep;
    direction = dirDep;
    vie = vieMax;
    invincible = 1;
    plouf = 0;
    boostVie = 0;
    boostMagie = 0;
    lapin = false;
    if (jeu && jeu->getStatut()) jeu->getStatut()->setJauge(false);
    setTypeAnim(ANIM_IMMO);
    if (!jeu || !jeu->getMonde()) return;
    jeu->videListes();
    jeu->getMonde()->changeZone(jeu->getZone());
    jeu->testFin();
}

// ----------------------------------------------------------------- actions

void Joueur::boit() {
    boisson(objetCourant - PREMIERE_BOUTEILLE);
}

void Joueur::tireFleche() {
    if (fleche < 1) return;
    const Decalage d = departFleche(direction);
    son(kSonFleche);
    tir(objet[0] == kNiveauArc ? kTirFlecheArc : kTirFlecheFort, direction, x + d.dx, y + d.dy,
        kVitesseTir);
    setFleche(fleche - 1);
}

void Joueur::bigPlouf() {
    if (typeAnim == ANIM_FLOTTE || typeAnim == ANIM_NAGE || typeAnim == ANIM_NOYADE ||
        typeAnim == ANIM_TOUCHE)
        return;
    // plouf holds back further splashes until antiPlouf or revie clears it. A dead hero still
    // splashes but keeps his pose.
    if (plouf == 0) tir(kTirPlouf, direction, x, y, 0);
    plouf = 1;
    if (vie <= 0) return;
    if (isDauphin()) {
        setTypeAnim(ANIM_FLOTTE);
        objetCourant = SLOT_PALMES;
    } else {
        setTypeAnim(ANIM_NOYADE);
    }
}

