#include "Pnj.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"

namespace {

// Kind 3 at story step 4 walks down to this row, then left to this column.
const int kAvancement3 = 4, kBas3 = 480, kGauche3 = 448;
// The companion's walk in zone 9 at story step 6: left to the first column,
// down to the row, left past the last column; then step 7, and the 2 by 2
// tiles at the corner open.
const int kZone15 = 9, kAvancement15 = 6, kAvancementFin15 = 7;
const int kColonne15 = 1176, kRangee15 = 352, kFin15 = 1049;
const int kPassageX = 1024, kPassageY = 320;
const int kTuilesPassage[2][2] = {{923, 924}, {925, 926}};

} // namespace

void Pnj::IA() {
    Joueur* j = jeu->getJoueur();
    if (!j) return;
    if (id == 3) marche3();
    if (id == 15 && marche15()) return;
    if (immo || parle()) return;
    if (typeIA == 5)
        suit();
    else if (typeIA == 4)
        bouge();
}

void Pnj::marche3() {
    Joueur* j = jeu->getJoueur();
    if (j->getAvancement() != kAvancement3) {
        direction = x < j->getX() ? E : W;
        return;
    }
    // Its sheet has one column for facing up and facing left.
    if (y < kBas3) {
        direction = N;
        moveY(1);
    } else if (x > kGauche3) {
        direction = N;
        moveX(-1);
    }
}

// Through walls: the path is the story's, not the map's.
bool Pnj::marche15() {
    Joueur* j = jeu->getJoueur();
    if (immo || jeu->getZone() != kZone15 || j->getAvancement() != kAvancement15) return false;
    if (y < kRangee15 && x > kColonne15) {
        direction = W;
        x--;
    } else if (y < kRangee15) {
        direction = S;
        y++;
    } else if (x >= kFin15) {
        direction = W;
        x--;
    } else {
        j->setImmo(false);
        vie = 0;
        j->setAvancement(kAvancementFin15);
        if (Monde* m = jeu->getMonde())
            for (int i = 0; i < 2; i++)
                for (int k = 0; k < 2; k++)
                    m->setValeur(kPassageX + 16 * k, kPassageY + 16 * i, kTuilesPassage[i][k], -1, 0, 0);
    }
    return true;
}

// Neither a wall, a hole nor water: a character never falls, swims or flies.
bool Pnj::barre(int bx, int by, int bw, int bh) {
    return jeu->isArlen(bx, by, bw, bh) || jeu->isEnnemi(bx, by, bw, bh, 0) ||
           jeu->isPnj(bx, by, bw, bh, listId) || !jeu->isNotFull(bx, by, bw, bh, 0, 0, 0);
}
