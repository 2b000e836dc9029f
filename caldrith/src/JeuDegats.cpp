/*
 * Settles what a blow does. testEpee() walks a weapon's box pixel by pixel, hands each one to the
 * tests for plants, torches, walls, pegs, shots and curtains that suit the weapon, then to
 * tueEnnemi(), and stops at the first reported hit. The tile tests read the ground under the pixel
 * and rewrite it through monde, so a changed tile no longer matches for the next pixel.
 * testDegat() handles blows on the hero: it compares whole boxes, lowers his life, then throws him
 * back, moves him elsewhere or transforms him, depending on the kind.
 */
#include "Jeu.h"

#include "Ennemi.h"
#include "Joueur.h"
#include "JoueurTables.h"
#include "Monde.h"
#include "Random.h"
#include "ZoneRect.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// The hammer, 8, is not among the cutting kinds, so it leaves a bush standing.
const int ARMES_COUPENT[] = {0, 1, 4, 5, 7};
const int ARME_EPEE = 0, ARME_SPIN = 1, ARME_FEU = 4, ARME_GLACE = 5, ARME_BOMBE = 7,
          ARME_MARTEAU = 8;

// A bush or grass that weapons cut: the tile left, the leaves and the drop's weight.
struct Plante {
    int sol, coupe, feuilles, poids;
};
const Plante PLANTES[] = {{26, 29, 9, 1}, {385, 386, 10, 2}, {48, 49, 11, 3}};

// The drop of a cut plant, by r (integer of random x 15 x weight).
enum { DROP_RUBIS = 1, DROP_COEUR = 2, DROP_FLECHES = 3, DROP_BOMBES = 4, DROP_MAGIE = 5 };
const int OBJET_RUBIS = 1, OBJET_COEUR = 4, OBJET_FLECHES = 5, OBJET_BOMBES = 6, OBJET_MAGIE = 7;
const int ITEM_ARC = 0, ITEM_BOMBES = 2, ITEM_LANTERNE = 5;

const int TORCHE_ALLUMEE = 1181, TORCHE_ETEINTE = 1455;
const int EAUX_GELENT[] = {463,  466,  28,   1305, 1306, 1307, 1308, 1309,
                           1310, 1311, 1312, 1313, 1314, 1315, 1316, 1317};
const int GLACE = 27, MUR_GLACE = 13, MUR_QUART = 2;
// Water too near the room's edges does not freeze: with the left edge at 0, x must be at least 32.
const int MARGE_GEL_HG = 31, MARGE_GEL_BD = 20;
// Water edges that freeze, the ice they become and their solid quarter (0 left, 1 right).
struct Bord {
    int sol, glace, quart;
};
const Bord BORDS_GELENT[] = {{540, 980, 0}, {543, 981, 1}};
const int PIQUETS[] = {393, 126, 1761, 987};
const int RIDEAU = 2276;

bool dans(int v, const int* t, size_t n) {
    return std::find(t, t + n, v) != t + n;
}

} // namespace

bool Jeu::testEpee(int x, int y, int w, int h, int kind, int force, Direction d) {
    if (!monde) return false;
    // Columns go from left to right, each from top to bottom, so with several targets in the box
    // the leftmost pixel that reports a hit settles the blow alone.
    for (int i = x; i < x + w; i++)
        for (int j = y; j < y + h; j++) {
            if (i < 0 || j < 0) continue;
            if (coupeBuisson(i, j, kind)) return true;
            bool touche = false;
            if (kind == ARME_MARTEAU) touche = applatitBloc(i, j);
            if (kind == ARME_FEU) touche = allumeTorche(i, j);
            if (kind == ARME_GLACE) touche = etteintTorche(i, j);
            if (kind == ARME_BOMBE) touche = exploseMur(i, j) != 0;
            // The shot is tried first: a pixel that turns one back does not also cut a curtain.
            if (kind == ARME_EPEE || kind == ARME_SPIN)
                touche = renvoieProj(i, j, d) || coupeRideau(i, j);
            if (touche) return true;
            if (tueEnnemi(i, j, kind, force, d)) return true;
        }
    return false;
}

bool Jeu::coupeBuisson(int x, int y, int kind) {
    if (!dans(kind, ARMES_COUPENT, std::size(ARMES_COUPENT))) return false;
    const int sol = monde->motifValue(x, y);
    const Plante* p = nullptr;
    for (const Plante& q : PLANTES)
        if (q.sol == sol) p = &q;
    if (!p) return false;
    // Snaps to the cell's corner, 37 giving 32. This needs coordinates of 0 or more, which
    // testEpee() ensures.
    const int cx = x - x % 16, cy = y - y % 16;
    monde->setValeur(cx, cy, p->coupe, -1, 0, 0);
    ajouteProjectile(p->feuilles, N, cx - 5, cy - 13, 0);
    // A greater weight makes drops rarer: weight 1 draws from 0 to 14, weight 3 from 0 to 44, and
    // only 1 to 5 name a drop. When the hero is full or lacks the matching item, the draw gives
    // nothing and is not repeated.
    const int r = randomScaled(15 * p->poids);
    int objet = 0;
    if (r == DROP_RUBIS && joueur->getRubis() < joueur->getRubisMax()) objet = OBJET_RUBIS;
    if (r == DROP_COEUR && joueur->getVie() < joueur->getVieMax()) objet = OBJET_COEUR;
    if (r == DROP_FLECHES && joueur->hasObjet(ITEM_ARC) &&
        joueur->getFleche() < joueur->getFlecheMax())
        objet = OBJET_FLECHES;
    if (r == DROP_BOMBES && joueur->hasObjet(ITEM_BOMBES) &&
        joueur->getBombe() < joueur->getBombeMax())
        objet = OBJET_BOMBES;
    if (r == DROP_MAGIE && joueur->hasObjet(ITEM_LANTERNE) &&
        joueur->getMagie() < joueur->getMagieMax())
        objet = OBJET_MAGIE;
    if (objet) ajouteObjet(objet, cx, cy, 0, 0);
    return true;
}

bool Jeu::allumeTorche(int x, int y) {
    if (monde->motifValue(x, y) != TORCHE_ETEINTE) return false;
    monde->setValeur(x, y, TORCHE_ALLUMEE, 1);
    testAnim();
    return true;
}

// Only putting out a torch returns true. Freezing returns false, so testEpee() goes on, and one
// blow can freeze several cells and still reach an enemy.
bool Jeu::etteintTorche(int x, int y) {
    const int sol = monde->motifValue(x, y);
    if (sol == TORCHE_ALLUMEE) {
        monde->setValeur(x, y, TORCHE_ETEINTE, 1);
        testAnim();
        return true;
    }
    if (dans(sol, EAUX_GELENT, std::size(EAUX_GELENT)) &&
        x > monde->regionValue(0) + MARGE_GEL_HG && y > monde->regionValue(1) + MARGE_GEL_HG &&
        x < monde->regionValue(2) - MARGE_GEL_BD && y < monde->regionValue(3) - MARGE_GEL_BD) {
        monde->setValeur(x, y, GLACE, -1, MUR_GLACE, 0);
        return false;
    }
    for (const Bord& b : BORDS_GELENT) {
        if (sol != b.sol) continue;
        monde->setValeur(x, y, b.glace, -1, MUR_GLACE, 0);
        // Walls are addressed by half cells of 8 pixels: x = 37 is in cell 2, whose left half is
        // column 4 and right half column 5.
        monde->setMurs(2 * (x / 16) + b.quart, 2 * (y / 16), MUR_QUART);
    }
    return false;
}

// The pegs, and the stones of the hammer's staircase.
bool Jeu::applatitBloc(int x, int y) {
    if (marchesAuMarteau(x, y)) return true;
    const int sol = monde->motifValue(x, y);
    if (!dans(sol, PIQUETS, std::size(PIQUETS))) return false;
    // A flattened peg is the tile after the raised one, 393 becoming 394. No such result is itself
    // in PIQUETS, so the next pixels leave it alone.
    monde->setValeur(x, y, sol + 1, -1, 0, 0);
    return true;
}

// A curtain is two cells wide; its passage is anchored on the row above
// its left half.
bool Jeu::coupeRideau(int x, int y) {
    if (monde->motifValue(x, y) != RIDEAU) return false;
    int i = x / 16;
    // A hit on the right half steps back a column: at x = 37, column 2, a curtain also found at x
    // = 21 makes the anchor column 1.
    if (monde->motifValue(x - 16, y) == RIDEAU) i--;
    monde->passage(i, y / 16 - 1, 0);
    return true;
}

// ------------------------------------------------------- against the hero

namespace {

const int SON_TOUCHE = 33, SON_RENVOI = 5;
const int DEGAT_FEU = 4, DEGAT_EXPLOSION = 7, DEGAT_LAPIN = 13, DEGAT_RENVOI = 14,
          DEGAT_MOITIE = 15;
const int PAS_RECUL = 8;

} // namespace

bool Jeu::testDegat(int x, int y, int w, int h, int kind, int force, Direction d) {
    if (!monde || joueur->getInvincible() > 0 || joueur->getVie() <= 0) return false;
    // Runs before the overlap test, so fire lights torches in its box even when it misses the
    // hero.
    if (kind == DEGAT_FEU)
        for (int i = std::max(x, 0); i < x + w; i++)
            for (int j = std::max(y, 0); j < y + h; j++)
                allumeTorche(i, j);
    const SDL_Rect* b = joueur->getZoneBase()->getZone();
    const int type = joueur->getTypeAnim();
    const int bh = b->h - ((type == ANIM_NAGE || type == ANIM_FLOTTE) ? 4 : 0);
    const int bx = joueur->getX() + b->x, by = joueur->getY() + b->y;
    if (!(x < bx + b->w && bx < x + w && y < by + bh && by < y + h)) return false;
    const bool doux = kind == DEGAT_LAPIN || kind == DEGAT_RENVOI;
    if (!doux) son(SON_TOUCHE);
    const int defense = joueur->getDefense();
    // Integer division: force 4 costs 8 life without defence, 1 with defence 3 and 0 with defence
    // 5. The floor below raises that 0 to 1, except for the two soft kinds.
    int degats = defense != 0 ? force / defense : force * 2;
    // Half the life left, rounded up, whatever the defence: 7 loses 4, and 1 loses 1.
    if (kind == DEGAT_MOITIE) degats = (joueur->getVie() + 1) / 2;
    if (!doux) degats = std::max(degats, 1);
    joueur->setVie(joueur->getVie() - degats);
    if (kind == DEGAT_RENVOI) {
        son(SON_RENVOI);
        monde->transitFull(zone, joueur->getXDep(), joueur->getYDep());
        return true;
    }
    joueur->setTypeAnim(ANIM_TOUCHE);
    if (kind == DEGAT_LAPIN) {
        joueur->setLapin();
        testFin();
        return true;
    }
    if (kind == DEGAT_EXPLOSION) {
        // Compares the blast's centre with the middle of the hero's 16 x 16 box, at 8, 16 from his
        // position. A blast 10 pixels to his right and 4 below gives W, away from it; equal
        // distances count as vertical.
        const int dx = (x + w / 2 - 8) - joueur->getX(), dy = (y + h / 2 - 16) - joueur->getY();
        if (std::abs(dx) > std::abs(dy))
            d = dx > 0 ? W : E;
        else
            d = dy > 0 ? N : S;
    }
    // Thrown the way of the blow, facing where it came from.
    static const struct {
        Direction face;
        int dx, dy;
    } recul[4] = {{S, 0, -2}, {N, 0, 2}, {E, -2, 0}, {W, 2, 0}};
    joueur->setDirection(recul[d].face);
    for (int i = 0; i < PAS_RECUL; i++) {
        if (recul[d].dx) joueur->moveX(recul[d].dx, 2);
        if (recul[d].dy) joueur->moveY(recul[d].dy, 2);
    }
    // Must follow the throw, which may have put him on water, a hole or an exit.
    testFin();
    return true;
}

// ------------------------------------------------------------- queries

int Jeu::nbEnnemis() {
    const int g = monde->regionValue(0), t = monde->regionValue(1);
    const int r = monde->regionValue(2), b = monde->regionValue(3);
    int n = 0;
    for (Ennemi* e = static_cast<Ennemi*>(ennemis->getSuivant()); e;
         e = static_cast<Ennemi*>(e->getSuivant()))
        if (e->getVie() > 0 && g < e->getX() && e->getX() < r && t < e->getY() && e->getY() < b)
            n++;
    return n;
}

// Dead enemies and the one numbered listId are passed over, so an enemy's own id tests a place
// against the others. Boxes that merely touch do not overlap.
bool Jeu::isEnnemi(int x, int y, int w, int h, int listId) {
    for (Ennemi* e = static_cast<Ennemi*>(ennemis->getSuivant()); e;
         e = static_cast<Ennemi*>(e->getSuivant())) {
        if (e->getVie() <= 0 || e->getListId() == listId) continue;
        const SDL_Rect* z = e->getZoneBase()->getZone();
        const int ex = e->getX() + z->x, ey = e->getY() + z->y;
        if (x < ex + z->w && ex < x + w && y < ey + z->h && ey < y + h) return true;
    }
    return false;
}
