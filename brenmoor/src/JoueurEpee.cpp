/*
 * Draws the hero's sword actions (the stroke, the held charge and the spin) and, in the same
 * calls, tests what they hit. Each draw method picks a frame from direction and anim, subtracts
 * the view corner given by getPhg to get screen coordinates, and draws the body, shield and blade.
 * The hit boxes go to Jeu::testEpee in map coordinates, without that subtraction. Because testing
 * is part of drawing, drawing a frame twice would also test its hits twice. grandeLame picks the
 * short or long form for picture and box together, so the two agree.
 */
#include "Joueur.h"

#include "Bouclier.h"
#include "Jeu.h"
#include "JoueurTables.h"
#include "Picture.h"
#include "ZoneRect.h"

namespace {

const int CELL_W = 16, CELL_H = 24;
const int POSE_EPEE_X = 64, POSE_CHARGE_X = 128, POSE_SPIN_X = 64, POSE_SPIN_Y = 120;
const int CELL_COURTE = 14, CELL_LONGUE = 20;
const int SPIN_COURTE_X = 56, SPIN_COURTE = 12, SPIN_LONGUE_X = 80, SPIN_LONGUE = 14;
const int LIGNE_CHARGE = 5;
const int LARGEUR_BOUCLIER = 4, HAUTEUR_BOUCLIER = 10;
const int SOURCE_BOUCLIER_HAUT = 20, SOURCE_BOUCLIER_BAS = 16;
const int VUE_BOUCLIER_HAUT = 3, VUE_BOUCLIER_BAS = 2;
const int ARME_EPEE = 0, ARME_SPIN = 1;

} // namespace

// With vael set the blade counts as long even when epee is 0 or 1.
bool Joueur::grandeLame() const {
    return epee > 1 || vael;
}

// The shield beside the stroke and the charge, when the hero has one.
void Joueur::bouclierLame(SDL_Surface* screen, int colonne, int bx, int by, int vue) {
    if (bouclier > 0)
        drawBouclier(screen, colonne, bx, by, LARGEUR_BOUCLIER, HAUTEUR_BOUCLIER, vue);
}

// ------------------------------------------------------------ the stroke

void Joueur::drawEpee(SDL_Surface* screen) {
    // A null row means this direction and anim have no stroke frame: nothing is drawn and nothing
    // is tested.
    const LigneEpee* l = ligneEpee(direction, anim);
    if (!l || !jeu) return;
    const int sx = x - jeu->getPhg(0), sy = y - jeu->getPhg(1);
    corps(screen, POSE_EPEE_X + CELL_W * direction, CELL_H * anim, CELL_W, CELL_H, sx + l->decalage,
          sy);
    if (direction == N || direction == S) {
        const Decalage b = bouclierEpee(direction, anim);
        bouclierLame(screen, direction == N ? SOURCE_BOUCLIER_HAUT : SOURCE_BOUCLIER_BAS, sx + b.dx,
                     sy + b.dy, direction == N ? VUE_BOUCLIER_HAUT : VUE_BOUCLIER_BAS);
    }
    const bool longue = grandeLame();
    // s is both the size of a cell and the step between cells, so column 2, row 3 starts at (28,
    // 42) for the short blade and at (40, 60) for the long one.
    const int s = longue ? CELL_LONGUE : CELL_COURTE;
    const Decalage& lame = longue ? l->lameLongue : l->lameCourte;
    blitInside(imageEpee, s * direction, s * anim, s, s, screen, sx + lame.dx, sy + lame.dy);
    collisionEpee();
}

// Looks its row up again instead of taking it from drawEpee, so it can run alone. The box is
// relative to the hero's map position.
void Joueur::collisionEpee() {
    const LigneEpee* l = ligneEpee(direction, anim);
    if (!l || !jeu) return;
    const Boite& b = grandeLame() ? l->boiteLongue : l->boiteCourte;
    jeu->testEpee(x + b.x, y + b.y, b.w, b.h, ARME_EPEE, getForce(), direction);
}

// ------------------------------------------------------------ the charge

void Joueur::drawCharge(SDL_Surface* screen) {
    if (!jeu) return;
    const int sx = x - jeu->getPhg(0), sy = y - jeu->getPhg(1);
    // One pixel of drop on every frame but the first, shared by shield and blade so that they move
    // together.
    const int bas = anim != 0 ? 1 : 0;
    // The body row is (anim + 1) / 2: anim 0 gives row 0, while 1 and 2 share row 1.
    corps(screen, POSE_CHARGE_X + CELL_W * direction, CELL_H * ((anim + 1) / 2), CELL_W, CELL_H, sx,
          sy);
    if (direction == N)
        bouclierLame(screen, SOURCE_BOUCLIER_HAUT, sx + 15, sy + 9 + bas, VUE_BOUCLIER_HAUT);
    if (direction == S)
        bouclierLame(screen, SOURCE_BOUCLIER_BAS, sx - 3, sy + 10 + bas, VUE_BOUCLIER_BAS);

    const bool longue = grandeLame();
    const int s = longue ? CELL_LONGUE : CELL_COURTE;
    const PieceCharge p = pieceCharge(direction, longue);
    // X and Y are screen coordinates; the hit test adds getPhg back to return to the map.
    const int X = sx + p.dx, Y = sy + p.dy + bas;
    blitInside(imageEpee, s * direction, LIGNE_CHARGE * s, p.w, p.h, screen, X, Y);
    // Whatever the held blade touches ends the charge.
    if (jeu->testEpee(jeu->getPhg(0) + X, jeu->getPhg(1) + Y, p.w, p.h, ARME_EPEE, getForce(),
                      direction))
        dechargeSpin();

    // Read after the hit test, so the sparks follow whatever dechargeSpin has left in charge.
    const int c = charge;
    auto etincelle = [this, screen](Etincelle e, int ex, int ey) {
        const Boite b = spriteSpin(e);
        blitInside(imageSpin, b.x, b.y, b.w, b.h, screen, ex, ey);
    };
    if (c < kChargePleine) {
        // Two sparks run along the blade towards its tip as the charge grows.
        const int pp = (c + 2) % 3, q = c / 2, t = c / 3, r = c % 3;
        // Example for c = 4 facing E: pp = 0, q = 2, r = 1, so the first spark is at (X + 2, Y -
        // 2) and the second at (X, Y - 2). q moves them along the blade while pp and r make them
        // flicker across it.
        int X1 = X, Y1 = Y, X2 = X, Y2 = Y;
        switch (direction) {
        case N:
            X1 = X + t + pp - 6, Y1 = Y - q + 5, X2 = X1 - r + 1, Y2 = Y1 + 4;
            break;
        case S:
            X1 = X - t - pp + 2, Y1 = Y + q, X2 = X1 + r - 1, Y2 = Y1 - 2;
            break;
        case W:
            X1 = X - q + 5, Y1 = Y + pp - 2, X2 = X1 + 4, Y2 = Y1 + r - 1;
            break;
        case E:
            X1 = X + q, Y1 = Y + pp - 2, X2 = X1 - 2, Y2 = Y1 + r - 1;
            break;
        }
        etincelle(E7B, X1, Y1);
        etincelle(E5B, X2, Y2);
    } else if (c == kChargePleine) {
        // Indexed by direction, so the order of the entries must follow the Direction values. A
        // charge above kChargePleine reaches neither branch and shows no spark.
        static const Decalage pleine[4] = {{-2, -5}, {-4, 9}, {-7, -2}, {12, -2}};
        Decalage d = pleine[direction];
        if (direction == N && epee >= 4) d.dx = 2;
        etincelle(E8A, X + d.dx, Y + d.dy);
    }
}

// -------------------------------------------------------------- the spin

void Joueur::drawSpin(SDL_Surface* screen) {
    const LigneSpin* l = ligneSpin(direction, anim);
    if (!l || !jeu) return;
    const int force = 2 * getForce();
    const int sx = x - jeu->getPhg(0), sy = y - jeu->getPhg(1);
    // A negative poseColonne marks a frame without a spin pose or blade; its sparks are still
    // handled below.
    if (l->poseColonne >= 0) {
        const bool longue = grandeLame();
        auto lame = [&]() {
            if (longue)
                blitInside(imageEpee, SPIN_LONGUE_X + SPIN_LONGUE * l->lameColonne,
                           SPIN_LONGUE * l->lameLigne, SPIN_LONGUE, SPIN_LONGUE, screen,
                           sx + l->longueX, sy + l->longueY);
            else
                blitInside(imageEpee, SPIN_COURTE_X + SPIN_COURTE * l->lameColonne,
                           SPIN_COURTE * l->lameLigne, SPIN_COURTE, SPIN_COURTE, screen,
                           sx + l->courteX, sy + l->courteY);
        };
        // When the blade is behind the hero it is painted first so that the body covers it;
        // otherwise it goes on top.
        if (l->derriere) lame();
        corps(screen, POSE_SPIN_X + CELL_W * l->poseColonne, POSE_SPIN_Y + CELL_H * l->poseLigne,
              CELL_W, CELL_H, sx, sy);
        if (!l->derriere) lame();
    } else {
        // The last frames: the hero standing, on his first walking frame.
        const int a = anim;
        // anim is lent to drawImmoMarche and put back at once; without that the spin would lose
        // its place.
        anim = 0;
        drawImmoMarche(screen, sx, sy);
        anim = a;
    }
    // In a spin the sparks do the hitting, not the blade. Each one with a push direction tests a
    // box the size of its sprite at doubled force; those marked AUCUNE are only drawn.
    for (int i = 0; i < l->n; i++) {
        const EtincelleSpin& e = l->etincelles[i];
        const Boite b = spriteSpin(e.sprite);
        blitInside(imageSpin, b.x, b.y, b.w, b.h, screen, sx + e.dx, sy + e.dy);
        if (e.pousse != AUCUNE)
            jeu->testEpee(x + e.dx, y + e.dy, b.w, b.h, ARME_SPIN, force,
                          static_cast<Direction>(e.pousse));
    }
}
