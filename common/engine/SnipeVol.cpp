#include "Snipe.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"
#include "Programme.h"
#include "SnipeTables.h"
#include "VolKit.h"

#include <cmath>
#include <string>

// The setting up of an aimed shot from the program's kinds (SnipeTables.h),
// its box, flight, end, list walk, return by the sword and pictures, the same
// in every program. The program's Snipe holds the members jeu, id, x, y, dx,
// dy, anim, animMax, vanim, vie, niveau, image, w, h, renvoye, force,
// renvoyable, degat, trainee[TRAINEE][2] and ticks, and its own attaque().

Snipe::Snipe(Jeu* j, int type, double a, double b, double c, double d)
    : jeu(j), id(type), x(a), y(b), dx(c), dy(d), anim(0), animMax(0), vanim(120), vie(1),
      niveau(0), image(nullptr), w(0), h(0), renvoye(false), force(0), renvoyable(false), degat(4),
      ticks(0) {
    for (auto& p : trainee) {
        p[0] = x;
        p[1] = y;
    }
    if (const GenreSnipe* g = genreSnipe(id)) {
        image = loadPicture(
            ("data/images/objet/projectiles" + std::to_string(g->image) + ".png").c_str());
        force = g->force;
        degat = g->degat;
        renvoyable = g->renvoyable;
        animMax = g->animMax;
        if (g->vitesseFixe) {
            dx = g->fixeDx;
            dy = g->fixeDy;
        }
        taille();
    }
    ticks = clockTicks();
}

void Snipe::taille() {
    const GenreSnipe* g = genreSnipe(id);
    if (!g) return;
    w = g->wV;
    h = g->hV;
    if (!g->parAxe) return;
    if (kSnipeArreteSansBoite) w = h = 0;
    if (dy != 0) {
        w = g->wV;
        h = g->hV;
    }
    if (dx != 0) {
        w = g->wH;
        h = g->hH;
    }
}

void Snipe::fin() {
    const GenreSnipe* g = genreSnipe(id);
    if (!g || !g->rebondit) {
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
        // A convex corner, or a ledge that would leave it below its level:
        // neither side is to blame; left as it was it would hang there for
        // good, so it goes back the way it came.
        dx = -dx;
        dy = -dy;
    }
}

Snipe::~Snipe() {
    freePicture(image);
}

void Snipe::draw(SDL_Surface* screen) {
    // A walk rather than a call per node: the chain may be long.
    for (Snipe* s = this; s;) {
        s->etape(screen);
        Snipe* n = s->getSuivant();
        while (n && n->vie == 0) {
            s->enleve(n);
            n = s->getSuivant();
        }
        s = n;
    }
}

void Snipe::etape(SDL_Surface* screen) {
    if (id <= 0 || vie == 0) return;
    const bool stop = jeu->getStop();
    if (!stop) depl();
    if (vie == 0) return;
    dessin(screen);
    attaque();
    if (clockTicks() - ticks > static_cast<Uint32>(vanim) && !stop) {
        ticks = clockTicks();
        anim++;
        if (anim > animMax) {
            anim = 0;
            if (id == 6) vie = 0;
        }
    }
}

bool Snipe::mur(double px, double py) {
    return codeMur(jeu->getMonde()->murValue(static_cast<int>(px), static_cast<int>(py)));
}

void Snipe::depl() {
    Monde* m = jeu->getMonde();
    const double nx = x + dx, ny = y + dy;
    if (nx <= m->regionValue(0) || nx >= m->regionValue(2) || ny <= m->regionValue(1) ||
        ny >= m->regionValue(3)) {
        fin();
        return;
    }
    const int code = m->murValue(static_cast<int>(nx), static_cast<int>(ny));
    const int n = niveau + niveauRebord(code, dx, dy);
    if ((codeMur(code) && n == 0) || n < 0) {
        // The level stays as it was: a bouncing shot turns back on the
        // level it came from instead of sinking below it for good.
        fin();
        return;
    }
    niveau = n;
    for (int k = TRAINEE - 1; k > 0; k--) {
        trainee[k][0] = trainee[k - 1][0];
        trainee[k][1] = trainee[k - 1][1];
    }
    trainee[0][0] = x;
    trainee[0][1] = y;
    x = nx;
    y = ny;
}

namespace {

double absolu(double v) {
    return kRenvoiSimple ? std::fabs(static_cast<float>(v)) : std::fabs(v);
}

} // namespace

bool Snipe::renvoit(Direction d) {
    Joueur* j = jeu->getJoueur();
    if (renvoye || !renvoyable || !j || j->getEpee() < kEpeeRenvoi) return false;
    if (d == N || d == S) {
        dy = absolu(dy);
        if (dy == 0) {
            dy = absolu(dx);
            dx = 0;
        }
        if (d == N) dy = -dy;
    } else {
        dx = absolu(dx);
        if (dx == 0) {
            dx = absolu(dy);
            dy = 0;
        }
        if (d == W) dx = -dx;
    }
    if (id == 3) taille();
    renvoye = true;
    return true;
}

int Snipe::bord(double c, int n) {
    return kSnipeBordDuCentreEntier ? static_cast<int>(c) - n / 2 : static_cast<int>(c - n / 2.0);
}

void Snipe::dessin(SDL_Surface* screen) {
    const GenreSnipe* g = genreSnipe(id);
    if (!g || !image) return;
    const int cx = jeu->getPhg(0), cy = jeu->getPhg(1);
    // A picture of pw by ph from (sx, sy) with its top-left corner at world (px, py).
    auto pose = [&](int sx, int sy, int pw, int ph, int px, int py) {
        blitInside(image, sx, sy, pw, ph, screen, px - cx, py - cy);
    };
    // The same, centred on world point (px, py).
    auto centre = [&](int sx, int sy, int pw, int ph, double px, double py) {
        pose(sx, sy, pw, ph, static_cast<int>(px - pw / 2.0), static_cast<int>(py - ph / 2.0));
    };
    int sx = 0, sy = 0;
    switch (g->dessin) {
    case DessinSnipe::Bille:
        centre(11, 0, 3, 3, trainee[4][0], trainee[4][1]);
        centre(7, 0, 4, 4, trainee[2][0], trainee[2][1]);
        break;
    case DessinSnipe::Fleche:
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
    case DessinSnipe::Carreau:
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
    case DessinSnipe::Fixe:
        break;
    case DessinSnipe::Boule:
        centre(28, 16 * anim, 8, 8, trainee[6][0], trainee[6][1]);
        centre(16, 16 * anim, 12, 12, trainee[3][0], trainee[3][1]);
        sy = 16 * anim;
        break;
    case DessinSnipe::Pendu:
        pose(w * anim, 0, w, h, bord(x, w), static_cast<int>(y));
        return;
    case DessinSnipe::Colonne:
        sy = h * anim;
        break;
    case DessinSnipe::Rangee:
        sx = w * anim;
        sy = g->rangee;
        break;
    }
    pose(sx, sy, w, h, bord(x, w), bord(y, h));
}
