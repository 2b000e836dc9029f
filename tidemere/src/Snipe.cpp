#include "Snipe.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"

#include <cmath>
#include <string>

namespace {

// How a kind is drawn.
enum class Dessin {
    Bille,   // small ball with a two-dot trail
    Fleche,  // arrow: a picture per direction of flight
    Carreau, // bolt: likewise, laid out the other way
    Fixe,    // one picture at (0, 0)
    Boule,   // ball with a two-image trail
    Pendu,   // frames side by side, hanging below the centre
    Colonne, // frames one under the other
    Rangee,  // frames side by side on one row
};

struct Genre {
    int n;      // picture data/images/objet/projectiles<n>.png
    int wV, hV; // size while flying vertically
    int wH, hH; // size while flying horizontally
    int force, degat;
    bool renvoyable;
    int animMax;
    Dessin dessin;
    int rangee; // Rangee: picture row y
};

const Genre GENRES[Snipe::NB_KINDS] = {
    // clang-format off
    //   n  vertical  horizontal force dmg  back   frames drawing          row
    {2,   7,   7,   7,   7,   2,  4,  true,  0, Dessin::Bille,    0},  // 1
    {3,   7,  16,  16,   7,   4,  4,  false, 1, Dessin::Fleche,   0},  // 2
    {4,  16,   8,   8,  16,   6, 12,  true,  1, Dessin::Carreau,  0},  // 3
    {5,   8,  13,   8,  13,   2,  6,  false, 0, Dessin::Fixe,     0},  // 4
    {6,  16,  16,  16,  16,   7, 12,  true,  1, Dessin::Boule,    0},  // 5
    {8,  83, 148,  83, 148,  15, 12,  false, 4, Dessin::Pendu,    0},  // 6
    {7,  22,  22,  22,  22,   0, 13,  false, 1, Dessin::Colonne,  0},  // 7
    {9,   7,   7,   7,   7,   0, 15,  true,  0, Dessin::Bille,    0},  // 8
    {10,  7,   7,   7,   7,   0, 19,  true,  0, Dessin::Bille,    0},  // 9
    {11, 16,  16,  16,  16,   8,  4,  true,  1, Dessin::Rangee,   0},  // 10
    {11, 16,  16,  16,  16,   6,  5,  true,  1, Dessin::Rangee,  16},  // 11
    {12,  7,   7,   7,   7,   0, 21,  true,  0, Dessin::Bille,    0},  // 12
    {13, 22,  22,  22,  22,   0, 22,  false, 1, Dessin::Colonne,  0},  // 13
    {14, 28,  16,  28,  16,  35,  4,  false, 4, Dessin::Colonne,  0},  // 14
    {15, 64,  16,  64,  16,   0, 12,  false, 0, Dessin::Fixe,     0},  // 15
    {16,  7,  16,  16,   7,   4, 24,  false, 1, Dessin::Fleche,   0},  // 16
    {17, 16,   8,   8,  16,   6, 24,  true,  1, Dessin::Carreau,  0},  // 17
    {18,  7,   7,   7,   7,   5, 24,  true,  0, Dessin::Bille,    0},  // 18
    {19, 31,  31,  31,  31,  80,  4,  false, 3, Dessin::Pendu,    0},  // 19
    {11, 16,  16,  16,  16,   8, 12,  true,  1, Dessin::Rangee,   0},  // 20
    {2,   7,   7,   7,   7,   2,  4,  true,  0, Dessin::Bille,    0},  // 21
    // clang-format on
};

const Genre* genre(int type) {
    return type >= 1 && type <= Snipe::NB_KINDS ? &GENRES[type - 1] : nullptr;
}

} // namespace

Snipe::Snipe(Jeu* j, int type, double a, double b, double c, double d)
    : jeu(j), id(type), x(a), y(b), dx(c), dy(d), anim(0), animMax(0), vanim(120), vie(1),
      niveau(0), image(nullptr), w(0), h(0), renvoye(false), force(0), renvoyable(false), degat(4),
      ticks(0) {
    for (auto& p : trainee) {
        p[0] = x;
        p[1] = y;
    }
    if (const Genre* g = genre(id)) {
        image =
            loadPicture(("data/images/objet/projectiles" + std::to_string(g->n) + ".png").c_str());
        force = g->force;
        degat = g->degat;
        renvoyable = g->renvoyable;
        animMax = g->animMax;
        if (id == 6) dx = dy = 0;
        if (id == 15) {
            dx = 0;
            dy = 2;
        }
        taille();
    }
    ticks = clockTicks();
}

void Snipe::taille() {
    const Genre* g = genre(id);
    if (!g) return;
    w = g->wV;
    h = g->hV;
    if (dx != 0) {
        w = g->wH;
        h = g->hH;
    }
}

void Snipe::fin() {
    if (id != 7 && id != 13) {
        vie = 0;
        return;
    }
    Monde* m = jeu->getMonde();
    const bool a = mur(x + dx, y), b = mur(x, y + dy);
    const double nx = x + dx, ny = y + dy;
    if (a && b) {
        dx = -dx;
        dy = -dy;
    } else if (nx <= m->regionValue(0) || nx >= m->regionValue(2) || a) {
        dx = -dx;
    } else if (ny <= m->regionValue(1) || ny >= m->regionValue(3) || b) {
        dy = -dy;
    } else {
        // A convex corner, or a ledge that left it below its level: neither
        // side is to blame, so it goes back the way it came.
        dx = -dx;
        dy = -dy;
    }
}

void Snipe::attaque() {
    if (niveau != 0) return;
    Joueur* j = jeu->getJoueur();
    const int bx = static_cast<int>(x - w / 2.0), by = static_cast<int>(y - h / 2.0);
    if (id == 15) {
        if (j && j->getTypeAnim() != 23 && j->getX() < bx + w && bx < j->getX() + 16 &&
            j->getY() + 8 < by + h && by < j->getY() + 24) {
            j->moveY(2, 2);
            jeu->testFin();
        }
        return;
    }
    Direction d;
    if (std::fabs(dx) > std::fabs(dy))
        d = dx < 0 ? W : E;
    else
        d = dy < 0 ? N : S;
    const int boiteY = id == 6 ? static_cast<int>(y) : by;
    if (jeu->testDegat(bx, boiteY, w, h, degat, force, d, 16)) {
        if (id != 6) {
            vie = 0;
            return;
        }
    }
    if (id == 6) return;
    if (id == 21 && y < 592) renvoye = true;
    if (renvoye && jeu->testEpee(bx, by, w, h, degat, force, d)) vie = 0;
}

void Snipe::dessin(SDL_Surface* screen) {
    const Genre* g = genre(id);
    if (!g || !image) return;
    const int cx = jeu->getPhg(0), cy = jeu->getPhg(1);
    // Picture of size pw by ph from (sx, sy) centred on (px, py).
    auto pose = [&](int sx, int sy, int pw, int ph, double px, double py) {
        blitInside(image, sx, sy, pw, ph, screen, static_cast<int>(px - pw / 2.0) - cx,
                   static_cast<int>(py - ph / 2.0) - cy);
    };
    int sx = 0, sy = 0;
    switch (g->dessin) {
    case Dessin::Bille:
        pose(11, 0, 3, 3, trainee[4][0], trainee[4][1]);
        pose(7, 0, 4, 4, trainee[2][0], trainee[2][1]);
        break;
    case Dessin::Fleche:
        if (dy < 0) sx = w * anim;
        if (dy > 0) sx = w * (anim + 2);
        if (dx < 0) {
            sx = 28;
            sy = h * anim;
        }
        if (dx > 0) {
            sx = 44;
            sy = h * anim;
        }
        break;
    case Dessin::Carreau:
        if (dy < 0) sy = h * anim;
        if (dy > 0) {
            sx = w;
            sy = h * anim;
        }
        if (dx < 0) {
            sx = w * anim + 32;
            sy = 0;
        }
        if (dx > 0) {
            sx = w * anim + 48;
            sy = 0;
        }
        break;
    case Dessin::Fixe:
        break;
    case Dessin::Boule:
        pose(28, 16 * anim, 8, 8, trainee[6][0], trainee[6][1]);
        pose(16, 16 * anim, 12, 12, trainee[3][0], trainee[3][1]);
        sy = 16 * anim;
        break;
    case Dessin::Pendu:
        blitInside(image, w * anim, 0, w, h, screen, static_cast<int>(x - w / 2.0) - cx,
                   static_cast<int>(y) - cy);
        return;
    case Dessin::Colonne:
        sy = h * anim;
        break;
    case Dessin::Rangee:
        sx = w * anim;
        sy = g->rangee;
        break;
    }
    pose(sx, sy, w, h, x, y);
}
