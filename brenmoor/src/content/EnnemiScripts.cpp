// brenmoor's per-kind parts of the enemy step: frames, extra blits, the step
// actions, the life rules and the bosses' scripts.
#include "Ennemi.h"

#include "Audio.h"
#include "EnnemiKinds.h"
#include "EnnemiKit.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"

namespace {

// Kind 75's swing: picture and first attack box per facing and swing frame.
struct Coup75 {
    int sx, sy0, sw, sh, dx, dy; // picture at (sx, sy0 * ((frame - 2) / 2))
    Boite boites[6];
    // How many of the six boxes are filled. epee75() must stop there, as the rest of the array is
    // zero.
    int n;
};
// Indexed by face(direction), so the rows must keep the order of the Direction values. By their
// offsets they reach up, down, left and right.
const Coup75 COUPS_75[4] = {
    {113, 44, 40, 44, -14, -20,
     {{15, 7, 26, 13}, {5, -13, 16, 4}, {3, -20, 7, 2}, {-15, -6, 2, 10}, {-14, 3, 0, 15}}, 5},
    {76, 43, 37, 43, -6, 0,
     {{-6, 15, 5, 23}, {-3, 20, 10, 35}, {3, 22, 13, 37}, {12, 25, 16, 43}, {16, 18, 26, 33},
      {18, 16, 31, 28}},
     6},
    {153, 36, 39, 36, -18, -1,
     {{-1, -1, 5, 12}, {-11, 1, 5, 13}, {-19, 12, 1, 18}, {-11, 16, 2, 29}, {-3, 21, 10, 34}}, 5},
    {192, 36, 39, 36, -1, -1,
     {{14, -1, 19, 12}, {14, 1, 29, 13}, {18, 12, 37, 18}, {16, 16, 29, 29}, {8, 21, 21, 34}}, 5},
};

// Kinds 60's boxes by facing: first attack box, then the second (also the vulnerable box).
const Boite BOITES_60[4][2] = {{{0, 11, 36, 28}, {9, 39, 32, 24}},
                               {{0, 0, 50, 36}, {9, 36, 32, 26}},
                               {{4, 0, 26, 30}, {6, 30, 39, 32}},
                               {{20, 0, 26, 30}, {5, 30, 39, 32}}};

// Kind 67's burst by frame: height, then the move of y.
struct Jet67 {
    int frame, h, dy;
};
// From the second row on, dy is the opposite of the change in height, so the foot stays put while
// the top moves: from frame 21 to 22 the height goes from 22 to 47, which is 25 more, and y moves
// by -25.
const Jet67 JETS_67[] = {{20, 8, -7}, {21, 22, -14}, {22, 47, -25}, {23, 22, 25}, {24, 8, 14}};

// The arms' strike steps (kind 68; kind 69 mirrors it): width, height, attack
// box y and h (-1 keeps them), and kind 69's move of x.
struct Coup68 {
    int w, h, ay, ah, dx69;
};
// In each row dx69 offsets the change of width, so kind 69 keeps its right edge: going from 27 to
// 80 wide moves x by -53. The four moves add up to 0, which brings x back after a full strike.
const Coup68 COUPS_68[4] = {
    {41, -1, -1, -1, -15}, {27, -1, -1, -1, 14}, {80, 63, 20, 63, -53}, {26, 40, 0, 30, 54}};
// Picture x by special2, read after the step has advanced it. Row 0 of COUPS_68 sets width 41 and
// moves special2 to 1, so that width goes with source 26.
const int SOURCES_68[4] = {0, 26, 67, 95};

// Any direction outside N to E becomes S, which keeps the index inside the four-row tables.
int face(Direction d) {
    return d >= N && d <= E ? d : S;
}

} // namespace

// Counts along the chain from this enemy: 0 is itself, and running off the end gives null. The
// boss scripts find their companions by this distance, so the order in which those enemies are
// chained matters.
Ennemi* Ennemi::nieme(int n) {
    Ennemi* e = this;
    for (int i = 0; i < n && e; i++)
        e = e->getSuivant();
    return e;
}

// Boxes are relative to the enemy, so (0, 0, w, h) is its whole body and x or y may be negative. A
// negative size becomes 0, since in an unsigned field -1 would turn into 65535. A null box is
// ignored, which lets callers pass a chain link that may not exist.
void Ennemi::cadre(ZoneRect* z, int zx, int zy, int zw, int zh) {
    if (!z) return;
    SDL_Rect* r = z->getZone();
    r->x = static_cast<Sint16>(zx);
    r->y = static_cast<Sint16>(zy);
    r->w = static_cast<Uint16>(zw > 0 ? zw : 0);
    r->h = static_cast<Uint16>(zh > 0 ? zh : 0);
}

void Ennemi::blitPiece(SDL_Surface* screen, int sx, int sy, int sw, int sh, int dx, int dy) {
    blitInside(image, sx, sy, sw, sh, screen, dx, dy);
}

// Picture number for the current anim. frameTireur() is asked first, and a negative answer leaves
// the choice to the switch. Kind 57, for example, shows 0 up to anim 35, 1 at 36 and 37, then 2.
int Ennemi::frame() const {
    const int tireur = frameTireur(id, anim);
    if (tireur >= 0) return tireur;
    switch (id) {
    case 40:
        return anim % 3;
    case 45:
        return anim / 2;
    case 51:
        return anim <= 30 ? 0 : (special1 == 0 ? 1 : 0);
    case 57:
        return anim < 36 ? 0 : (anim <= 37 ? 1 : 2);
    default:
        return anim;
    }
}

// Refits the boxes to the facing and the current anim. Kinds or facings without a case keep the
// boxes they had, so a value set earlier stays in force.
void Ennemi::ajuste() {
    ZoneRect* a = zonesAttaque;
    ZoneRect* a2 = a ? a->getSuivant() : nullptr;
    const int f = anim;
    const bool vertical = direction == N || direction == S;
    // large changes x and width and haut changes y and height. The other pair is read back from
    // the box, hence the null test before cadre().
    auto large = [this](ZoneRect* z, int zx, int zw) {
        if (z) cadre(z, zx, z->getZone()->y, zw, z->getZone()->h);
    };
    auto haut = [this](ZoneRect* z, int zy, int zh) {
        if (z) cadre(z, z->getZone()->x, zy, z->getZone()->w, zh);
    };
    switch (id) {
    case 2:
        large(a, vertical ? 0 : 3, vertical ? 21 : 16);
        break;
    case 5: {
        static const Boite LANCE[4] = {{12, 4, 5, 13}, {0, 15, 5, 13}, {-4, 19, 13, 5}, {7, 19, 13, 5}};
        static const int PAS[4][2] = {{0, -3}, {0, 4}, {-5, 0}, {5, 0}};
        const int d = face(direction);
        // The second box moves outward with anim: facing N at anim 2 its y is 4 - 3 * 2 = -2.
        cadre(a2, LANCE[d].x + PAS[d][0] * f, LANCE[d].y + PAS[d][1] * f, LANCE[d].w, LANCE[d].h);
        break;
    }
    case 13:
        if (f == 0) large(a, 4, 24);
        if (f == 1) large(a, 0, 32);
        if (f == 2) large(a, 7, 18);
        break;
    case 15:
        haut(a, direction == N ? 0 : 5, direction == N ? 31 : 26);
        break;
    case 19:
        if (f == 0) large(zoneBase, 0, 64);
        if (f == 1) large(zoneBase, 10, 44);
        if (f == 2) large(zoneBase, 21, 22);
        break;
    case 25:
        large(a, vertical ? 0 : 6, vertical ? 28 : 16);
        break;
    case 33:
    case 38:
    case 46:
    case 47:
    case 48:
        large(a, vertical ? 0 : 2, vertical ? 22 : 18);
        if (id >= 46) {
            // Kind 48's box is one longer. Taking l - 16 off the start keeps its far edge in place
            // for S and W: at anim 0 facing W, -13 + 17 and -12 + 16 both end at 4.
            const int l = id == 48 ? 17 : 16;
            if (direction == N) cadre(a2, 16, 7 * f - 6, 5, l);
            if (direction == S) cadre(a2, 0, f + 21 - (l - 16), 5, l);
            if (direction == W) cadre(a2, 3 * f - 12 - (l - 16), 2 * f + 16, l, 5);
            if (direction == E) cadre(a2, 18 - 3 * f, 2 * f + 16, l, 5);
        }
        break;
    case 34:
    case 39:
        large(a, vertical ? 0 : 4, vertical ? 24 : 16);
        break;
    case 44:
    case 55:
        large(a, vertical ? 0 : 3, vertical ? 22 : 16);
        if (direction == N) cadre(a2, 15, 7 * f - 6, 7, 15);
        if (direction == S) cadre(a2, 0, 3 * f + 17, 7, 15);
        if (direction == W) cadre(a2, 5 * f - 12, 2 * f + 14, 15, 7);
        if (direction == E) cadre(a2, 19 - 5 * f, 2 * f + 14, 15, 7);
        break;
    case 45: {
        ZoneRect* a3 = a2 ? a2->getSuivant() : nullptr;
        // The second and third boxes trade heights at each anim, 67 and 59 on even values, 59 and
        // 67 on odd ones. The tests are needed because the height is read before haut() runs.
        if (a2) haut(a2, f % 2 == 0 ? 67 : 59, a2->getZone()->h);
        if (a3) haut(a3, f % 2 == 0 ? 59 : 67, a3->getZone()->h);
        break;
    }
    case 50:
        if (direction == N) large(a, 7, 38);
        if (direction == S) large(a, 4 * f, 48);
        break;
    case 60: {
        const Boite* g = BOITES_60[face(direction)];
        cadre(a, g[0].x, g[0].y, g[0].w, g[0].h);
        cadre(a2, g[1].x, g[1].y, g[1].w, g[1].h);
        // The second attack box is also where this kind can be hit, so both must be set from the
        // same row.
        cadre(zonesVulnerables, g[1].x, g[1].y, g[1].w, g[1].h);
        break;
    }
    default:
        break;
    }
}

// Returns true when the caller still has to blit with src and dst, which may have been altered
// here. Returns false when the pieces were already drawn, or when nothing should show. Positions
// on screen are the enemy's minus the view's scroll.
bool Ennemi::scriptDessin(SDL_Surface* screen, SDL_Rect& src, SDL_Rect& dst) {
    const int cx = jeu->getPhg(0), cy = jeu->getPhg(1);
    const int ex = x - cx, ey = y - cy;
    switch (id) {
    case 20:
        if (special1 != 0) src.x += 16;
        break;
    case 51:
        dst.y = static_cast<Sint16>(ey - special1);
        break;
    case 52:
        if (special1 > 2) src.y += 34;
        break;
    case 58:
        if (special1 >= 1) {
            // The small piece is drawn first and stays at ground level, while the body is raised
            // by special1, which scriptCompteurs() brings down to 0.
            blitPiece(screen, 29, 30, 12, 6, ex + 1, ey + 9);
            src.x = 28;
            src.y = static_cast<Sint16>(anim * 15);
            src.w = 14;
            src.h = 15;
            dst.y = static_cast<Sint16>(ey - special1);
        }
        break;
    case 61:
        src.x = 0;
        src.y = static_cast<Sint16>(h * anim);
        break;
    case 70:
        murs(screen);
        return false;
    case 45:
        if (special1 < 3) {
            blitPiece(screen, src.x, src.y, src.w, src.h, dst.x, dst.y);
            blitPiece(screen, 48 * special1, 76, 48, 38, ex + 9, ey + 29);
        } else {
            blitPiece(screen, src.x, src.y, src.w, src.h, dst.x, dst.y);
        }
        // These thresholds go with the counters in scriptPas(): before phase 3 the piece shows
        // from 41 to 50, around the shot at 45, and afterwards from 11 to 20, around those at 15,
        // 17 and 19.
        if (special2 >= (special1 < 3 ? 41 : 11)) blitPiece(screen, 144, 76, 16, 10, ex + 25, ey + 64);
        return false;
    case 50:
        if (special1 >= 2) {
            // special1 cycles from 2 to 9 in scriptPas(), so the second picture covers 7 to 9,
            // around the shot at 8. The picture is 6 taller and starts 6 higher, which leaves its
            // foot in place.
            src.x = static_cast<Sint16>(special1 <= 6 ? 52 : 0);
            src.y = 113;
            src.h = static_cast<Uint16>(h + 6);
            dst.y = static_cast<Sint16>(ey - 6);
        } else if (gel) {
            src.y = static_cast<Sint16>(h * 2);
        }
        break;
    case 62:
        if (special2 > 0) {
            blitPiece(screen, 14, 74, 24, 17, ex, ey + 20);
            // Height of the upper piece while special2 runs: 25 at 1, down to 10 at 4, 5 from 5 to
            // 46, then 10 at 47 and 15 at 48.
            const int haut = special2 <= 4 ? 25 - 5 * (special2 - 1) : (special2 >= 47 ? 5 + 5 * (special2 - 46) : 5);
            blitPiece(screen, 0, 74, 14, 16, ex + 5, ey + 20 - haut);
            return false;
        }
        break;
    case 63:
        if (special2 == 1) {
            src.x = 0;
            src.y = 68;
        } else if (special2 == 2) {
            src.x = 0;
            src.y = static_cast<Sint16>(128 + 56 * anim);
        }
        break;
    case 66:
        if (special1 >= 6 && special1 <= 133) {
            blitPiece(screen, src.x, src.y, src.w, src.h, dst.x, dst.y);
            // Drawn after the body so that it covers the foot, over the steps in which scriptPas()
            // makes the enemy grow.
            blitPiece(screen, 0, 124, w, 16, ex, ey + h - 10);
            return false;
        }
        break;
    case 67:
        if (anim < 20) return false;
        src.x = static_cast<Sint16>(w * (anim - 20));
        break;
    case 68:
    case 69:
        src.x = static_cast<Sint16>(SOURCES_68[special2 & 3]);
        if (special1 >= 6 && special1 <= 49) {
            blitPiece(screen, src.x, src.y, src.w, src.h, dst.x, dst.y);
            blitPiece(screen, 32 * anim, 63, 32, 16, ex - 4, ey + h - 10);
            return false;
        }
        break;
    case 75:
        if (special2 == 1) {
            blitPiece(screen, 0, 216, 24, 15, ex, ey + 9);
            return false;
        }
        if (special1 >= 1) {
            const Coup75& c = COUPS_75[face(direction)];
            // Each picture row lasts two steps: 2 and 3 give row 0, 4 and 5 give row 1. Step 1
            // also gives row 0, because -1 / 2 is 0 in integer division.
            blitPiece(screen, c.sx, c.sy0 * ((special1 - 2) / 2), c.sw, c.sh, ex + c.dx, ey + c.dy);
            return false;
        }
        if (typeIA != 0) src.y = static_cast<Sint16>(src.y + 24);
        else src.y = 0;
        break;
    default:
        break;
    }
    return true;
}

// Draws kind 70's two closing walls and also pushes or kills the hero, so game state changes
// during drawing. The gap between the walls is 270 - 2 * special1 wide: 270 at the start, 18 at
// 126, and 0 at 135, the value scriptPasToujours() jumps to.
void Ennemi::murs(SDL_Surface* screen) {
    const int cx = jeu->getPhg(0), cy = jeu->getPhg(1);
    blitPiece(screen, 144 - special1, 0, special1 + 25, h, x - cx, y - cy);
    blitPiece(screen, 169, 0, special1 + 25, h, x - cx + 295 - special1, y - cy);
    Joueur* j = jeu->getJoueur();
    // A dead hero is left alone, so the killing branch below doesn't repeat on later draws.
    if (!j || j->getVie() <= 0 || j->getTypeAnim() == 23) return;
    if (special1 < 127) {
        bool bouge = false;
        // Each push is a checked move that may be refused: bounded by the room's width.
        for (int n = 0; n < 160 && j->getX() + 2 <= x + special1 + 25; n++) {
            const int avant = j->getX();
            j->moveX(2, 2);
            // An unchanged x means the move was refused, and trying again would only use up the
            // remaining turns.
            if (j->getX() == avant) break;
            bouge = true;
        }
        for (int n = 0; n < 160 && x + 295 - special1 <= j->getX() + 17; n++) {
            const int avant = j->getX();
            j->moveX(-2, 2);
            if (j->getX() == avant) break;
            bouge = true;
        }
        if (bouge) jeu->testFin();
    } else {
        j->setVie(0);
        j->nonvisible();
        son(43);
        jeu->ajouteProjectile(20, direction, j->getX() - 8, j->getY() - 4, 0);
    }
}

// Actions tied to particular values of anim, or to counters advanced once per call. In the boss
// cases special1 and special2 hold the phase that scriptDessin() and scriptVie() also read.
void Ennemi::scriptPas() {
    Joueur* j = jeu->getJoueur();
    switch (id) {
    case 10:
        if (anim == 1) snipe();
        break;
    case 15:
        if (anim == 20) tire();
        break;
    case 16:
        if (anim >= 5 && anim % 2 == 1) tire();
        break;
    case 27:
        if (anim == 8) tire();
        break;
    case 30:
        if (anim == 5) tire();
        break;
    case 31:
    case 36:
    case 40:
    case 49:
    case 65:
        if (anim == 8) snipe();
        break;
    case 45:
        if (special1 < 3) {
            if (++special2 > 50) special2 = 0;
            // From 41 to 50 one anim is taken back per call, which holds the walk during the shot.
            // The clamp below keeps anim from going negative, and ajuste() comes last because the
            // boxes depend on the final anim.
            if (special2 >= 41) anim--;
            if (special2 == 45) snipe();
        } else {
            if (++special2 > 20) special2 = 0;
            if (special2 == 15 || special2 == 17 || special2 == 19) snipe();
        }
        if (anim < 0) anim = 0;
        ajuste();
        break;
    case 50:
        if (special1 >= 2) {
            if (++special1 > 9) special1 = 2;
            if (special1 == 8) snipe();
        }
        break;
    case 51:
        if (anim == 20) {
            // Moves onto the hero's position with special1 at 240, the height at which
            // scriptDessin() draws it. Anim is then held at 29 until special1 is down to 0, and
            // later at 39 until it is back at 240.
            x = j->getX() - 4;
            y = j->getY();
            special1 = 240;
            son(6);
        }
        if (anim == 30 && special1 > 0) anim = 29;
        if (anim == 40 && special1 < 240) anim = 39;
        break;
    case 57:
        if (anim >= 31) {
            Ennemi* f[3] = {nieme(1), nieme(2), nieme(3)};
            // While the three enemies chained next are all alive, anim goes back to 0 before it
            // can reach 38, so renfort() needs at least one of them dead or absent.
            if (f[0] && f[1] && f[2] && f[0]->vie > 0 && f[1]->vie > 0 && f[2]->vie > 0)
                anim = 0;
            else if (anim == 38)
                renfort();
        }
        break;
    case 62:
        // Outside the special phase one life point returns every ten calls. Once scriptVie() has
        // set special2 to 1, it takes 48 calls to pass 48, and then full life and the fighting
        // values come back.
        if (special2 == 0) {
            if (++special1 >= 10) {
                special1 = 0;
                if (vie < vieMax) vie++;
            }
        } else if (++special2 > 48) {
            special2 = 0;
            vie = vieMax;
            tousEffets(2);
            force = 2;
            recul = 4;
            typeIA = 1;
            cadre(zonesVulnerables, 0, 0, w, h);
        }
        break;
    case 63:
        if (special2 == 1) {
            special2 = 2;
            animMax = 1;
            // Follows the 60-high form set by scriptVie(). Moving down 4 while losing 4 of height
            // leaves the bottom edge where it was.
            y += 4;
            w = 82;
            h = 56;
            for (ZoneRect* z : {zonesAttaque, zonesVulnerables}) {
                if (z) cadre(z, z->getZone()->x, z->getZone()->y, z->getZone()->w, 56);
                ZoneRect* z2 = z ? z->getSuivant() : nullptr;
                if (z2) cadre(z2, z2->getZone()->x, z2->getZone()->y, 82, 34);
            }
        }
        break;
    case 66:
        if (special1 >= 1 && special1 <= 133) {
            special1++;
            // Growth starts at 11: h gains one and y loses one, so the foot stays still. When
            // special1 reaches 126 the height is fixed at 124, and 134 ends both the growth and
            // the extra drawing.
            if (special1 >= 11) {
                h++;
                y--;
                for (ZoneRect* z : {zonesAttaque, zonesVulnerables})
                    if (z) cadre(z, z->getZone()->x, z->getZone()->y, z->getZone()->w, h);
            }
            if (special1 > 125) {
                h = 124;
                for (ZoneRect* z : {zonesAttaque, zonesVulnerables})
                    if (z) cadre(z, z->getZone()->x, z->getZone()->y, z->getZone()->w, h);
                special1 = 134;
                tousEffets(2);
                for (int i = 1; i <= 5; i++)
                    if (Ennemi* e = nieme(i)) {
                        // The five enemies chained next come to life with the body. Setting
                        // special1 to 1 in the second to fifth is what starts the rise of kinds 68
                        // and 69 in scriptPasToujours().
                        e->vie = 1;
                        if (i > 1) e->special1 = 1;
                    }
            }
        }
        break;
    case 67: {
        if (anim == 0) {
            h = 0;
            force = 0;
        }
        if (anim == 10) {
            // Snaps the target near the hero to a 16 grid: -4 and 12 are the same column offset, 4
            // and 20 the same row offset. For px = 98, rx is 2 and x becomes 92; for px = 108, rx
            // is 12 and x stays 108.
            int px = j->getX() + 8, py = j->getY() + 24;
            const int rx = px % 16, ry = py % 16;
            px = px - rx + (rx < 5 ? -4 : 12);
            py = py - ry + (ry < 9 ? 4 : 20);
            x = px;
            y = py;
        }
        for (const Jet67& t : JETS_67)
            if (t.frame == anim) {
                h = t.h;
                y += t.dy;
                if (anim == 20) force = 8;
            }
        for (ZoneRect* z : {zonesAttaque, zonesVulnerables})
            if (z) cadre(z, z->getZone()->x, z->getZone()->y, z->getZone()->w, h);
        break;
    }
    default:
        break;
    }
}

void Ennemi::scriptPasToujours() {
    Joueur* j = jeu->getJoueur();
    switch (id) {
    case 68:
    case 69: {
        // The rise: special1 runs from 1, the height grows from 11 on, and at 42 it is fixed at 40
        // with special1 set to 50, the value that allows strikes.
        if (special1 >= 1 && special1 <= 49) {
            special1++;
            if (special1 >= 11) {
                h++;
                y--;
            }
            if (special1 > 41) {
                h = 40;
                special1 = 50;
            }
            for (ZoneRect* z : {zonesAttaque, zonesVulnerables})
                if (z) cadre(z, z->getZone()->x, z->getZone()->y, z->getZone()->w, h);
            break;
        }
        if (special1 != 50) break;
        const int hx = j->getX(), hy = j->getY();
        const bool portee =
            (id == 68 ? (x < hx + 20 && hx < x + 80) : (x + w - 80 < hx + 20 && hx < x + w)) &&
            y < hy + 24 && hy < y + 63;
        // Reach matters only for starting. Once special2 has left 0, the strike goes through its
        // remaining steps even if the hero moves away.
        if (special2 == 0 && !portee) break;
        const Coup68& c = COUPS_68[special2 & 3];
        if (id == 69) x += c.dx69;
        w = c.w;
        if (c.h >= 0) h = c.h;
        if (zonesAttaque) {
            SDL_Rect* r = zonesAttaque->getZone();
            cadre(zonesAttaque, r->x, c.ay >= 0 ? c.ay : r->y, w, c.ah >= 0 ? c.ah : r->h);
        }
        special2 = (special2 + 1) % 4;
        break;
    }
    case 70:
        // Skipping from 127 to 135 shuts the walls completely and stops the count, since 135 fails
        // the first test.
        if (special1 < 127 && ++special1 == 127) special1 = 135;
        break;
    case 73:
    case 74:
        // A negative y means the enemy is still sliding in, one unit per call. Kind 74 waits at
        // -152 until kind 73's case in scriptVie() sets it to -151.
        if (y < 0 && (id == 73 || y > -152)) {
            y++;
            break;
        }
        if (y >= 0 && anim == 0) {
            // Counts the calls made with anim at 0 and shoots on the third. The count restarts
            // after four for kind 73 and after five for kind 74.
            special2++;
            if (special2 == 3) snipe();
            if (special2 >= (id == 73 ? 4 : 5)) special2 = 0;
        }
        break;
    case 75:
        // Recovery after scriptVie() has refused the death: two life points per call until full,
        // then it moves and hits again.
        if (special2 == 1) {
            setVie(vie + 2);
            if (vie >= vieMax) {
                special2 = 0;
                typeIA = 1;
                force = 10;
            }
        }
        break;
    case 76:
        // special1 is a latch: one shot while anim stays at 0, armed again when anim is 1.
        if (anim == 0 && special1 == 0) {
            snipe();
            special1 = 1;
        }
        if (anim == 1) special1 = 0;
        break;
    default:
        break;
    }
}

void Ennemi::epee75() {
    Joueur* j = jeu->getJoueur();
    const int hx = j->getX(), hy = j->getY();
    bool devant = false;
    switch (direction) {
    case N:
        devant = x - 12 < hx && hx < x + 26 && hy < y && hy + 22 > y - 17;
        break;
    case S:
        devant = x - 4 < hx && hx < x + 32 && y < hy && hy + 10 < y + 43;
        break;
    case W:
        devant = x - 18 < hx + 14 && hx < x && hy + 10 < y + 32 && y - 1 < hy + 22;
        break;
    case E:
        devant = hx + 5 < x + 36 && x < hx && hy + 10 < y + 32 && y - 1 < hy + 22;
        break;
    }
    // A swing starts only with the hero in front, but once begun it runs to its end wherever the
    // hero goes.
    if (special1 == 0 && !devant) return;
    special1++;
    if (special1 == 4) son(22);
    const Coup75& c = COUPS_75[face(direction)];
    if (special1 >= 1 && special1 <= c.n) {
        const Boite& b = c.boites[special1 - 1];
        cadre(zonesAttaque, b.x, b.y, b.w, b.h);
    } else {
        cadre(zonesAttaque, 0, 0, w, h);
    }
    // S lasts two steps longer because it has six pictures: its last drawn step is 13, giving row
    // 5, against 11 and row 4 for the other facings.
    if (special1 >= (direction == S ? 14 : 12)) {
        special1 = 0;
        cadre(zonesAttaque, 0, 0, w, h);
    }
}

void Ennemi::scriptCompteurs() {
    // Kind 50's first phase: arrows freeze it and do not hurt it frozen; with the
    // strong bow they hurt it from 101 life up.
    if (id == 50 && special1 == 0) {
        if (gel)
            effets[2] = 0;
        else if (jeu->getJoueur()->hasObjet(0) == 5 && vie >= 101)
            effets[2] = 2;
    }
    if (id == 58 && special1 > 0) {
        // Comes down by 4 per call, so 10 goes to 6, 2, then -2, which is set to 0. Landing gives
        // it its force, its movement and its effects.
        special1 -= 4;
        if (special1 <= 0) {
            special1 = 0;
            tousEffets(2);
            force = 1;
            typeIA = 1;
        }
    }
    if (id == 75 && vie > 0 && special2 == 0 && !jeu->getStop()) {
        // With the hero dead, the swing is dropped and the attack box goes back to the whole body.
        if (jeu->getJoueur()->getVie() <= 0) {
            typeIA = 0;
            special1 = 0;
            cadre(zonesAttaque, 0, 0, w, h);
        } else if (typeIA == 1) {
            epee75();
        }
    }
}

// v is the life about to be set and vie the one held so far, so a case can cancel or limit a loss
// by rewriting v. Phase changes start here and are carried on by the step and drawing scripts.
void Ennemi::scriptVie(int& v) {
    switch (id) {
    case 31:
        special1 = special2 + 2;
        special2++;
        break;
    case 45:
        if (special1 <= 2) {
            // The first three changes cost no life, as v gets the old value back. The third one
            // moves the vulnerable box and opens the last phase.
            v = vie;
            if (++special1 == 3) {
                cadre(zonesVulnerables, 27, 39, 12, 17);
                tousEffets(2);
            }
        }
        break;
    case 50:
        if (v < 100 && effets[2] == 2) effets[2] = 0;
        if (v <= 1) {
            // Life stops at 1 and the next phase begins. effets[21] must be set after
            // tousEffets(0), as the one exception to it.
            v = 1;
            special1 = 1;
            tousEffets(0);
            effets[21] = 2;
        }
        break;
    case 52:
        if (special1 <= 2 && ++special1 == 3) jeu->poule();
        break;
    case 57:
        if (v <= 0)
            for (int i = 1; i <= 3; i++)
                if (Ennemi* e = nieme(i))
                    if (e->vie > 0) {
                        e->fumee();
                        e->init();
                    }
        if (v <= 2) {
            Ennemi* b1 = nieme(4);
            // The test on the fourth enemy's life makes this happen once: it and the fifth
            // disappear, and the four map cells from 178 to 181 in row 48 are set to 0.
            if (b1 && b1->vie > 0) {
                for (Ennemi* b : {b1, nieme(5)})
                    if (b) {
                        b->vie = 0;
                        b->fumee();
                    }
                for (int c = 178; c <= 181; c++)
                    jeu->getMonde()->setMurs(c, 48, 0);
            }
        }
        break;
    case 62:
        // A blow that leaves 1 to 5 life starts the special phase, while one that takes it to 0 or
        // below does not. Only a strip 16 high can then be hit, until scriptPas() restores the
        // whole body.
        if (special2 == 0 && v >= 1 && v <= 5) {
            special2 = 1;
            special1 = recul = typeIA = force = 0;
            tousEffets(0);
            effets[7] = 2;
            cadre(zonesVulnerables, 0, 21, w, 16);
        }
        break;
    case 63:
        if (special2 == 0 && vie >= 1 && vie <= 10) {
            special2 = 1;
            force = 12;
            y -= 8;
            x -= 12;
            const int gauche = jeu->getMonde()->regionValue(0);
            // The wider form starts 12 further left, so x is held at the region's left limit.
            if (x < gauche) x = gauche;
            w = 71;
            h = 60;
            for (ZoneRect* z : {zonesAttaque, zonesVulnerables}) {
                if (z) cadre(z, 25, z->getZone()->y, z->getZone()->w, 60);
                if (ZoneRect* z2 = z ? z->getSuivant() : nullptr) cadre(z2, 0, 1, 71, 40);
            }
        }
        break;
    case 66:
        if (v <= 0)
            for (int i = 1; i <= 5; i++)
                if (Ennemi* e = nieme(i)) e->vie = 0;
        break;
    case 73:
        if (Ennemi* e = getSuivant())
            if (e->y == -152 && vie <= 49) e->y = -151;
        break;
    case 75:
        if (v <= 0) {
            // Defeat is turned into a pause: life is kept at 1 and special2 starts the recovery in
            // scriptPasToujours(), with swing, movement and force switched off meanwhile.
            v = 1;
            special2 = 1;
            special1 = typeIA = force = 0;
            effets[0] = effets[1] = 0;
            vitesse = 2;
            cadre(zonesAttaque, 0, 0, w, h);
        } else {
            vitesse = v > 75 ? 1 : 2;
        }
        break;
    default:
        break;
    }
}
