/*
 * Moves the view between rooms and zones a few pixels per call. transitSalle and transitZone start
 * a scroll by setting one signed counter, transX or transY, which defilTransit brings back to zero
 * by 8 per call, moving the camera until finScroll ends it. A zone change first stitches the old
 * and new screens together in tampon and copies them into cur, so that the same scroll serves both
 * cases. The circle wipe has its own counter, transCercle, raised by defilTransit and turned into
 * a radius by cercle.
 */
#include "Monde.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Programme.h"

#include <SDL_gfxPrimitives.h>
#include <cstring>

// The transitions every program runs the same: the room scroll, the edge scroll
// with its stitched screens, the circle wipe and the end of a scroll. A
// program's own rules are its hooks: salleDetournee (a room boundary that
// leads elsewhere: brenmoor's maze; tidemere none), salleApresDefil (the zones
// whose room a scroll's end recomputes: tidemere every indoor one, brenmoor its
// dungeons and caves), refuseBord (an edge the hero may not cross now:
// tidemere's cart and boat), cibleGardeSaDirection (tidemere: the target keeps
// the hero's facing; the others have no target facing) and defilPropre
// (tidemere's era fade). Each program's Monde has the members used here (jeu,
// cur, region, transX, transY, transCercle, tampon, imageTransit).

void Monde::finScroll() {
    Joueur* j = jeu->getJoueur();
    bool dehors = jeu->isDehors();
    // dehors is read before this call, so the outdoor test below rests on the state at entry.
    if (salleApresDefil()) detRegion(jeu->getZone());
    j->saveSemiEmpl();
    if (dehors) jeu->finZone();
    if (kDefilLibereTexte || !jeu->getText()) jeu->setStop(false);
    jeu->setTransition(false);
}

// The radius follows transCercle down and up again: 220 at 100, nothing but black from 310 to 349,
// 20 at 350 and 320 at 650.
void Monde::cercle() {
    Joueur* j = jeu->getJoueur();
    SDL_FillRect(imageTransit, nullptr, SDL_MapRGB(imageTransit->format, 0, 0, 0));
    if (transCercle >= 310 && transCercle <= 349) return;
    int r = transCercle <= 320 ? 320 - transCercle : transCercle - 330;
    int cx = j->getX() - jeu->getPhg(0) + 8, cy = j->getY() - jeu->getPhg(1) + 16;
    filledEllipseRGBA(imageTransit, static_cast<Sint16>(cx), static_cast<Sint16>(cy),
                      static_cast<Sint16>(r), static_cast<Sint16>(2 * r / 3), 0, 0, 255, 255);
}

void Monde::defilTransit(SDL_Surface* screen) {
    Joueur* j = jeu->getJoueur();
    int cx = jeu->getPhg(0), cy = jeu->getPhg(1);

    // From 328 there are 41 calls: 40 move the camera by 8, which makes 320 pixels, and the last
    // only ends the scroll. Its return skips setPhg, so the old cx and cy do not overwrite the
    // camera finScroll leaves.
    if (transX > 0) {
        if (transX >= 324) j->setX(j->getX() + 8);
        transX -= 8;
        if (transX <= 0) {
            transX = 0;
            finScroll();
            return;
        }
        cx += 8;
    } else if (transX < 0) {
        // The calls at -328, -320 and -312 move the hero 24 pixels, 28 with the 4 of transitSalle.
        // Eastward only the call at 328 does, and 8 plus 20 also makes 28.
        if (transX <= -308) j->setX(j->getX() - 8);
        transX += 8;
        if (transX >= 0) {
            transX = 0;
            finScroll();
            return;
        }
        cx -= 8;
    }
    if (transY > 0) {
        if (transY > 239) j->setY(j->getY() + 8);
        transY -= 8;
        if (transY <= 0) {
            transY = 0;
            finScroll();
            return;
        }
        cy += 8;
    } else if (transY < 0) {
        if (transY <= -216) j->setY(j->getY() - 8);
        transY += 8;
        if (transY >= 0) {
            transY = 0;
            finScroll();
            return;
        }
        cy -= 8;
    }

    if (transCercle > 0) {
        transCercle += 10;
        cercle();
        // The counter must start at a multiple of 10, or this equality is missed and finZone is
        // not called. At 330 the picture is all black, which hides the change of zone.
        if (transCercle == 330) {
            jeu->finZone();
            if (j->getTypeAnim() != kAnimTouche && j->getTypeAnim() != kAnimMort) j->setTypeAnim(0);
            return;
        }
        if (transCercle > 649) {
            jeu->testAnim();
            if (!jeu->getText()) jeu->setStop(false);
            jeu->setTransition(false);
            transCercle = 0;
            if (kTestFinApresCercle) jeu->testFin();
        }
        // Read again because the calls above may have moved the camera.
        cx = jeu->getPhg(0);
        cy = jeu->getPhg(1);
    }

    defilPropre(screen, cx, cy);

    jeu->setPhg(cx, cy);
}

void Monde::transitSalle(Direction dir) {
    Joueur* j = jeu->getJoueur();
    if (j->getTypeAnim() == kAnimPorteMarche) j->setTypeAnim(kAnimMarche);
    // Asked before the flags are raised, so a detoured room starts no scroll here.
    if (salleDetournee(dir)) return;
    jeu->setStop(true);
    jeu->setTransition(true);
    const int left = region[0], top = region[1], right = region[2], bottom = region[3];
    switch (dir) {
    case N:
        transY = -248;
        j->setY(j->getY() - 4);
        setRegion((j->getX() / 320) * 320, top - 240, (j->getX() / 320) * 320 + 320, top);
        break;
    case S:
        transY = 248;
        j->setY(j->getY() + 20);
        setRegion((j->getX() / 320) * 320, bottom, (j->getX() / 320) * 320 + 320, bottom + 240);
        break;
    case W:
        transX = -328;
        j->setX(j->getX() - 4);
        setRegion(left - 320, (j->getY() / 240) * 240, left, (j->getY() / 240) * 240 + 240);
        break;
    case E:
        transX = 328;
        j->setX(j->getX() + 20);
        setRegion(right, (j->getY() / 240) * 240, right + 320, (j->getY() / 240) * 240 + 240);
        break;
    }
}

void Monde::copieTampon(int cx, int cy, int n, int m, int di, int dj) {
    for (int i = 0; i < n; i++)
        for (int jj = 0; jj < m; jj++) {
            // The extra column or row of an unaligned camera can fall off the map; such cells
            // become 0.
            int a = cx / 16 + i, b = cy / 16 + jj;
            bool in = Couches::dansCellules(a, b);
            tampon[0][i + di][jj + dj] = in ? cur->motif.get(a, b) : 0;
            tampon[1][i + di][jj + dj] = in ? cur->air.get(a, b) : 0;
        }
}

void Monde::transitZone(int zone, int dx, int dy, Direction dir) {
    Joueur* j = jeu->getJoueur();
    if (refuseBord(dir)) return;
    if (j->getTypeAnim() == kAnimPorteMarche) j->setTypeAnim(kAnimMarche);
    const int cx = jeu->getPhg(0), cy = jeu->getPhg(1);
    jeu->setStop(true);
    jeu->setTransition(true);
    jeu->videListes();
    jeu->setNewZone(zone);
    transX = transY = 0;
    std::memset(tampon, 0, sizeof(tampon));

    // A camera off the 16-pixel grid shows part of one more cell: cx = 8 needs 21 columns. Two
    // such screens fill at most 42 by 32 cells.
    const int n = cx % 16 == 0 ? 20 : 21;
    const int m = cy % 16 == 0 ? 15 : 16;
    copieTampon(cx, cy, n, m, dir == W ? n : 0, dir == N ? m : 0);

    // The old screen must be in tampon by now, as the next copy reads the new zone from cur.
    chargeMap(zone);

    // The camera in the new zone's pixels: going east from cx = 640 with dx = 3, nx is 640 - 960 +
    // 320 = 0.
    int nx = cx - 320 * dx, ny = cy - 240 * dy;
    switch (dir) {
    case N:
        ny -= 240;
        break;
    case S:
        ny += 240;
        break;
    case W:
        nx -= 320;
        break;
    case E:
        nx += 320;
        break;
    }
    copieTampon(nx, ny, n, m, dir == E ? n : 0, dir == S ? m : 0);

    for (int i = 0; i < 42; i++)
        for (int jj = 0; jj < 32; jj++) {
            cur->motif.set(i, jj, tampon[0][i][jj]);
            cur->air.set(i, jj, tampon[1][i][jj]);
        }

    // Two places are worked out: x, y on the stitched map and tx, ty in the new zone. Going east
    // with hx = 944, cx = 640 and dx = 3, x is 304 + 20 = 324 and the scroll adds 8; 332 is 12
    // pixels into the second screen, and tx is 944 - 960 + 28 = 12.
    const int hx = j->getX(), hy = j->getY();
    int x = hx - cx + nx % 16, y = hy - cy + ny % 16;
    int camX = nx % 16, camY = ny % 16;
    int tx = hx - 320 * dx, ty = hy - 240 * dy;
    switch (dir) {
    case N:
        x = x % 320;
        y = y % 240 + 240;
        transY = -248;
        camY += cy % 16 == 0 ? 240 : 256;
        ty = hy - 240 * dy - 36;
        break;
    case S:
        x = x % 320;
        y = y % 240 + 16;
        transY = 248;
        ty = hy - 240 * dy + 32;
        break;
    case W:
        x = x % 320 + 316;
        y = y % 240;
        transX = -328;
        camX += cx % 16 == 0 ? 320 : 336;
        tx = hx - 320 * dx - 28;
        break;
    case E:
        x = x % 320 + 20;
        y = y % 240;
        transX = 328;
        tx = hx - 320 * dx + 28;
        break;
    }
    j->setX(x);
    j->setY(y);
    jeu->setNewX(tx);
    jeu->setNewY(ty);
    cibleGardeSaDirection();
    jeu->setPhg(camX, camY);
}
