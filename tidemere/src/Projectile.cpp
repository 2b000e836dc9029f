#include "Projectile.h"

#include "Audio.h"
#include "Clock.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"
#include "VolKit.h"

#include <string>

namespace {

// How the effect reaches what it touches.
enum class Coup {
    Aucun,  // no effect
    Pointe, // a 1 by 1 point at the leading edge
    Boite,  // the whole box
};

// What a hit does to the projectile.
enum class Suite { Rien, Retire, Retour, Feu, Casse };

struct Boite {
    int x, y, w, h;
};

struct Genre {
    int premier, dernier; // the kinds of the row
    const char* image;    // below data/images/
    int w, h;
    Boite vertical, horizontal; // box when flying up or down, left or right
    int animMax;
    int vanim; // 0 keeps the current one
    int portee;
    int son; // played when the kind is set; 0 for none
    Coup coup;
    int arme, force;              // Jeu::testEpee; arme -1 for none
    int degat, forceDegat, recul; // Jeu::testDegat against the hero; degat -1 for none
    Suite suite;
};

const Boite B16 = {0, 0, 16, 16};
const Boite B17 = {0, 0, 17, 17};
const Boite B28 = {0, 0, 28, 28};
const Boite B32 = {0, 0, 32, 32};
const Boite FLECHE_V = {4, 0, 7, 16};
const Boite FLECHE_H = {0, 4, 16, 7};

const Genre GENRES[] = {
    // clang-format off
    //  kinds     picture                       w   h   up/down        left/right   frames  ms  range sound hit           weapon force  hero kind force push  on a hit
    {1,   1,   "objet/projectiles.png",      16, 16, FLECHE_V,      FLECHE_H,       0, 120,   0,  0, Coup::Pointe,  2,  2,  -1, 0, 0,  Suite::Retire},
    {2,   2,   "objet/projectilesarg.png",   16, 16, FLECHE_V,      FLECHE_H,       0, 120,   0,  0, Coup::Pointe,  2,  5,  -1, 0, 0,  Suite::Retire},
    {3,   3,   "objet/grappin.png",          12, 12, {0, 0, 12, 8}, {0, 0, 8, 12},  0, 120, 208,  0, Coup::Pointe,  3,  1,  -1, 0, 0,  Suite::Retour},
    {4,   4,   "objet/bombe.png",            16, 16, B16,           B16,           30, 120,   0,  0, Coup::Boite,   7,  5,   7, 5, 16, Suite::Rien},
    {5,   5,   "objet/magie.png",            17, 17, B17,           B17,            0, 120,   0,  0, Coup::Boite,   4,  3,  -1, 0, 0,  Suite::Feu},
    {6,   6,   "objet/magie.png",            17, 17, B17,           B17,            0, 120,   0,  0, Coup::Boite,   5,  3,  -1, 0, 0,  Suite::Retire},
    {7,   7,   "objet/feu.png",              16, 16, B16,           B16,            5, 120,   0,  0, Coup::Boite,   4,  1,  -1, 0, 0,  Suite::Rien},
    {8,   8,   "objet/plouf.png",            16, 16, B16,           B16,            3,  40,   0, 31, Coup::Aucun,  -1,  0,  -1, 0, 0,  Suite::Rien},
    {9,   12,  "objet/buisson.png",          27, 43, {0, 0, 27, 43}, {0, 0, 27, 43}, 6, 120,  0, 38, Coup::Aucun,  -1,  0,  -1, 0, 0,  Suite::Rien},
    {15,  15,  "ennemi/explo.png",           28, 28, B28,           B28,            6,  60,   0,  0, Coup::Aucun,  -1,  0,  -1, 0, 0,  Suite::Rien},
    {16,  16,  "arlen/exploLapin.png",       28, 28, B28,           B28,            3,  60,   0,  0, Coup::Aucun,  -1,  0,  -1, 0, 0,  Suite::Rien},
    {17,  17,  "arlen/exploVael.png",        28, 28, B28,           B28,            3,  60,   0,  0, Coup::Aucun,  -1,  0,  -1, 0, 0,  Suite::Rien},
    {19,  19,  "arlen/gel.png",              42, 36, {0, 0, 42, 36}, {0, 0, 42, 36}, 0, 120,  0,  0, Coup::Aucun,  -1,  0,  -1, 0, 0,  Suite::Rien},
    {20,  20,  "arlen/splash.png",           32, 32, B32,           B32,            4, 120,   0,  0, Coup::Aucun,  -1,  0,  -1, 0, 0,  Suite::Rien},
    {21,  22,  "arlen/objets.png",           16, 16, B16,           B16,            0, 120,  64,  0, Coup::Boite,   9,  1,  -1, 0, 0,  Suite::Casse},
    {23,  23,  "arlen/objets.png",           16, 16, B16,           B16,            0, 120,  64,  0, Coup::Boite,   9,  2,  -1, 0, 0,  Suite::Casse},
    {24,  24,  "arlen/objets.png",           16, 16, B16,           B16,            0, 120,  64,  0, Coup::Boite,   9,  1,  -1, 0, 0,  Suite::Casse},
    {25,  25,  "arlen/objets.png",           16, 16, B16,           B16,            0, 120,  64,  0, Coup::Boite,   9,  2,  -1, 0, 0,  Suite::Casse},
    {26,  27,  "arlen/objets.png",           16, 16, B16,           B16,            0, 120,  64,  0, Coup::Boite,   9,  4,  -1, 0, 0,  Suite::Casse},
    {28,  28,  "arlen/objets.png",           16, 16, B16,           B16,            0, 120,  64,  0, Coup::Boite,   9,  2,  -1, 0, 0,  Suite::Casse},
    {29,  29,  "arlen/objets.png",           16, 16, B16,           B16,            0, 120, 128,  0, Coup::Boite,  -1,  0,   9, 2, 16, Suite::Casse},
    {30,  30,  "objet/projectilesfeu.png",   16, 16, FLECHE_V,      FLECHE_H,       0, 120,   0,  0, Coup::Pointe,  4, 10,  -1, 0, 0,  Suite::Retire},
    {31,  31,  "objet/projectilesglace.png", 16, 16, FLECHE_V,      FLECHE_H,       0, 120,   0,  0, Coup::Pointe,  5,  7,  -1, 0, 0,  Suite::Retire},
    {32,  32,  "objet/projectileslum.png",   16, 16, FLECHE_V,      FLECHE_H,       0, 120,   0,  0, Coup::Pointe, 11, 20,  -1, 0, 0,  Suite::Retire},
    {33,  33,  "objet/projectilesor.png",    16, 16, FLECHE_V,      FLECHE_H,       0, 120,   0,  0, Coup::Pointe, 21,  1,  -1, 0, 0,  Suite::Retire},
    {40,  40,  "objet/Zzzz.png",              8, 16, {0, 0, 8, 16}, {0, 0, 8, 16},  3, 240,   0,  0, Coup::Aucun,  -1,  0,  -1, 0, 0,  Suite::Rien},
    {41,  41,  "objet/naufrage.png",         32, 32, B32,           B32,            3,  60,   0,  0, Coup::Aucun,  -1,  0,  -1, 0, 0,  Suite::Rien},
    {42,  42,  "objet/Wagon.png",             2, 26, {0, 0, 2, 26}, {0, 0, 2, 26},  0,   0,   0,  0, Coup::Aucun,  -1,  0,  -1, 0, 0,  Suite::Rien},
    {130, 130, "arlen/objets.png",           16, 16, B16,           B16,            0, 120,  64,  0, Coup::Boite,   9,  4,  -1, 0, 0,  Suite::Casse},
    {140, 140, "objet/bombe.png",            32, 32, B32,           B32,            0, 120,   0, 16, Coup::Boite,   7,  5,   7, 5, 16, Suite::Rien},
    // clang-format on
};

const Genre* genre(int type) {
    for (const Genre& g : GENRES)
        if (type >= g.premier && type <= g.dernier) return &g;
    return nullptr;
}

bool estFleche(int type) {
    return type == 1 || type == 2 || (type >= 30 && type <= 33);
}

// Thrown objects and the dropped rock.
bool estLance(int type) {
    return (type >= 21 && type <= 29) || type == 130;
}

void pasUnite(Direction d, int& dx, int& dy) {
    dx = d == W ? -1 : (d == E ? 1 : 0);
    dy = d == N ? -1 : (d == S ? 1 : 0);
}

// Where the grapple's pull first puts the hero, from the hook's box, and the
// way it then steps him back.
struct Tirage {
    bool vertical;
    int decalage, pas;
};
const Tirage TIRAGES[4] = {{true, -11, 2}, {true, -17, -2}, {false, 1, 2}, {false, -9, -2}};

Direction sensDuPas(int dx, int dy) {
    if (dy < 0) return N;
    if (dy > 0) return S;
    return dx < 0 ? W : E;
}

} // namespace

Projectile::Projectile(Jeu* j, int type, Direction d, int i, int k, int v)
    : jeu(j), id(type), direction(d), x(i), y(k), anim(0), animMax(0), vanim(120), vie(1),
      niveau(0), vitesse(v), image(nullptr), sens(1), parcouru(0), portee(0), w(0), h(0), zoneX(0),
      zoneY(0), zoneW(0), zoneH(0), ticks(0) {
    changeType(type);
    ticks = clockTicks();
}

Projectile::~Projectile() {
    freePicture(image);
}

SDL_Rect Projectile::getZone() const {
    return {static_cast<Sint16>(zoneX), static_cast<Sint16>(zoneY), static_cast<Uint16>(zoneW),
            static_cast<Uint16>(zoneH)};
}

void Projectile::jouerSon(int son) {
    if (jeu) jeu->son(son);
}

void Projectile::changeType(int type) {
    id = type;
    freePicture(image);
    image = nullptr;
    const Genre* g = genre(type);
    if (!g) return;
    image = loadPicture((std::string("data/images/") + g->image).c_str());
    w = g->w;
    h = g->h;
    const Boite& b = (direction == N || direction == S) ? g->vertical : g->horizontal;
    zoneX = b.x;
    zoneY = b.y;
    zoneW = b.w;
    zoneH = b.h;
    animMax = g->animMax;
    if (g->vanim > 0) vanim = g->vanim;
    portee = g->portee;
    if (estLance(type) && type != 29 && direction == N) portee = 56;
    if (g->son) jouerSon(g->son);
    if (estLance(type) && vitesse == 0) {
        anim = 1;
        animMax = 4;
        jouerSon(36);
    }
}

void Projectile::casse() {
    vitesse = 0;
    anim = 1;
    animMax = 4;
    jouerSon(36);
    ticks = clockTicks();
}

void Projectile::move(int dx, int dy) {
    if (estFleche(id) && animMax > 0) return;
    Monde* m = jeu->getMonde();
    const int bx = x + dx + zoneX, by = y + dy + zoneY;
    if (!(bx > m->regionValue(0) && bx + zoneW < m->regionValue(2) && by > m->regionValue(1) &&
          by + zoneH < m->regionValue(3))) {
        fin();
        return;
    }
    if (id == 3) {
        testAgrippe();
        if (vie <= 0) return;
    }
    int px, py;
    pointeAvant(sensDuPas(dx, dy), 4, bx, by, zoneW, zoneH, px, py);
    const int code = m->murValue(px, py);
    const bool bloque = niveau == 0 && codeMur(code);
    niveau += niveauRebord(code, dx, dy);
    if ((bloque || niveau < 0 || (portee > 0 && parcouru >= portee)) && sens == 1) {
        fin();
        return;
    }
    x += dx;
    y += dy;
    parcouru += sens == 1 ? 1 : -1;
    if (id == 3 && parcouru <= 0) {
        vie = 0;
        jeu->getJoueur()->setTypeAnim(0);
    }
}

void Projectile::fin() {
    if (estFleche(id)) {
        animMax = 5;
        anim = 1;
    } else if (id == 3) {
        sens = 2;
    } else if (id == 5) {
        changeType(7);
        vitesse = 0;
        jouerSon(29);
    } else if (estLance(id)) {
        const bool auBout = parcouru >= portee;
        if (auBout && jeu->isWater(x, y, w, h)) {
            vie = 0;
            jeu->ajouteProjectile(8, direction, x, y, 0);
        } else if (auBout && jeu->isVide(x, y, w, h)) {
            vie = 0;
            jouerSon(6);
        } else {
            casse();
        }
    } else {
        vie = 0;
    }
}

// Places the hero from the hook back towards where he stood, 2 pixels at a
// time, never past that place; when no place is free he stays where he was.
bool Projectile::tire(bool vertical, int depart, int pas) {
    Joueur* j = jeu->getJoueur();
    const int avant = vertical ? j->getY() : j->getX();
    auto place = [&](int v) { vertical ? j->setY(v) : j->setX(v); };
    int v = depart;
    for (;;) {
        place(v);
        if (j->verifZone()) return true;
        if ((avant - v) * pas <= 0) break;
        v += pas;
        if ((avant - v) * pas < 0) v = avant;
    }
    place(avant);
    return false;
}

void Projectile::testAgrippe() {
    if (niveau > 0 || direction < N || direction > E) return;
    const int bx = x + zoneX, by = y + zoneY;
    int px, py;
    pointeAvant(direction, 0, bx, by, zoneW, zoneH, px, py);
    if (jeu->getMonde()->murValue(px, py) != 11) return;
    vie = 0;
    const Tirage& t = TIRAGES[direction];
    tire(t.vertical, (t.vertical ? by : bx) + t.decalage, t.pas);
    Joueur* j = jeu->getJoueur();
    j->setTypeAnim(0);
    if (direction == N) jeu->testFin();
    jeu->verifZoneJoueur(j->getX(), j->getY() + 8, 16, 16, 2);
    if (direction != N) jeu->testFin();
}

void Projectile::attaque() {
    const Genre* g = genre(id);
    if (!g || g->coup == Coup::Aucun) return;
    if (id == 3 && sens != 1) return;
    if (id == 4 && anim != 30) return;
    int bx = x + zoneX, by = y + zoneY, bw = zoneW, bh = zoneH;
    if (g->coup == Coup::Pointe) {
        int px, py;
        pointeAvant(direction, 4, bx, by, zoneW, zoneH, px, py);
        bx = px;
        by = py;
        bw = bh = 1;
    }
    int arme = g->arme;
    if (id == 33 && jeu->getZone() == 60) arme = 12;
    bool touche = false;
    if (arme >= 0 && jeu->testEpee(bx, by, bw, bh, arme, g->force, direction)) touche = true;
    if (g->degat >= 0 &&
        jeu->testDegat(bx, by, bw, bh, g->degat, g->forceDegat, direction, g->recul))
        touche = true;
    if (!touche) return;
    switch (g->suite) {
    case Suite::Retire:
        vie = 0;
        break;
    case Suite::Retour:
        sens = 2;
        break;
    case Suite::Feu:
        changeType(7);
        vitesse = 0;
        jouerSon(29);
        break;
    case Suite::Casse:
        if (vitesse > 0) casse();
        break;
    case Suite::Rien:
        break;
    }
}

void Projectile::draw(SDL_Surface* screen) {
    // A walk rather than a call per node: the chain may be long.
    for (Projectile* p = this; p; p = p->getSuivant()) {
        p->dessine(screen);
        Projectile* s = p->getSuivant();
        if (s && s->vie <= 0) p->enleve(s);
    }
}

void Projectile::dessine(SDL_Surface* screen) {
    Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    if (id == 3 && j && (j->getTypeAnim() == 20 || j->getTypeAnim() == 23)) vie = 0;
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
            if (niveau == 0 || (id >= 21 && id <= 27)) attaque();
        }
    }
    if (vie <= 0) return;
    if (vitesse == 0 && (niveau == 0 || estLance(id))) attaque();

    if (id == 19 && j && j->getGel() == 0 && animMax <= 1) {
        anim = 1;
        animMax = 2;
    }
    dessineSprite(screen);
    if (id == 3) dessinChaine(screen);
    if (id == 6) dessinTrainee(screen);

    if (!stop && clockTicks() - ticks > static_cast<Uint32>(vanim > 0 ? vanim : 0)) {
        ticks = clockTicks();
        anim++;
        if (anim > animMax) {
            anim = 0;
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
            if (id == 41) {
                animMax = 1;
                vanim = 480;
            }
        }
        if (id == 4 && anim == 30) {
            zoneX = zoneY = 0;
            zoneW = zoneH = w = h = 32;
            x -= 8;
            y -= 8;
            jouerSon(16);
        }
        if (estLance(id) && (anim == 2 || anim == 3)) {
            zoneX = zoneY = 0;
            zoneW = zoneH = w = h = anim == 2 ? 24 : 32;
            x -= 4;
            y -= 4;
        }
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

void Projectile::dessinTrainee(SDL_Surface* screen) {
    dessineTrainee(image, screen, direction, x - jeu->getPhg(0), y - jeu->getPhg(1), parcouru);
}

void Projectile::dessinChaine(SDL_Surface* screen) {
    dessineChaine(image, screen, direction, x - jeu->getPhg(0), y - jeu->getPhg(1), parcouru);
}
