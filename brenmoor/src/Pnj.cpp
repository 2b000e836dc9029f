#include "Pnj.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Picture.h"

#include <string>

namespace {

// Kind 47 walks off the first screen at the start of the story.
const int kSortie47 = 648;
// Kinds 49 and 50 walk to these columns, then up to this row.
const int kColonne49 = 208, kColonne50 = 96, kHaut4950 = 64;
// Kind 33's path at story step 9: its corner column and two rows.
const int kColonne33 = 1112, kRangee33 = 264, kHaut33 = 248;
// Kind 46's path at story step 14.
const int kBas46 = 200, kColonne46 = 216;
// Zone 20 keeps its characters where they are at room entry.
const int kZoneSansRevie = 20;

} // namespace

Pnj::Pnj(Jeu* j, int type, int i, int k, int msg)
    : jeu(j), id(type), message(msg), disposition(0), immo(false), typeIA(4) {
    if (id == 0) return;
    // Unknown kinds have no picture of their own and are never drawn.
    if (genre(id))
        image = loadPicture(
            ("data/images/personnage/personnage" + std::to_string(id) + ".png").c_str());
    x = i;
    y = k;
    saveEmpl();
    animMax = 1;
    init();
}

Pnj::~Pnj() {}

void Pnj::init() {
    const Genre* g = genre(id);
    if (!g) return;
    w = g->w;
    h = g->h;
    animMax = g->animMax;
    disposition = g->disposition;
    immo = g->immo;
    typeIA = g->typeIA;
    SDL_Rect* r = zoneBase->getZone();
    r->x = 0;
    r->y = static_cast<Sint16>(g->boiteW ? g->boiteY : 0);
    r->w = static_cast<Uint16>(g->boiteW ? g->boiteW : w);
    r->h = static_cast<Uint16>(g->boiteW ? g->boiteH : h);
    if (id == 47 && jeu && jeu->getZone() == 1) direction = N;
}

void Pnj::etape(SDL_Surface* screen) {
    if (id == 0 || vie == 0) return;
    const bool stop = jeu->getStop();
    if (!stop) IA();
    if (vie == 0 || !image) return;
    int sx = 0, sy = h * anim;
    if (disposition == 0) sx = w * direction;
    if (disposition == 2) sx = w * (direction % 2);
    const Joueur* j = jeu->getJoueur();
    if (id == 46 && (!j || j->getAvancement() != 14)) sy = 2 * h;
    blitInside(image, sx, sy, w, h, screen, x - jeu->getPhg(0), y - jeu->getPhg(1));
    if (animMax != 0 && clockTicks() - ticks > 240 && !stop) {
        anim++;
        if (anim > animMax) anim = 0;
        ticks = clockTicks();
    }
}

void Pnj::IA() {
    if (scripts()) return;
    if (immo) return;
    if (parle()) return;
    if (typeIA == 4) bouge();
}

bool Pnj::scripts() {
    Joueur* j = jeu->getJoueur();
    if (!j) return false;
    const int zone = jeu->getZone(), avancement = j->getAvancement();
    switch (id) {
    case 47:
        if (avancement == 1 && zone == 1 && vie != 0) {
            direction = E;
            x++;
            if (x >= kSortie47) {
                vie = 0;
                j->setImmo(false);
            }
        }
        return false;
    case 33:
        if (avancement == 9) marche33();
        return false;
    case 46:
        if (avancement != 14) return false;
        if (y < kBas46) {
            direction = S;
            moveY(1);
        } else if (x > kColonne46) {
            direction = W;
            moveX(-1);
        } else {
            direction = S;
            j->setAvancement(15);
        }
        return false;
    case 49:
        return marcheHaut(kColonne49, 1);
    case 50:
        return marcheHaut(kColonne50, -1);
    default:
        return false;
    }
}

void Pnj::marche33() {
    if (y >= kRangee33) {
        if (x > kColonne33) {
            direction = W;
            moveX(-1);
        } else {
            direction = N;
            moveY(-1);
        }
    } else if (x > kColonne33) {
        if (y > kHaut33) {
            direction = S;
            moveY(1);
        } else {
            direction = W;
            moveX(-1);
        }
    } else if (y > kHaut33) {
        direction = N;
        moveY(-1);
    } else {
        direction = S;
        jeu->getJoueur()->setAvancement(10);
    }
}

bool Pnj::marcheHaut(int xFin, int sens) {
    if (immo) return true;
    if ((xFin - x) * sens > 0) {
        direction = sens > 0 ? E : W;
        moveX(sens);
    } else if (y > kHaut4950) {
        direction = N;
        moveY(-1);
    } else {
        immo = true;
        return true;
    }
    return false;
}

// Neither a wall, a hole nor water: a character never falls, swims or flies.
bool Pnj::barre(int bx, int by, int bw, int bh) {
    return jeu->isArlen(bx, by, bw, bh) || jeu->isEnnemi(bx, by, bw, bh, 0, 0) ||
           jeu->isPnj(bx, by, bw, bh, listId) || !jeu->isNotFull(bx, by, bw, bh, 0, 0, 0);
}

void Pnj::revie() {
    if (jeu && jeu->getZone() == kZoneSansRevie) return;
    for (Pnj* p = this; p; p = p->getSuivant()) {
        p->vie = 1;
        p->x = p->xDep;
        p->y = p->yDep;
    }
}
