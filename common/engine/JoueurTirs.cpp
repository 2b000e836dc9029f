#include "Jeu.h"
#include "Joueur.h"
#include "JoueurTables.h"

#include <algorithm>
#include <climits>

// The hero's shots and throws, the same in brenmoor and caldrith: the thrown
// object, the rods, the lantern, the grapple and the bomb, each with its need
// and cost, and the rabbit form's smoke. A program's Joueur has the members
// they use (tir, fumee, son and the amounts), and its JoueurTables.h the
// kinds, sounds, costs and starting points.

namespace {

int sature(long long v) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(v, INT_MAX)));
}

} // namespace

void Joueur::lance(int vitesse) {
    if (porte <= 0) return;
    tir(sature(static_cast<long long>(porte) + kTirPorte), direction, x, y, vitesse);
    porte = 0;
}

void Joueur::tireMagie() {
    if (magie < kCoutMagie) return;
    tir(typeAnim == ANIM_FEU ? kTirFeu : kTirGlace, direction, x, y + 8, kVitesseTir);
    setMagie(magie - kCoutMagie);
    son(kSonMagie);
}

void Joueur::tireLanterne() {
    if (magie < kCoutLanterne) return;
    const Decalage d = departLanterne(direction);
    tir(kTirLanterne, direction, x + d.dx, y + d.dy, 0);
    setMagie(magie - kCoutLanterne);
    son(kSonLanterne);
}

void Joueur::tireGrappin() {
    tir(kTirGrappin, direction, x + 2, y + (direction == N ? 14 : 10), kVitesseTir);
    son(kSonGrappin);
}

void Joueur::poseBombe() {
    tir(kTirBombe, direction, x, y + 8, 0);
    setBombe(sature(bombe - 1LL));
    son(kSonBombe);
    setTypeAnim(ANIM_IMMO);
}

void Joueur::setLapin() {
    if (!lapin) {
        setTypeAnim(ANIM_IMMO);
        fumee(kTirFumeeLapin);
        invincible = 0;
    }
    lapin = true;
}
