#ifndef ENNEMIKIT_H
#define ENNEMIKIT_H

#include "Personnage.h"
#include "Picture.h"
#include "Random.h"

#include <SDL.h>
#include <string>

// What every program's enemies do alike: sight, the wander draw, aimed
// velocity, the counters of the animation step, the sheet layouts and the
// damage a force does against a defence.

// Damage of a force against a defence; a positive force always does 1.
int degatsContre(int force, int defense);

// Velocity of an aimed shot by (dx, dy) towards its target: sqrt(12) along
// the line, 12 when straight, each component clamped to -4 .. 4.
void vitesseVisee(double dx, double dy, double& vx, double& vy);

// The hero's body (x to x + 16, y + 8 to y + 24) against a box grown by
// `portee` on every side.
bool voitHeros(int bx, int by, int bw, int bh, int portee, int heroX, int heroY);

// One wander draw, 0 to 99: the step it makes (dx, dy) and the facing it
// turns to (0 up, 1 down, 2 left, 3 right). r 5 to 8 stands still; others
// keep going the way the enemy faces.
void pasErrance(int r, int& direction, int& dx, int& dy);

// A box against the screen seen from the camera (cx, cy).
bool surEcran(int x, int y, int w, int h, int cx, int cy);

// The frame that the shooting kinds 15, 16, 27, 30 and 31 of brenmoor and
// caldrith show at step `anim`; -1 for other kinds.
int frameTireur(int id, int anim);

// The invincibility counter after one animation step.
int invincibleSuivant(int invincible, int duree);
// The freeze counter after one animation step: it ends once it reaches or
// passes its length, so a freeze of length 0 ends at the next step.
int gelSuivant(int gel, int dureeGel, int vanim);

// Where a frame lies in a sheet of the given layout: 0 columns by facing and
// rows by frame, 1 frames in one row, 2 two columns (facing modulo 2).
void sourceDisposition(int disposition, int direction, int frame, int w, int h, int& sx, int& sy);

// The sheet of an enemy of kind `id`: the one of the first enemy of the kind
// in the chain `liste` (the game's enemy list), not owned; otherwise loaded
// from data/images/ennemi/, owned (`propre`). Kind 70's has no colour key.
template <class T>
SDL_Surface* feuilleEnnemi(T* liste, const T* soi, int id, bool& propre) {
    for (T* e = liste; e; e = e->getSuivant())
        if (e != soi && e->getEnnId() == id && e->getImage()) {
            propre = false;
            return e->getImage();
        }
    const std::string f = "data/images/ennemi/ennemi" + std::to_string(id) + ".png";
    propre = true;
    return id == 70 ? loadPictureOpaque(f.c_str()) : loadPicture(f.c_str());
}

// Knock-back: `recul` one-pixel steps the way of the blow, each a checked
// move that may cross holes and water (fly and swim forced on).
template <class T>
void recule(T& e, Direction d, int recul, int spectre) {
    for (int i = 0; i < recul; i++) {
        switch (d) {
        case N:
            e.moveY(-1, 1, 1, spectre);
            break;
        case S:
            e.moveY(1, 1, 1, spectre);
            break;
        case W:
            e.moveX(-1, 1, 1, spectre);
            break;
        case E:
            e.moveX(1, 1, 1, spectre);
            break;
        }
    }
}

// One chase step: a pixel on each axis towards the target, from the centre
// across and the bottom of the hit box.
template <class T>
void poursuit(T& e, int cx, int fy, int tx, int ty) {
    if (cx < tx)
        e.moveX(1);
    else if (cx > tx)
        e.moveX(-1);
    if (fy < ty)
        e.moveY(1);
    else if (fy > ty)
        e.moveY(-1);
}

// The facing towards the hero from (dx, dy) = enemy - hero: sideways when
// `deCote`, else up or down.
Direction faceVers(int dx, int dy, bool deCote);

// The straight shots of brenmoor and caldrith by enemy kind: shot kind, sound
// (0 none) and how much lower than the centre it starts; other kinds fire
// shot 2 silently.
struct TirDroit {
    int kind, shot, son, bas;
};
constexpr TirDroit TIRS_DROITS[] = {{15, 2, 29, 0}, {16, 3, 28, 4}, {30, 3, 28, 4}, {27, 4, 35, 0}};

// One straight shot at 4 pixels a frame in the enemy's facing, from its
// centre, when the hero is in sight.
template <class T>
void tireDroit(T& e) {
    if (!e.distance()) return;
    int shot = 2, son = 0, bas = 0;
    for (const TirDroit& t : TIRS_DROITS)
        if (t.kind == e.getEnnId()) {
            shot = t.shot;
            son = t.son;
            bas = t.bas;
        }
    static const int VX[4] = {0, 0, -4, 4}, VY[4] = {-4, 4, 0, 0};
    const int d = e.getDirection() >= N && e.getDirection() <= E ? e.getDirection() : S;
    if (son) e.getJeu()->son(son);
    e.getJeu()->ajouteSnipe(shot, e.getX() + e.getW() / 2, e.getY() + e.getH() / 2 + bas, VX[d],
                            VY[d]);
}

// One step up or down; blocked, it turns back with sound 21 when on screen.
// Other facings stay put.
template <class T>
void hautBas(T& e) {
    const Direction d = e.getDirection();
    if (d != N && d != S) return;
    if (e.moveY(d == N ? -1 : 1)) return;
    e.setDirection(d == N ? S : N);
    if (surEcran(e.getX(), e.getY(), e.getW(), e.getH(), e.getJeu()->getPhg(0),
                 e.getJeu()->getPhg(1)))
        e.getJeu()->son(21);
}

// One wander draw and its step.
template <class T>
void erre(T& e) {
    int d = e.getDirection(), dx = 0, dy = 0;
    pasErrance(randomScaled(100), d, dx, dy);
    if (dx) e.moveX(dx);
    if (dy) e.moveY(dy);
    e.setDirection(static_cast<Direction>(d));
}

// The drop slot (0 to 2) a roll of 0 to 11 takes, or -1 for none.
int slotTirage(int r);

// Whether a dropped pickup of kind d serves the hero now: money below its
// maximum, a heart below full life, arrows with the bow, bombs with bombs,
// magic with the lantern, each below its maximum; other kinds always.
template <class J>
bool dropUtile(const J& j, int d) {
    switch (d) {
    case 1:
    case 2:
    case 3:
        return j.getRubis() < j.getRubisMax();
    case 4:
        return j.getVie() < j.getVieMax();
    case 5:
        return j.hasObjet(0) && j.getFleche() < j.getFlecheMax();
    case 6:
        return j.hasObjet(2) && j.getBombe() < j.getBombeMax();
    case 7:
    case 8:
        return j.hasObjet(5) && j.getMagie() < j.getMagieMax();
    default:
        return true;
    }
}

#endif
