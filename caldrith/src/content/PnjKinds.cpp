// The characters' set-up table by kind.
#include "Pnj.h"

namespace {

// One row serves all the kinds in its list, so 27, 30 and 31 share a 16 by 17 picture. Each kind
// from 1 to 32 stands in exactly one row, and the rows don't follow kind order: a kind must be
// looked for in the lists, not used as an index. Kind 15's box starts 7 down and is 16 high,
// ending at 23, the height of its picture.
const Pnj::Genre GENRES[] = {
    // clang-format off
    //  kinds               w   h  frames layout immo   IA  box y, w, h
    {{1, 13, 14, 23},       16, 25, 1,    0,    false,  4, 0,  0,  0},
    {{2, 18},               16, 24, 1,    1,    true,   4, 0,  0,  0},
    {{3},                   16, 23, 1,    2,    true,   4, 0,  0,  0},
    {{4},                   16, 17, 3,    1,    false,  4, 0,  0,  0},
    {{5},                   13, 16, 1,    0,    false,  4, 0,  0,  0},
    {{6},                   15, 16, 1,    2,    false,  4, 0,  0,  0},
    {{8},                   16, 23, 1,    1,    true,   4, 0,  0,  0},
    {{9},                   16, 27, 1,    1,    true,   4, 0,  0,  0},
    {{10, 20},              16, 26, 3,    1,    true,   4, 0,  0,  0},
    {{11},                  16, 24, 1,    0,    false,  4, 0,  0,  0},
    {{15},                  16, 23, 1,    0,    true,   4, 7, 16, 16},
    {{16},                  32, 48, 1,    1,    true,   4, 0, 32, 52},
    {{17},                  18, 25, 1,    1,    true,   4, 0,  0,  0},
    {{21},                  17, 25, 1,    1,    true,   4, 0,  0,  0},
    {{22},                  16, 29, 3,    1,    true,   4, 0,  0,  0},
    {{24},                  16, 21, 1,    1,    true,   4, 0,  0,  0},
    {{26},                  39, 30, 3,    1,    true,   4, 0,  0,  0},
    {{27, 30, 31},          16, 17, 1,    1,    true,   4, 0,  0,  0},
    {{28},                  25, 35, 4,    1,    true,   4, 0,  0,  0},
    {{29},                  21, 27, 4,    1,    true,   4, 0,  0,  0},
    {{32},                  16, 23, 1,    1,    true,   4, 0,  0,  0},
    {{7, 12, 19, 25},       16, 25, 1,    1,    true,   4, 0,  0,  0},
    // clang-format on
};

} // namespace

// The highest kind, not the number of rows: 22 rows cover the 32 kinds, so this can't bound a loop
// over the table.
const int Pnj::NB_KINDS = 32;

Table<Pnj::Genre> Pnj::genres() {
    return tableOf(GENRES);
}
