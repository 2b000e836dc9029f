#include "Projectile.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "JoueurTables.h"
#include "Picture.h"
#include "ProjectileTables.h"

// The per-frame step of a projectile and the picture of its frame, the same in
// brenmoor and caldrith (tidemere keeps its own). The program's Projectile
// adds avantDessin(): brenmoor's ice block thaws there, caldrith has nothing.
// The hurt and falling animation types are the program's (JoueurTables.h).

namespace {

void pasUnite(Direction d, int& dx, int& dy) {
    dx = d == W ? -1 : (d == E ? 1 : 0);
    dy = d == N ? -1 : (d == S ? 1 : 0);
}

} // namespace

void Projectile::dessine(SDL_Surface* screen) {
    Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    if (id == 3 && j && (j->getTypeAnim() == ANIM_TOUCHE || j->getTypeAnim() == ANIM_CHUTE))
        vie = 0;
    if (id <= 0 || vie <= 0) return;
    const bool stop = jeu->getStop();

    if (!stop && vitesse > 0) {
        for (int i = 0; i < vitesse; i++) {
            int dx, dy;
            pasUnite(direction, dx, dy);
            if (sens != 1) {
                dx = -dx;
                dy = -dy;
            }
            move(dx, dy);
            if (vie <= 0) break;
            if (niveau == 0 || estLance(id)) attaque();
        }
    }
    if (vie <= 0) return;
    if (vitesse == 0 && (niveau == 0 || estLance(id))) attaque();
    if (vie <= 0) return;

    avantDessin();
    dessineSprite(screen);
    if (id == 3) dessinChaine(screen);
    if (id == 6) dessinTrainee(screen);

    if (!stop && clockTicks() - ticks > static_cast<Uint32>(vanim)) {
        ticks = clockTicks();
        anim++;
        if (anim > animMax) {
            anim = 0;
            if ((estFleche(id) || id == 4 || (id >= 7 && id <= 26)) && animMax > 0) {
                vie = 0;
                if (id == 7 && j && j->getTypeAnim() == ANIM_LANTERNE) j->setTypeAnim(0);
            }
        }
        grandit();
    }
}

// The picture of the current frame.
void Projectile::dessineSprite(SDL_Surface* screen) {
    if (!image) return;
    const int ex = x - jeu->getPhg(0), ey = y - jeu->getPhg(1);
    int sx = w * direction, sy = h * anim;
    if (estFleche(id)) {
        if (anim > 3) sy = h * (anim - 2);
    } else if (id == 4) {
        if (anim == 30) {
            sx = 144;
            sy = 0;
        } else {
            sx = anim <= 21 ? 0 : (anim - 21) * 16;
            sy = 8;
        }
    } else if (id == 5) {
        sx = 17 * direction + 51;
        sy = 0;
    } else if (id == 6) {
        sx = 34;
        sy = 0;
    } else if (id == 7) {
        sx = anim <= 3 ? 16 * (anim % 2) : 32;
        sy = 0;
    } else if (id == 8) {
        blitInside(image, 0, 0, 16, 16, screen, ex - 4 * anim - 8, ey);
        blitInside(image, 16, 0, 16, 16, screen, ex + 4 * anim + 8, ey);
        return;
    } else if (id >= 9 && id <= 12) {
        sx = w * anim;
        sy = h * (id - 9);
    } else if (id == 15 || id == 16 || id == 17 || id == 19 || id == 20) {
        sx = w * anim;
        sy = 0;
    } else if (estLance(id)) {
        struct Casse {
            int sx, sy;
        };
        // Flying, then the three pictures of the breaking object.
        const Casse kCasse[] = {{112, 16 * (id - 21)}, {64, 74}, {56, 90}, {80, 74}};
        const Casse& c = kCasse[anim < 0 ? 0 : (anim > 3 ? 3 : anim)];
        sx = c.sx;
        sy = c.sy;
    }
    blitInside(image, sx, sy, w, h, screen, ex, ey);
}
