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

void marche3(Pnj& p, Joueur* j) {
    if (j->getAvancement() != kAvancement3) {
        p.setDirection(p.getX() < j->getX() ? E : W);
        return;
    }
    // Its sheet has one column for facing up and facing left.
    if (p.getY() < kBas3) {
        p.setDirection(N);
        p.moveY(1);
    } else if (p.getX() > kGauche3) {
        p.setDirection(N);
        p.moveX(-1);
    }
}

// Through walls: the path is the story's, not the map's.
void marche15(Pnj& p, Joueur* j, Monde* m) {
    if (p.getY() < kRangee15 && p.getX() > kColonne15) {
        p.setDirection(W);
        p.setX(p.getX() - 1);
    } else if (p.getY() < kRangee15) {
        p.setDirection(S);
        p.setY(p.getY() + 1);
    } else if (p.getX() >= kFin15) {
        p.setDirection(W);
        p.setX(p.getX() - 1);
    } else {
        j->setImmo(false);
        p.setVie(0);
        j->setAvancement(kAvancementFin15);
        if (m)
            for (int i = 0; i < 2; i++)
                for (int k = 0; k < 2; k++)
                    m->setValeur(kPassageX + 16 * k, kPassageY + 16 * i, kTuilesPassage[i][k], -1, 0, 0);
    }
}

} // namespace

void Pnj::initPropre() {}

int Pnj::ligneImage() {
    return h * anim;
}

void Pnj::IA() {
    if (scripts()) return;
    if (immo || parle()) return;
    if (typeIA == 5)
        suit();
    else if (typeIA == 4)
        bouge();
}

bool Pnj::scripts() {
    Joueur* j = jeu->getJoueur();
    if (!j) return true;
    if (id == 3) marche3(*this, j);
    if (id != 15 || immo || jeu->getZone() != kZone15 || j->getAvancement() != kAvancement15)
        return false;
    marche15(*this, j, jeu->getMonde());
    return true;
}

// Neither a wall, a hole nor water: a character never falls, swims or flies.
bool Pnj::barre(int bx, int by, int bw, int bh) {
    return jeu->isArlen(bx, by, bw, bh) || jeu->isEnnemi(bx, by, bw, bh, 0) ||
           jeu->isPnj(bx, by, bw, bh, listId) || !jeu->isNotFull(bx, by, bw, bh, 0, 0, 0);
}
