#ifndef MONDEDESSIN_H
#define MONDEDESSIN_H

#include "Table.h"

// Floor division and modulo, so negative cameras give whole pieces.
inline int divSol(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline int modSol(int a, int b) {
    return a - divSol(a, b) * b;
}

// A tile animation: a value in lo..hi shows value + decalage[frame % periode].
struct RegleAnim {
    int lo, hi, periode;
    int decalage[8];
};

// The value shown for stored value v at frame f: the rules in order, each on
// what the rules before it gave.
inline int animeSelon(Table<RegleAnim> regles, int v, int f) {
    for (const RegleAnim& r : regles)
        if (v >= r.lo && v <= r.hi) v += r.decalage[f % r.periode];
    return v;
}

#endif
