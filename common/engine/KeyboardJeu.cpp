#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"

#include <algorithm>

// The play keys every program with a sword holds the same: the sword key
// (Keyboard::epee), the look-around with Left Ctrl (Keyboard::regard) and the
// view's return while walking (Keyboard::rappelleVue). A program's Keyboard
// has the members they use: jeu and swordLatch.

namespace {

const int VUE_MAX = 64, VUE_PAS = 2, VUE_RETOUR = 4;
const int CHARGE_SPIN = 19;

bool appuyee(const Uint8* keys, int k) {
    return k >= 0 && k < Keyboard::NB_KEYS && keys[k];
}

} // namespace

void Keyboard::epee(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    const bool z = appuyee(keys, SDLK_z) || appuyee(keys, SDLK_w);
    const int type = joueur->getTypeAnim();
    const bool possible = (type == 0 || type == 1) && joueur->getCharge() == 0 &&
                          joueur->getEpee() != 0 && !jeu->getStop() && !joueur->isLapin() &&
                          !joueur->getImmo();
    if (possible && z && !swordLatch) {
        joueur->setTypeAnim(2);
        joueur->chargeSpin();
        swordLatch = 1;
    }
    if (z) return;
    if (possible) swordLatch = 0;
    // A press held long enough spins on release.
    if (joueur->getCharge() != 0 && !jeu->getStop() && !joueur->isLapin()) {
        if (joueur->getCharge() > CHARGE_SPIN) joueur->setTypeAnim(3);
        joueur->dechargeSpin();
    }
}

void Keyboard::regard(const Uint8* keys) {
    if (!appuyee(keys, SDLK_LCTRL) || jeu->getJoueur()->getImmo()) return;
    if (appuyee(keys, SDLK_LEFT) && jeu->getVueHorz() > -VUE_MAX)
        jeu->setVueHorz(jeu->getVueHorz() - VUE_PAS);
    if (appuyee(keys, SDLK_RIGHT) && jeu->getVueHorz() < VUE_MAX)
        jeu->setVueHorz(jeu->getVueHorz() + VUE_PAS);
    if (appuyee(keys, SDLK_UP) && jeu->getVueVert() > -VUE_MAX)
        jeu->setVueVert(jeu->getVueVert() - VUE_PAS);
    if (appuyee(keys, SDLK_DOWN) && jeu->getVueVert() < VUE_MAX)
        jeu->setVueVert(jeu->getVueVert() + VUE_PAS);
}

void Keyboard::rappelleVue() {
    auto revient = [](int v) {
        return v > 0 ? std::max(0, v - VUE_RETOUR) : std::min(0, v + VUE_RETOUR);
    };
    jeu->setVueHorz(revient(jeu->getVueHorz()));
    jeu->setVueVert(revient(jeu->getVueVert()));
}
