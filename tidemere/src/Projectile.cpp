/*
 * Draws a projectile and, in the same call, moves it, makes it hit and advances its animation.
 * dessine keeps a fixed order: flight and hits, then the sprite, then the frame counter, so a kind
 * that ends with its animation has its last frame drawn before it goes. A stopped game freezes
 * flight and animation but not the drawing. Once vie is 0 or less the shot is over and is no
 * longer drawn.
 */
#include "Projectile.h"

#include "Clock.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"
#include "ProjectileTables.h"

// Setting up a kind, the step, the end of a flight, the grip, the hits and
// the list walk are the engine's (ProjectileKit.cpp); here are what follows a
// grip, the per-frame step and the pictures.

namespace {

void pasUnite(Direction d, int& dx, int& dy) {
    dx = d == W ? -1 : (d == E ? 1 : 0);
    dy = d == N ? -1 : (d == S ? 1 : 0);
}

} // namespace

void Projectile::apresAgrippe() {
    Joueur* j = jeu->getJoueur();
    if (direction == N) jeu->testFin();
    jeu->verifZoneJoueur(j->getX(), j->getY() + 8, 16, 16, 2);
    if (direction != N) jeu->testFin();
}

void Projectile::dessine(SDL_Surface* screen) {
    Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    if (id == 3 && j && (j->getTypeAnim() == 20 || j->getTypeAnim() == 23)) vie = 0;
    if (id <= 0 || vie <= 0) return;
    const bool stop = jeu->getStop();

    if (!stop && vitesse > 0) {
        // One-pixel steps let the places on the way be tested too: a speed of 3 gives three moves,
        // each with its own hit test, where one jump would pass over a thin target.
        for (int i = 0; i < vitesse; i++) {
            int dx, dy;
            pasUnite(direction, dx, dy);
            // On the way back only the step is reversed; direction keeps its value, which also
            // picks the sprite column.
            if (sens != 1) {
                dx = -dx;
                dy = -dy;
            }
            move(dx, dy);
            if (vie <= 0) break;
            if (niveau == 0 || (id >= 21 && id <= 27)) attaque();
        }
    }
    if (vie <= 0) return;
    if (vitesse == 0 && (niveau == 0 || estLance(id))) attaque();

    // Kind 19 waits until getGel is 0, then plays frames 1 and 2. Raising animMax to 2 makes this
    // test fail from then on, so the switch happens once, and the wrap below ends the shot.
    if (id == 19 && j && j->getGel() == 0 && animMax <= 1) {
        anim = 1;
        animMax = 2;
    }
    dessineSprite(screen);
    if (id == 3) dessinChaine(screen);
    if (id == 6) dessinTrainee(screen);

    // The unsigned difference stays right when the tick counter wraps. A negative vanim counts as
    // 0, since cast to Uint32 it would be a huge delay.
    if (!stop && clockTicks() - ticks > static_cast<Uint32>(vanim > 0 ? vanim : 0)) {
        ticks = clockTicks();
        anim++;
        if (anim > animMax) {
            anim = 0;
            // A kind with a single frame has animMax 0 and wraps at each change; the animMax test
            // keeps it alive.
            if (((id >= 1 && id <= 2) || id == 4 || (id >= 7 && id <= 39) || id == 130) &&
                animMax >= 1)
                vie = 0;
            if (id == 140) vie = 0;
            Monde* m = jeu->getMonde();
            if (id == 15 && vie <= 0 && jeu->getZone() == 57 && j && j->getEnnemi(50) &&
                m->regionValue(0) == 2560 && m->regionValue(1) == 240 && y < 320) {
                for (Ennemi* e = jeu->getEnnemi(); e; e = e->getSuivant())
                    if (e->getEnnId() == 89) e->releve();
                jeu->ecrit(1098, true, true, 8, 152, 304, 80);
            }
            if (id == 7 && j && j->getTypeAnim() == 10) j->setTypeAnim(0);
            // After its first wrap kind 41 alternates two slow frames; dessineSprite reads animMax
            // 1 as the sign to take them from x = 96 on.
            if (id == 41) {
                animMax = 1;
                vanim = 480;
            }
        }
        grandit();
    }
}

// The sprite of the current frame.
void Projectile::dessineSprite(SDL_Surface* screen) {
    if (!image) return;
    const int dx = x - jeu->getPhg(0), dy = y - jeu->getPhg(1);
    int sx = w * direction, sy = h * anim;
    if ((id == 1 || id == 2) && anim >= 4) sy = h * (anim - 2);
    if (id == 4) {
        sx = anim <= 21 ? 0 : 16 * anim - 336;
        sy = anim == 30 ? 0 : 8;
    } else if (id == 140) {
        sx = 144;
        sy = 0;
    } else if (id == 5) {
        sx = 17 * direction + 51;
    } else if (id == 6) {
        sx = 34;
    } else if (id == 7) {
        sy = 0;
        sx = anim <= 3 ? 16 * (anim % 2) : 32;
    } else if (id == 8) {
        blitInside(image, 0, 0, 16, 16, screen, dx - 8 - 4 * anim, dy);
        blitInside(image, 16, 0, 16, 16, screen, dx + 8 + 4 * anim, dy);
        return;
    } else if (id >= 9 && id <= 12) {
        sx = w * anim;
        sy = h * (id - 9);
    } else if (id == 15 || id == 16 || id == 17 || id == 19 || id == 20 || id == 40 || id == 41) {
        sx = w * anim + (id == 41 && animMax == 1 ? 96 : 0);
        sy = 0;
    } else if (estLance(id)) {
        // Frame 0 differs by kind, so 23 takes y = 16 * 2 = 32; the later frames are shared.
        if (anim == 0) {
            sx = id == 130 ? 96 : 112;
            sy = id == 130 || id == 29 ? 112 : 16 * (id - 21);
        } else if (anim == 1) {
            sx = 64;
            sy = 74;
        } else if (anim == 2) {
            sx = 56;
            sy = 90;
        } else {
            sx = 80;
            sy = 74;
        }
    } else if (id == 42) {
        blitInside(image, 0, 0, 24, 26, screen, dx, dy);
        return;
    }
    blitInside(image, sx, sy, w, h, screen, dx, dy);
}
