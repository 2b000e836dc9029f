// The characters' set-up table by kind.
#include "Pnj.h"

namespace {

// One row serves the kinds that share a set-up, so a row's position says nothing about its kind:
// 18 sits in the second row. Kinds 1 to 55 each appear exactly once; if a number were repeated,
// genre() would return the earlier row and the later one would have no effect for it. Unused
// places in a row's list of kinds are filled with 0, which genre() takes as the end of the list.
// Where kinds 15, 33 and 46 give a box, its y and height add up to the row's height, as in 7 + 16
// = 23 for kind 15.
const Pnj::Genre GENRES[] = {
    // clang-format off
    //  kinds                     w   h  frames layout immo  IA   box y, w, h
    {{1, 13, 14, 23},             16, 25, 1,   0,   false, 4,   0,  0,  0},
    {{2, 18, 43, 45},             16, 24, 1,   1,   true,  4,   0,  0,  0},
    {{3},                         16, 23, 1,   2,   false, 4,   0,  0,  0},
    {{4},                         16, 17, 3,   1,   false, 4,   0,  0,  0},
    {{5},                         13, 16, 1,   0,   false, 4,   0,  0,  0},
    {{6},                         15, 16, 1,   2,   false, 4,   0,  0,  0},
    {{7, 12, 19, 25, 34},         16, 25, 1,   1,   true,  4,   0,  0,  0},
    {{8, 32, 40, 41, 42, 54},     16, 23, 1,   1,   true,  4,   0,  0,  0},
    {{9},                         16, 27, 1,   1,   true,  4,   0,  0,  0},
    {{10, 20},                    16, 26, 3,   1,   true,  4,   0,  0,  0},
    {{11, 36, 52},                16, 24, 1,   0,   false, 4,   0,  0,  0},
    {{15},                        16, 23, 1,   0,   true,  4,   7, 16, 16},
    {{16},                        32, 48, 1,   1,   true,  4,   0, 32, 52},
    {{17},                        18, 25, 1,   1,   true,  4,   0,  0,  0},
    {{21, 55},                    17, 25, 1,   1,   true,  4,   0,  0,  0},
    {{22},                        16, 29, 3,   1,   true,  4,   0,  0,  0},
    {{24},                        16, 21, 1,   1,   true,  4,   0,  0,  0},
    {{26},                        39, 30, 3,   1,   true,  4,   0,  0,  0},
    {{27, 30, 31, 53},            16, 17, 1,   1,   true,  4,   0,  0,  0},
    {{28},                        25, 35, 4,   1,   true,  4,   0,  0,  0},
    {{29},                        21, 27, 4,   1,   true,  4,   0,  0,  0},
    {{33},                        16, 25, 1,   0,   true,  4,   9, 16, 16},
    {{35},                        16, 22, 3,   1,   true,  4,   0,  0,  0},
    {{37},                        19, 22, 1,   0,   false, 4,   0,  0,  0},
    {{38},                        16, 16, 1,   0,   false, 4,   0,  0,  0},
    {{39},                        24, 16, 1,   1,   true,  4,   0,  0,  0},
    {{44},                        28, 28, 0,   1,   true,  4,   0,  0,  0},
    {{46},                        22, 27, 1,   1,   true,  4,  11, 22, 16},
    {{47},                        16, 24, 1,   0,   true,  4,   0,  0,  0},
    {{48},                        32, 48, 1,   1,   true,  4,   0,  0,  0},
    {{49, 50},                    16, 16, 1,   1,   true,  0,   0,  0,  0},
    {{51},                        16, 27, 1,   2,   false, 4,   0,  0,  0},
    // clang-format on
};

} // namespace

// Rows come in table order and can't be indexed by kind; genre() does the search for one kind.
Table<Pnj::Genre> Pnj::genres() {
    return tableOf(GENRES);
}

// Scans the rows and their lists until the kind turns up, so 34 is found as the fifth number of
// the row that begins with 7. The result points into the constant table: it stays valid for the
// whole run and must not be freed.
const Pnj::Genre* Pnj::genre(int kind) {
    // A kind added to the table is found only if NB_KINDS also reaches it.
    if (kind < 1 || kind > NB_KINDS) return nullptr;
    for (const Genre& g : GENRES)
        for (int k : g.ids) {
            // Zero is padding, so the rest of this row is skipped and the search goes on with the
            // next.
            if (k == 0) break;
            if (k == kind) return &g;
        }
    return nullptr;
}
