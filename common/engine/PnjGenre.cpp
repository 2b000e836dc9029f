#include "Pnj.h"

#include "Clock.h"
#include "Jeu.h"
#include "Picture.h"

#include <string>

// The characters of brenmoor and caldrith: set-up by the program's table of
// kinds (Pnj::genres), the frame of one character and the room entry.

namespace {

// Zone 20 keeps its characters where they are at room entry.
const int kZoneSansRevie = 20;

} // namespace

const Pnj::Genre* Pnj::genre(int kind) {
    if (kind < 1 || kind > NB_KINDS) return nullptr;
    for (const Genre& g : genres())
        for (int k : g.ids) {
            if (k == 0) break;
            if (k == kind) return &g;
        }
    return nullptr;
}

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
    // A kind outside the table keeps its size and its box (0, 0, w, h).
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
    initPropre();
}

void Pnj::etape(SDL_Surface* screen) {
    if (id == 0 || vie == 0) return;
    const bool stop = jeu->getStop();
    if (!stop) IA();
    if (vie == 0 || !image) return;
    int sx = 0;
    if (disposition == 0) sx = w * direction;
    if (disposition == 2) sx = w * (direction % 2);
    blitInside(image, sx, ligneImage(), w, h, screen, x - jeu->getPhg(0), y - jeu->getPhg(1));
    if (animMax != 0 && clockTicks() - ticks > 240 && !stop) {
        anim++;
        if (anim > animMax) anim = 0;
        ticks = clockTicks();
    }
}

void Pnj::revie() {
    if (jeu && jeu->getZone() == kZoneSansRevie) return;
    for (Pnj* p = this; p; p = p->getSuivant()) {
        p->vie = 1;
        p->x = p->xDep;
        p->y = p->yDep;
    }
}
