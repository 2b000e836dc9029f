/*
 * Paints the sword's three moves, the stroke, the held charge and the spin, and strikes with them
 * as it paints: the hit tests run from the drawing methods, so a frame drawn twice is tested
 * twice. Pictures are placed on the screen, the hero's place less the scroll from getPhg, while
 * hit boxes stay in world pixels. The facing picks the column and anim the row in the sheets, and
 * grandeLame picks the blade's size throughout.
 */
#include "Joueur.h"

#include "Bouclier.h"
#include "Jeu.h"
#include "JoueurTables.h"
#include "Picture.h"
#include "ZoneRect.h"

namespace {

const int CELL_W = 16, CELL_H = 24;
const int POSE_EPEE_X = 64, POSE_CHARGE_X = 128;
const int CELL_COURTE = 14, CELL_LONGUE = 20;
// The charge's row in the sword sheet, counted in blade cells: it starts at y 70 for the short
// blade and y 100 for the long one.
const int LIGNE_CHARGE = 5;
const int LARGEUR_BOUCLIER = 4, HAUTEUR_BOUCLIER = 10;
const int SOURCE_BOUCLIER_HAUT = 20, SOURCE_BOUCLIER_BAS = 16;
const int ARME_EPEE = 0, ARME_SPIN = 1;

// The sparks of the charge in the spin sheet, and the full charge's flash.
const Boite ETINCELLE7 = {18, 14, 7, 7}, ETINCELLE5 = {5, 16, 5, 5}, ECLAT = {0, 8, 8, 8};

} // namespace

// Picture and hit box both ask this, so the blade that is seen is the one that strikes.
bool Joueur::grandeLame() const {
    return epee > kEpeeCourteMax;
}

void Joueur::corps(SDL_Surface* screen, int srcX, int srcY, int dx, int dy) {
    blitInside(image, srcX, srcY, CELL_W, CELL_H, screen, dx, dy);
}

// The shield beside the stroke and the charge: facing up it is seen as from
// the right, facing down as from the left.
void Joueur::bouclierA(SDL_Surface* screen, int srcX, int bx, int by, int bw, int bh, Direction d) {
    if (bouclier <= 0 || !objBouclier) return;
    objBouclier->draw(screen, srcX, 0, new ZoneRect(bx, by, bw, bh), d == N ? E : W);
}

// ------------------------------------------------------------ the stroke

void Joueur::drawEpee(SDL_Surface* screen) {
    const LigneEpee* l = ligneEpee(direction, anim);
    if (!l || !jeu) return;
    const int sx = x - jeu->getPhg(0), sy = y - jeu->getPhg(1);
    // The stroke shifts body, shield and blade together; collisionEpee measures its boxes from the
    // unshifted x.
    const int hx = sx + decalageEpee(direction, anim);
    corps(screen, POSE_EPEE_X + CELL_W * direction, CELL_H * anim, hx, sy);
    if (direction == N) {
        // The shield's drop below the hero's top, by stroke frame: it rises from 12 to 8, then
        // sinks back to 10.
        static const int haut[kFramesEpee] = {12, 10, 8, 9, 10};
        bouclierA(screen, SOURCE_BOUCLIER_HAUT, hx + 16, sy + haut[anim], LARGEUR_BOUCLIER,
                  HAUTEUR_BOUCLIER, N);
    } else if (direction == S) {
        if (anim == 0)
            bouclierA(screen, SOURCE_BOUCLIER_BAS, hx - 3, sy + 4, LARGEUR_BOUCLIER,
                      HAUTEUR_BOUCLIER, S);
        else if (anim == 1)
            bouclierA(screen, SOURCE_BOUCLIER_BAS, hx - 3, sy + 7, LARGEUR_BOUCLIER,
                      HAUTEUR_BOUCLIER, S);
        else
            bouclierA(screen, SOURCE_BOUCLIER_BAS, hx - 4, sy + 9, LARGEUR_BOUCLIER,
                      HAUTEUR_BOUCLIER, S);
    }
    const bool longue = grandeLame();
    // Blade cells are square: facing 2 at frame 3 reads the short blade from (28, 42) and the long
    // one from (40, 60).
    const int s = longue ? CELL_LONGUE : CELL_COURTE;
    const Decalage& lame = longue ? l->lameLongue : l->lameCourte;
    blitInside(imageEpee, s * direction, s * anim, s, s, screen, hx + lame.dx, sy + lame.dy);
    collisionEpee();
}

bool Joueur::collisionEpee() {
    const LigneEpee* l = ligneEpee(direction, anim);
    if (!l || !jeu) return false;
    const Boite& b = grandeLame() ? l->boiteLongue : l->boiteCourte;
    return jeu->testEpee(x + b.x, y + b.y, b.w, b.h, ARME_EPEE, epee, direction);
}

// ------------------------------------------------------------ the charge

void Joueur::drawCharge(SDL_Surface* screen) {
    if (!jeu) return;
    const int sx = x - jeu->getPhg(0), sy = y - jeu->getPhg(1);
    // Past frame 0 the shield, the blade and its hit box all sit one pixel lower.
    const int bas = anim != 0 ? 1 : 0;
    corps(screen, POSE_CHARGE_X + CELL_W * direction, CELL_H * ((anim + 1) / 2), sx, sy);
    if (direction == N)
        bouclierA(screen, SOURCE_BOUCLIER_HAUT, sx + 15, sy + 9 + bas, LARGEUR_BOUCLIER,
                  HAUTEUR_BOUCLIER, N);
    if (direction == S)
        bouclierA(screen, SOURCE_BOUCLIER_BAS, sx - 3, sy + 10 + bas, LARGEUR_BOUCLIER,
                  HAUTEUR_BOUCLIER, S);

    const bool longue = grandeLame();
    const int s = longue ? CELL_LONGUE : CELL_COURTE;
    const Boite p = pieceCharge(direction, longue);
    const int X = sx + p.x, Y = sy + p.y + bas;
    blitInside(imageEpee, s * direction, LIGNE_CHARGE * s, p.w, p.h, screen, X, Y);
    // Whatever the held blade touches ends the charge.
    if (jeu->testEpee(x + p.x, y + p.y + bas, p.w, p.h, ARME_EPEE, epee, direction)) dechargeSpin();

    // Read after the hit test, so a charge just lost already draws its sparks at 0.
    const int c = charge;
    auto etincelle = [this, screen](const Boite& b, int ex, int ey) {
        blitInside(imageSpin, b.x, b.y, b.w, b.h, screen, ex, ey);
    };
    // t and q carry the sparks along while pp and r make them tremble in a cycle of three. Facing
    // up at c = 7, pp is 0, q 3, t 2 and r 1: the large spark lands at (X - 4, Y + 2) and the
    // small one at (X - 4, Y + 6).
    if (c < kChargePleine) {
        // Two sparks run along the blade towards its tip as the charge grows.
        const int pp = (c + 2) % 3, q = c / 2, t = c / 3, r = c % 3;
        // The small spark trails the large one, showing two pixels behind it: 4 + 5 is two more
        // than 7, and -2 starts two before 0.
        static const int secondes[4][2] = {{0, 4}, {0, -2}, {4, 0}, {-2, 0}};
        int X1 = X, Y1 = Y, X2, Y2;
        switch (direction) {
        case N:
            X1 = X + t + pp - 6, Y1 = Y + 5 - q, X2 = X1 + 1 - r, Y2 = Y1;
            break;
        case S:
            X1 = X + 2 - t - pp, Y1 = Y + q, X2 = X1 + r - 1, Y2 = Y1;
            break;
        case W:
            X1 = X + 5 - q, Y1 = Y + pp - 2, X2 = X1, Y2 = Y1 + r - 1;
            break;
        case E:
        default:
            X1 = X + q, Y1 = Y + pp - 2, X2 = X1, Y2 = Y1 + r - 1;
            break;
        }
        X2 += secondes[direction][0];
        Y2 += secondes[direction][1];
        etincelle(ETINCELLE7, X1, Y1);
        etincelle(ETINCELLE5, X2, Y2);
    } else if (c == kChargePleine) {
        // The flash needs the exact full count; above it the blade is drawn bare.
        static const Decalage pleine[4] = {{-2, -5}, {-4, 9}, {-7, -2}, {12, -2}};
        Decalage d = pleine[direction];
        if (direction == N && longue) d.dx = 2;
        etincelle(ECLAT, X + d.dx, Y + d.dy);
    }
}

// -------------------------------------------------------------- the spin

void Joueur::drawSpin(SDL_Surface* screen) {
    if (!jeu || anim < 0 || anim >= kFramesSpin) return;
    const int sx = x - jeu->getPhg(0), sy = y - jeu->getPhg(1);
    const LameSpin l = lameSpin(direction, anim, grandeLame());
    if (l.visible) {
        auto lame = [&]() {
            blitInside(imageEpee, l.lameX, l.lameY, l.lameW, l.lameW, screen, sx + l.dx, sy + l.dy);
        };
        // Painted before the body, the blade is covered by it; painted after, it lies on top.
        if (l.derriere) lame();
        corps(screen, l.poseX, l.poseY, sx, sy);
        if (!l.derriere) lame();
    } else {
        // The last frames: the hero standing.
        const int a = anim;
        // drawImmoMarche takes its row from anim, so frame 0 is lent to it for the standing pose.
        // The real frame must be back before piecesSpin reads it.
        anim = 0;
        drawImmoMarche(screen);
        anim = a;
    }
    PieceSpin pieces[kMaxPiecesSpin];
    const int n = piecesSpin(direction, anim, pieces);
    for (int i = 0; i < n; i++) {
        const PieceSpin& p = pieces[i];
        blitInside(imageSpin, p.source.x, p.source.y, p.source.w, p.source.h, screen, sx + p.dx,
                   sy + p.dy);
        // Each piece strikes over its own drawn size, with twice the sword's level (level 2 gives
        // 4), and passes its own direction instead of the hero's facing.
        jeu->testEpee(x + p.dx, y + p.dy, p.source.w, p.source.h, ARME_SPIN, 2 * epee, p.pousse);
    }
}
