#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"

// The walking step of the arrows, the same in brenmoor and caldrith
// (Keyboard::pasFleches): the history takes the position, then Left, Right,
// Up and Down turn the hero and step him. A program's Keyboard has the
// member it uses: jeu.

namespace {

const int PAS_MARCHE = 2, PAS_COURSE = 4;
const int OBJET_BOTTES = 10;

bool appuyee(const Uint8* keys, int k) {
    return k >= 0 && k < Keyboard::NB_KEYS && keys[k];
}

} // namespace

bool Keyboard::pasFleches(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    const bool up = appuyee(keys, SDLK_UP), down = appuyee(keys, SDLK_DOWN);
    const bool left = appuyee(keys, SDLK_LEFT), right = appuyee(keys, SDLK_RIGHT);
    const int vitesse = (appuyee(keys, SDLK_CAPSLOCK) || appuyee(keys, SDLK_LSHIFT)) &&
                                !jeu->getStop() && joueur->hasObjet(OBJET_BOTTES)
                            ? PAS_COURSE
                            : PAS_MARCHE;
    joueur->savePrec();
    const int n = up + down + left + right;
    const bool charge = joueur->getCharge() > 0;
    auto face = [joueur](Direction d) { return joueur->getDirection() == d; };
    // A running hero off the 4-pixel grid steps 2 to come back onto it.
    if (left) {
        if (!charge && !(up && face(N)) && !(down && face(S))) joueur->setDirection(W);
        joueur->moveX(joueur->getX() % 4 == 2 ? -PAS_MARCHE : -vitesse, n);
    }
    if (right) {
        if (!charge && !(up && face(N)) && !(down && face(S))) joueur->setDirection(E);
        joueur->moveX(joueur->getX() % 4 == 2 ? PAS_MARCHE : vitesse, n);
    }
    if (up) {
        if (!charge && !(left && face(W)) && !(right && face(E))) joueur->setDirection(N);
        joueur->moveY(joueur->getY() % 4 != 0 ? -PAS_MARCHE : -vitesse, n);
    }
    if (down) {
        if (!charge && !(left && face(W)) && !(right && face(E))) joueur->setDirection(S);
        joueur->moveY(joueur->getY() % 4 != 0 ? PAS_MARCHE : vitesse, n);
    }
    return n > 0;
}
