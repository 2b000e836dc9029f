// What the hero's new place starts: pickups, water, holes and the room
// exits. The zones' own exits and triggers come with their content.
#include "Jeu.h"

#include "Joueur.h"
#include "Monde.h"

namespace {

const int kSonChute = 12;
const int kAnimChute = 23;
const int kAnimFlotte = 4, kAnimNage = 15;

// A room is left this near its top and left edges, and this far from its
// bottom and right ones.
const int kBordHaut = 6, kBordBas = 28, kBordGauche = 6, kBordDroit = 24;

} // namespace

void Jeu::testFin() {
    if (transition) return;
    const int x = joueur->getX(), y = joueur->getY();
    testRamasse(x, y + 8, 16, 16);
    if (isWater(x, y + 8, 16, 16)) {
        joueur->bigPlouf();
    } else {
        joueur->antiPlouf();
        if (joueur->getTypeAnim() == kAnimNage || joueur->getTypeAnim() == kAnimFlotte)
            joueur->setTypeAnim(0);
    }
    if (isVide(x, y + 8, 16, 16)) {
        son(kSonChute);
        joueur->setTypeAnim(kAnimChute);
    }
    if (isDehors()) return;
    const int haut = monde->regionValue(1), bas = monde->regionValue(3);
    const int gauche = monde->regionValue(0), droite = monde->regionValue(2);
    const struct {
        bool sort;
        Direction d;
    } sorties[] = {{y < haut + kBordHaut, N},
                   {y > bas - kBordBas, S},
                   {x < gauche + kBordGauche, W},
                   {x > droite - kBordDroit, E}};
    for (const auto& s : sorties)
        if (!transition && s.sort) monde->transitSalle(s.d);
}
