#include "Pnj.h"

#include "Jeu.h"
#include "Joueur.h"

namespace {

// Kind 47 walks off the first screen at the start of the story.
const int kSortie47 = 648;
// Kinds 49 and 50 walk to these columns, then up to this row.
const int kColonne49 = 208, kColonne50 = 96, kHaut4950 = 64;
// Kind 33's path at story step 9: its corner column and two rows.
const int kColonne33 = 1112, kRangee33 = 264, kHaut33 = 248;
// Kind 46's path at story step 14.
const int kBas46 = 200, kColonne46 = 216;

void marche33(Pnj& p, Joueur* j) {
    if (p.getY() >= kRangee33) {
        if (p.getX() > kColonne33) {
            p.setDirection(W);
            p.moveX(-1);
        } else {
            p.setDirection(N);
            p.moveY(-1);
        }
    } else if (p.getX() > kColonne33) {
        if (p.getY() > kHaut33) {
            p.setDirection(S);
            p.moveY(1);
        } else {
            p.setDirection(W);
            p.moveX(-1);
        }
    } else if (p.getY() > kHaut33) {
        p.setDirection(N);
        p.moveY(-1);
    } else {
        p.setDirection(S);
        j->setAvancement(10);
    }
}

bool marcheHaut(Pnj& p, int xFin, int sens) {
    if (p.getImmo()) return true;
    if ((xFin - p.getX()) * sens > 0) {
        p.setDirection(sens > 0 ? E : W);
        p.moveX(sens);
    } else if (p.getY() > kHaut4950) {
        p.setDirection(N);
        p.moveY(-1);
    } else {
        p.setImmo(true);
        return true;
    }
    return false;
}

} // namespace

void Pnj::initPropre() {
    if (id == 47 && jeu && jeu->getZone() == 1) direction = N;
}

int Pnj::ligneImage() {
    const Joueur* j = jeu->getJoueur();
    if (id == 46 && (!j || j->getAvancement() != 14)) return 2 * h;
    return h * anim;
}

void Pnj::IA() {
    if (scripts()) return;
    if (immo) return;
    if (parle()) return;
    if (typeIA == 4) bouge();
}

bool Pnj::scripts() {
    Joueur* j = jeu->getJoueur();
    if (!j) return false;
    const int zone = jeu->getZone(), avancement = j->getAvancement();
    switch (id) {
    case 47:
        if (avancement == 1 && zone == 1 && vie != 0) {
            direction = E;
            x++;
            if (x >= kSortie47) {
                vie = 0;
                j->setImmo(false);
            }
        }
        return false;
    case 33:
        if (avancement == 9) marche33(*this, j);
        return false;
    case 46:
        if (avancement != 14) return false;
        if (y < kBas46) {
            direction = S;
            moveY(1);
        } else if (x > kColonne46) {
            direction = W;
            moveX(-1);
        } else {
            direction = S;
            j->setAvancement(15);
        }
        return false;
    case 49:
        return marcheHaut(*this, kColonne49, 1);
    case 50:
        return marcheHaut(*this, kColonne50, -1);
    default:
        return false;
    }
}

// Neither a wall, a hole nor water: a character never falls, swims or flies.
bool Pnj::barre(int bx, int by, int bw, int bh) {
    return jeu->isArlen(bx, by, bw, bh) || jeu->isEnnemi(bx, by, bw, bh, 0, 0) ||
           jeu->isPnj(bx, by, bw, bh, listId) || !jeu->isNotFull(bx, by, bw, bh, 0, 0, 0);
}
