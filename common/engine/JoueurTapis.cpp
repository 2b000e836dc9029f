#include "Joueur.h"

#include "Jeu.h"
#include "Monde.h"
#include "Programme.h"

// Conveyor belts, the same in every program with belts: four ground tiles
// from kTapisPremier, every fourth, carry the hero up, down, left and right by
// 2 pixels per animation step; the tiles between are their animation. A
// program's Joueur has the members this uses: jeu, typeAnim, x, y and the
// tested moveX/moveY.

namespace {

struct Tapis {
    int tuile;
    bool horizontal;
    int d;
};
const Tapis TAPIS[] = {{kTapisPremier, false, -2},
                       {kTapisPremier + 4, false, 2},
                       {kTapisPremier + 8, true, -2},
                       {kTapisPremier + 12, true, 2}};
const int TAPIS_DERNIER = kTapisPremier + 15;
const int POINTS[6][2] = {{0, 8}, {8, 8}, {15, 8}, {0, 22}, {8, 22}, {15, 22}};
// Lifting and falling are not carried.
const int SANS_TAPIS[] = {17, 23};

} // namespace

void Joueur::testTapis() {
    for (int t : SANS_TAPIS)
        if (typeAnim == t) return;
    Monde* monde = jeu ? jeu->getMonde() : nullptr;
    if (!monde) return;
    const int ox = x, oy = y;
    auto avance = [this](const Tapis& t) {
        if (t.horizontal)
            moveX(t.d, 2);
        else
            moveY(t.d, 2);
    };
    const int sous = monde->motifValue(x + 8, y + 20);
    if (sous >= kTapisPremier && sous <= TAPIS_DERNIER) {
        for (const Tapis& t : TAPIS)
            if (t.tuile == sous) avance(t);
    } else {
        for (const Tapis& t : TAPIS)
            for (const auto& pt : POINTS)
                if (monde->motifValue(x + pt[0], y + pt[1]) == t.tuile) {
                    avance(t);
                    break;
                }
    }
    if (x != ox || y != oy) jeu->testFin();
}
