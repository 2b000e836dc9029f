#include "Joueur.h"

#include "Bouclier.h"
#include "Jeu.h"
#include "Picture.h"
#include "ZoneRect.h"

#include <algorithm>

// The hero's poses other than the sword's: a rectangle of the hero sheet by
// facing and frame, and what he holds over or behind it.

namespace {

const int CELL_W = 16, CELL_H = 24;

enum Anim {
    IMMO = 0, MARCHE = 1, EPEE = 2, SPIN = 3, NAGE = 4, ARC = 5, GRAPPIN = 6, FEU = 8,
    GLACE = 9, LANTERNE = 10, MARTEAU = 11, BOIRE = 12, FLOTTE = 14, EFFORT = 15, SOULEVE = 16,
    PORTE = 17, PORTE_MARCHE = 18, TOUCHE = 19, LANCE = 20, POUSSE = 21, CHUTE = 22, MORT = 23
};

// A counter far out of its range is brought near enough that arithmetic on
// it cannot overflow; blitSheet then draws only what lies wholly inside the sheet.
int pres(int v) {
    return std::max(-1000, std::min(v, 1000));
}

struct Decalage {
    int dx, dy;
};

// The shield beside the stand and walk pose, by facing: target, size, source
// x, and how much it rises at each walking frame 0 to 8.
struct BouclierMarche {
    int dx, dy, w, h, sx;
    int leve[9];
};
const BouclierMarche BOUCLIER_MARCHE[4] = {
    {9, 9, 8, 10, 0, {0, 1, 2, 0, 0, 1, 0, 2, 0}},
    {0, 14, 8, 10, 8, {0, 0, 1, 3, 2, 0, 1, 3, 2}},
    {-3, 8, 4, 10, 16, {0, 1, 2, 1, 0, 1, 2, 1, 0}},
    {15, 8, 4, 10, 20, {0, 1, 2, 1, 0, 1, 2, 1, 0}},
};

// Where the push pose leans, by facing.
const Decalage POUSSE_VERS[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// The bow in the hero's hands, at b = 0 or 1: (x0 + kx b, y0 + ky b).
struct ArcTenu {
    int x0, kx, y0, ky;
};
const ArcTenu ARC_TENU[4] = {{-2, -3, 7, 3}, {10, -8, 10, 5}, {-1, -2, 11, -4}, {4, 8, 11, -4}};

// The grapple's launcher, by facing (none up).
struct Lanceur {
    int sx, sy, w, h, dx, dy;
};
const Lanceur LANCEUR[4] = {
    {0, 0, 0, 0, 0, 0}, {56, 74, 4, 8, 6, 17}, {56, 82, 8, 4, -7, 14}, {56, 86, 8, 4, 15, 14}};

// Where a rod or the hammer is held, by facing and frame 0 to 2.
const Decalage OUTIL[4][3] = {
    {{-2, -5}, {-2, -2}, {-2, 2}},
    {{10, -3}, {10, 10}, {9, 20}},
    {{0, -1}, {-8, 4}, {-10, 14}},
    {{8, -1}, {13, 4}, {12, 14}},
};
const int ROW_BAGUETTE = 32, ROW_MARTEAU = 74, DX_GLACE = 56, CELL_OUTIL = 14;

// The hammer strikes the 16 by 16 square in front of the hero, in world pixels.
const Decalage COUP_MARTEAU[4] = {{0, -8}, {0, 24}, {-16, 8}, {16, 8}};
const int ARME_MARTEAU = 8, FORCE_MARTEAU = 3;

// What the hero holds up, by the text of the find, from the game's objects
// sheet; dx from his left edge.
struct Trouvaille {
    int texte, sx, sy, w, h, dx;
};
const Trouvaille TROUVAILLES[] = {
    {1, 16, 75, 8, 10, 4},     {2, 9, 72, 6, 13, 11},     {3, 80, 0, 16, 16, 6},
    {33, 24, 69, 16, 16, 6},   {67, 48, 0, 16, 16, 6},    {68, 96, 0, 16, 16, 6},
    {69, 16, 0, 16, 16, 6},    {70, 32, 0, 16, 16, 6},    {71, 112, 17, 16, 16, 6},
    {72, 112, 0, 16, 16, 6},   {80, 112, 34, 16, 16, 6},  {81, 128, 0, 16, 16, 6},
    {82, 128, 17, 16, 16, 6},  {83, 128, 34, 16, 16, 6},  {84, 144, 0, 16, 16, 6},
    {85, 144, 17, 16, 16, 6},  {86, 0, 69, 8, 16, 10},    {97, 166, 26, 26, 25, -5},
    {98, 176, 0, 16, 16, 6},   {102, 192, 0, 16, 16, 6},  {109, 40, 69, 16, 16, 6},
    {110, 56, 69, 16, 16, 6},  {111, 72, 69, 16, 16, 6},  {130, 144, 34, 16, 16, 6},
    {168, 136, 72, 6, 13, 11}, {171, 208, 0, 16, 16, 6},  {174, 164, 52, 16, 16, 6},
};
// The finds held up in one hand (the others in both).
const int UNE_MAIN[] = {1, 97, 104};
// The pendant's row is its cave's: zones 24, 25 and 26 only.
const int TROUVE_MEDAILLON = 102, ZONE_MEDAILLON = 24, PAS_MEDAILLON = 17;

} // namespace

void Joueur::corps(SDL_Surface* screen, int srcX, int srcY, int w, int h, int xe, int ye) {
    blitSheet(image, srcX, srcY, w, h, screen, xe, ye);
}

void Joueur::drawBouclier(SDL_Surface* screen, int srcX, int xe, int ye, int w, int he,
                          Direction cote) {
    if (bouclier > 0 && objBouclier)
        objBouclier->draw(screen, srcX, 0, new ZoneRect(xe, ye, w, he), cote);
}

void Joueur::ecran(int& sx, int& sy) const {
    sx = x - (jeu ? jeu->getPhg(0) : 0);
    sy = y - (jeu ? jeu->getPhg(1) : 0);
}

// Each pose is tested on the type as the one before may have left it.
void Joueur::drawPose(SDL_Surface* screen) {
    if (typeAnim == POUSSE) drawPousse(screen);
    if (typeAnim == IMMO || typeAnim == MARCHE) {
        if (charge != 0 && !lapin)
            drawCharge(screen);
        else if (trouve != 0 && porte == 0 && !lapin)
            drawTrouve(screen);
        else
            drawImmoMarche(screen);
    }
    if (typeAnim == CHUTE) drawChute(screen);
    if (typeAnim == EPEE) drawEpee(screen);
    if (typeAnim == SPIN) drawSpin(screen);
    switch (typeAnim) {
    case ARC:
        drawArc(screen);
        break;
    case GRAPPIN:
    case LANTERNE:
        drawGrappin(screen);
        break;
    case FEU:
    case GLACE:
    case MARTEAU:
        drawBaguette(screen);
        break;
    case NAGE:
    case FLOTTE:
        drawFlotte(screen);
        break;
    case EFFORT:
    case SOULEVE:
    case PORTE:
    case PORTE_MARCHE:
    case LANCE:
        drawSouleve(screen);
        break;
    case BOIRE:
        drawBoire(screen);
        break;
    case TOUCHE:
        drawTouche(screen);
        break;
    case MORT:
        // Drowned or fallen, he is not seen.
        if (!jeu || !jeu->getMonde() ||
            (!jeu->isWater(x, y + 8, 16, 16) && !jeu->isVide(x, y + 8, 16, 16)))
            drawMort(screen);
        break;
    default: // a drowning hero is his splash
        break;
    }
}

void Joueur::drawImmoMarche(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    int f = (pres(anim) + 1) / 2;
    const int d = direction;
    if (lapin) {
        if (f > 0) f = ((f - 1) / 2) % 2 + 1; // a two-frame hop
        corps(screen, 352 + CELL_W * d, 120 + CELL_H * f, CELL_W, CELL_H, sx, sy);
        return;
    }
    const BouclierMarche& b = BOUCLIER_MARCHE[d & 3];
    const int leve = f >= 0 && f < 9 ? b.leve[f] : 0;
    // Behind him but facing down, where it covers him.
    if (direction != S) drawBouclier(screen, b.sx, sx + b.dx, sy + b.dy - leve, b.w, b.h, direction);
    corps(screen, CELL_W * d, CELL_H * f, CELL_W, CELL_H, sx, sy);
    if (direction == S) drawBouclier(screen, b.sx, sx + b.dx, sy + b.dy - leve, b.w, b.h, direction);
}

void Joueur::drawTrouve(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    const bool une = std::find(std::begin(UNE_MAIN), std::end(UNE_MAIN), trouve) != std::end(UNE_MAIN);
    corps(screen, 256, une ? 24 : 48, CELL_W, CELL_H, sx, sy);
    if (!une) drawBouclier(screen, 16, sx, sy + 12, 4, 10, W);
    for (const Trouvaille& t : TROUVAILLES) {
        if (t.texte != trouve) continue;
        int ty = t.sy;
        if (trouve == TROUVE_MEDAILLON) {
            const int rang = (jeu ? jeu->getZone() : 0) - ZONE_MEDAILLON;
            if (rang < 0 || rang >= NB_MEDAILLONS) return;
            ty = PAS_MEDAILLON * rang;
        }
        blitSheet(jeu ? jeu->getImageObjets() : nullptr, t.sx, ty, t.w, t.h, screen, sx + t.dx,
                  sy - t.h + 2);
        return;
    }
}

void Joueur::drawPousse(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    const Decalage& v = POUSSE_VERS[direction & 3];
    corps(screen, 352 + CELL_W * direction, CELL_H * (pres(anim) / 3), CELL_W, CELL_H, sx + v.dx, sy + v.dy);
}

void Joueur::drawChute(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    corps(screen, 216 + 22 * (pres(anim) / 3), 194, 22, 22, sx - 3, sy + 5);
}

void Joueur::drawTouche(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    corps(screen, 64 + CELL_W * direction, 192, CELL_W, CELL_H, sx, sy);
}

void Joueur::drawMort(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    corps(screen, 192, 200, 24, 16, sx - 4, sy + 8);
}

// Swimming frames run 120, 144, 168, 144; treading water 72 and 96. The side
// views are 24 pixels wide.
void Joueur::drawFlotte(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    int ligne = 72 + CELL_H * (pres(anim) / 3);
    if (typeAnim == NAGE) ligne += 48;
    if (ligne == 192) ligne = 144;
    const int colonne = 192 + CELL_W * direction;
    if (direction == W)
        corps(screen, colonne, ligne, 24, CELL_H, sx - 1, sy);
    else if (direction == E)
        corps(screen, 248, ligne, 24, CELL_H, sx - 7, sy);
    else
        corps(screen, colonne, ligne, CELL_W, CELL_H, sx, sy);
}

void Joueur::drawSouleve(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    const int f = pres(anim) / 3;
    const int g = typeAnim == PORTE_MARCHE ? (f + 1) % 4 : f;
    int ligne = CELL_H * g;
    if (typeAnim == EFFORT && g == 2) ligne = 0;
    if (typeAnim == PORTE) ligne = 48;
    if (typeAnim == PORTE_MARCHE) ligne += 48;
    if (typeAnim == LANCE) ligne = 144;
    const bool cote = direction == W || direction == E;
    const int sens = direction == W ? -1 : direction == E ? 1 : 0;
    const int pas = typeAnim == PORTE_MARCHE && g == 2 ? sens : 0;
    if (direction == W)
        corps(screen, 272 + CELL_W * direction, ligne, 24, CELL_H, sx + pas, sy);
    else if (direction == E)
        corps(screen, 328, ligne, 24, CELL_H, sx - 8 + pas, sy);
    else
        corps(screen, 272 + CELL_W * direction, ligne, CELL_W, CELL_H, sx, sy);
    if (porte <= 0) return;
    int oy = sy - 8;
    if (cote)
        oy += g == 2 ? 2 : g % 2 != 0 ? 1 : 0;
    else if (g % 2 != 0)
        oy += 1;
    blitSheet(imageObjets, 112, 16 * (pres(porte) - 1), 16, 16, screen, sx + 2 * sens, oy);
}

void Joueur::drawBoire(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    corps(screen, 256, 0, CELL_W, CELL_H, sx, sy);
    const int p = pres(anim) / 3;
    const int c = hasBouteille(objetCourant - 9);
    const int yb = sy + (p == 0 ? 13 : 12);
    if (p == 2 || c == 1)
        blitSheet(imageObjets, 96, 0, 8, 7, screen, sx + 4, yb);
    else
        blitSheet(imageObjets, 96 + 8 * p, 8 * (pres(c) - 1), 8, 7, screen, sx + 4, yb);
}

void Joueur::drawArc(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    const int g = (pres(anim) + 1) / 2, b = (g + 1) / 2;
    const int d = direction;
    const ArcTenu& a = ARC_TENU[d & 3];
    const int ax = sx + a.x0 + a.kx * b, ay = sy + a.y0 + a.ky * b;
    if (direction == N) blitSheet(imageObjets, CELL_W * d, 16 * b, 16, 16, screen, ax, ay);
    corps(screen, 128 + CELL_W * d, 120 + CELL_H * g, CELL_W, CELL_H, sx, sy);
    if (direction != N) blitSheet(imageObjets, CELL_W * d, 16 * b, 16, 16, screen, ax, ay);
}

void Joueur::drawGrappin(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    corps(screen, 128 + CELL_W * direction, 192, CELL_W, CELL_H, sx, sy);
    if (direction == N) drawBouclier(screen, 20, sx + 16, sy + 9, 4, 10, E);
    if (direction == S) drawBouclier(screen, 16, sx - 4, sy + 10, 4, 10, W);
    if (typeAnim != GRAPPIN || direction == N) return;
    const Lanceur& l = LANCEUR[direction & 3];
    blitSheet(imageObjets, l.sx, l.sy, l.w, l.h, screen, sx + l.dx, sy + l.dy);
}

void Joueur::drawBaguette(SDL_Surface* screen) {
    int sx, sy;
    ecran(sx, sy);
    const int g = (pres(anim) + 1) / 2;
    const int d = direction;
    corps(screen, 192 + CELL_W * d, CELL_H * g, CELL_W, CELL_H, sx, sy);
    if (direction == N) drawBouclier(screen, 20, sx + 15, sy + 9, 4, 10, E);
    if (direction == S) drawBouclier(screen, 16, sx - 4, sy + 10, 4, 10, W);
    int ox = CELL_OUTIL * d, oy = ROW_BAGUETTE + CELL_OUTIL * g;
    if (typeAnim == GLACE) ox += DX_GLACE;
    if (typeAnim == MARTEAU) oy = ROW_MARTEAU + CELL_OUTIL * g;
    if (g >= 0 && g <= 2)
        blitSheet(imageObjets, ox, oy, CELL_OUTIL, CELL_OUTIL, screen, sx + OUTIL[d & 3][g].dx,
                  sy + OUTIL[d & 3][g].dy);
    // The blow strikes in every drawn frame of its last step.
    if (g == 2 && typeAnim == MARTEAU && jeu)
        jeu->testEpee(x + COUP_MARTEAU[d & 3].dx, y + COUP_MARTEAU[d & 3].dy, 16, 16,
                      ARME_MARTEAU, FORCE_MARTEAU, direction);
}
