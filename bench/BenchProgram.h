#ifndef BENCH_BENCHPROGRAM_H
#define BENCH_BENCHPROGRAM_H

#include <vector>

class Ennemi;
class Jeu;

// What the benchmark asks of the program it is built for. Each program answers
// in its own folder beside this file (<program>/BenchProgram.cpp).

// A place to draw: a zone and the hero's spot in it.
struct Lieu {
    int zone, x, y;
};

// A kind of place measured on its own; zone 0 stands for the middle of the
// largest outdoor zone.
struct LieuNomme {
    const char* nom;
    Lieu lieu;
};
const std::vector<LieuNomme>& lieuxMesures();

// The zones are numbered 1 to derniereZone(); isDehors tells the outdoor ones.
int derniereZone();
bool isDehors(int zone);

// Puts the hero at the place through a zone change, as a door would.
void entre(Jeu& jeu, const Lieu& l);

// Whether the enemy is a boss.
bool isBoss(Ennemi& e);

#endif
