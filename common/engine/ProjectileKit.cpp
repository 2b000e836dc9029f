#include "Projectile.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"
#include "ProjectileTables.h"
#include "VolKit.h"

#include <string>

// What every program's projectiles hold the same: the setting up of a kind
// from the program's table (ProjectileTables.h), the one-pixel step with its
// ledges and walls, the end of a flight, the grapple's grip and pull, the
// hits, the bomb's blast and the breaking object's growth, the list walk, and
// the ice bolt's trail and the grapple's chain. Each
// program's Projectile has the members used here (jeu, id, direction, x, y,
// anim, animMax, vanim, vie, niveau, vitesse, image, sens, portee, w, h,
// zoneX, zoneY, zoneW, zoneH, ticks; the pixels flown through vol()), and its
// own per-frame step (dessine, which calls grandit after a frame step),
// pictures (dessineSprite) and what follows a grip (apresAgrippe).

namespace {

const int kSonCasse = 36;
const int kSonFeu = 29;
const int kSonTrou = 6;
const int kSonExplosion = 16;

Direction sensDuPas(int dx, int dy) {
    if (dy < 0) return N;
    if (dy > 0) return S;
    return dx < 0 ? W : E;
}

// Where the grapple's pull first puts the hero, from the tip's box, and the
// way he then steps back until he fits.
struct Tirage {
    bool vertical;
    int decalage, pas;
};
const Tirage TIRAGES[4] = {{true, -11, 2}, {true, -17, -2}, {false, 1, 2}, {false, -9, -2}};

} // namespace

Projectile::Projectile(Jeu* j, int type, Direction d, int i, int k, int v)
    : jeu(j), id(type), direction(d), x(i), y(k), anim(0), animMax(0), vanim(120), vie(1),
      niveau(0), vitesse(v), image(nullptr), sens(1), portee(0), w(0), h(0), zoneX(0), zoneY(0),
      zoneW(0), zoneH(0), ticks(0) {
    vol() = 0;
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
    const GenreProjectile* g = genreProjectile(type);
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
    portee = direction == N && g->porteeHaut > 0 ? g->porteeHaut : g->portee;
    if (g->son) jouerSon(g->son);
    if (estLance(type) && vitesse == 0) {
        anim = 1;
        animMax = 4;
        jouerSon(kSonCasse);
    }
}

void Projectile::casse() {
    vitesse = 0;
    anim = 1;
    animMax = 4;
    jouerSon(kSonCasse);
    ticks = clockTicks();
}

void Projectile::grandit() {
    if (id == 4 && anim == 30) {
        zoneX = zoneY = 0;
        zoneW = zoneH = w = h = 32;
        x -= 8;
        y -= 8;
        jouerSon(kSonExplosion);
    }
    if (estLance(id) && (anim == 2 || anim == 3)) {
        zoneX = zoneY = 0;
        zoneW = zoneH = w = h = anim == 2 ? 24 : 32;
        x -= 4;
        y -= 4;
    }
}

void Projectile::move(int dx, int dy) {
    if (estFleche(id) && animMax >= 1) return;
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
    if ((bloque || niveau < 0 || (portee > 0 && vol() >= portee)) && sens == 1) {
        fin();
        return;
    }
    x += dx;
    y += dy;
    vol() += sens == 1 ? 1 : -1;
    if (id == 3 && vol() <= 0) {
        vie = 0;
        if (Joueur* j = jeu->getJoueur()) j->setTypeAnim(0);
    }
}

void Projectile::fin() {
    if (estFleche(id)) {
        anim = 1;
        animMax = 5;
    } else if (id == 3) {
        sens = 2;
    } else if (id == 5) {
        changeType(7);
        vitesse = 0;
        jouerSon(kSonFeu);
    } else if (estLance(id)) {
        const bool auBout = vol() >= portee;
        if (auBout && jeu->isWater(x, y, w, h)) {
            vie = 0;
            jeu->ajouteProjectile(8, direction, x, y, 0);
        } else if (auBout && jeu->isVide(x, y, w, h)) {
            vie = 0;
            jouerSon(kSonTrou);
        } else {
            casse();
        }
    } else {
        vie = 0;
    }
}

// Puts the hero at `depart` and steps him 2 pixels at a time back towards where
// he stood until he fits, never past that place; when nothing fits he stays
// where he was. The pull has no other end.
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
    Joueur* j = jeu->getJoueur();
    if (!j) return;
    const int bx = x + zoneX, by = y + zoneY;
    int px, py;
    pointeAvant(direction, 0, bx, by, zoneW, zoneH, px, py);
    if (jeu->getMonde()->murValue(px, py) != 11) return;
    vie = 0;
    const Tirage& t = TIRAGES[direction];
    tire(t.vertical, (t.vertical ? by : bx) + t.decalage, t.pas);
    j->setTypeAnim(0);
    apresAgrippe();
}

void Projectile::attaque() {
    const GenreProjectile* g = genreProjectile(id);
    if (!g || g->coup == Coup::Aucun) return;
    if (id == 3 && sens != 1) return;
    if (id == 4 && anim != 30) return;
    int bx = x + zoneX, by = y + zoneY, bw = zoneW, bh = zoneH;
    if (g->coup == Coup::Pointe) {
        pointeAvant(direction, 4, x + zoneX, y + zoneY, zoneW, zoneH, bx, by);
        bw = bh = 1;
    }
    const int arme = g->arme >= 0 ? armeProjectile(*jeu, id, g->arme) : -1;
    bool touche = false;
    if (arme >= 0 && jeu->testEpee(bx, by, bw, bh, arme, g->force, direction)) touche = true;
    if (g->degat >= 0 &&
        blesseHeros(*jeu, bx, by, bw, bh, g->degat, g->forceDegat, direction, g->recul))
        touche = true;
    if (!touche) return;
    switch (g->suite) {
    case ApresVol::Retire:
        vie = 0;
        break;
    case ApresVol::Retour:
        sens = 2;
        break;
    case ApresVol::Feu:
        changeType(7);
        vitesse = 0;
        jouerSon(kSonFeu);
        break;
    case ApresVol::Casse:
        if (vitesse > 0) casse();
        break;
    case ApresVol::Rien:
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

void Projectile::dessinTrainee(SDL_Surface* screen) {
    dessineTrainee(image, screen, direction, x - jeu->getPhg(0), y - jeu->getPhg(1), vol());
}

void Projectile::dessinChaine(SDL_Surface* screen) {
    dessineChaine(image, screen, direction, x - jeu->getPhg(0), y - jeu->getPhg(1), vol());
}
