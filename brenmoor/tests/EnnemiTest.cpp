// Enemies: the set-up of every kind, the hits on the hero and on the enemies,
// the drops, the bosses' phases, and the step's freeze and closing walls.
#include "BrenmoorJeu.h"

#include "Ennemi.h"
#include "FakeClock.h"
#include "Random.h"
#include "Statut.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Rect4 {
    int x, y, w, h;
};
// Compares one node's own rectangle and ignores the nodes after it. The pointer must not be null,
// since it is read at once.
bool pareil(ZoneRect* z, const Rect4& r) {
    const SDL_Rect* s = z->getZone();
    return s->x == r.x && s->y == r.y && s->w == r.w && s->h == r.h;
}
// Counts from the node it is given to the end of the chain, so a null list has length 0.
int longueur(ZoneRect* z) {
    int n = 0;
    for (; z; z = z->getSuivant())
        n++;
    return n;
}

// Every kind as it must come out of its set-up. Terrain: 1 fly, 2 swim, 4 ghost.
struct Attendu {
    // The fields are filled by position from the table below, so a field added or moved here
    // shifts every row. Zones are offsets from the enemy's corner, not places in the room.
    int kind, vie, w, h;
    Rect4 base;
    // Just the first attack zone and the first vulnerable zone are written out in a row. These
    // counts are what catches a missing or surplus zone after them.
    int nbAttaque, nbVulnerable, animMax, vanim, typeIA, vitesse, force, recul, portee, terrain,
        dureeGel, disposition;
    // One digit per weapon kind, in the order of the weapon numbers: 0 leaves the enemy unhurt, 1
    // pushes it and 2 hurts it. Kind 16 has its single 2 at index 12, so weapon 12 is the one that
    // wounds it.
    const char* effets;
    // The three codes of the drop roll, from the likeliest to the rarest. A 0 is a slot that gives
    // nothing.
    int objets[3];
    bool boss;
    Rect4 attaque1, vulnerable1;
};
// A life of 0 is intended: kinds 58 and 67 to 69 start dead and are brought in by another enemy's
// script. Kinds 66 to 69 also start with height 0, as they rise out of the ground later. The
// terrain value is a sum, so 5 for kind 13 means it flies and passes as a ghost.
const Attendu CATALOGUE[] = {
    {1, 3, 16, 26, {0, 10, 16, 16}, 1, 1, 1, 240, 1, 1, 2, 16, 160, 0, 60, 0, "2222222222222222222222", {1, 6, 2}, false, {0, 0, 16, 26}, {0, 0, 16, 26}},
    {2, 12, 21, 26, {2, 10, 16, 16}, 1, 1, 1, 240, 1, 1, 8, 8, 300, 0, 30, 0, "2222222222222222222222", {6, 7, 4}, false, {0, 0, 21, 26}, {0, 0, 21, 26}},
    {3, 2, 28, 17, {0, 1, 28, 16}, 1, 1, 2, 240, 1, 1, 1, 16, 200, 0, 60, 1, "2222222222222222222222", {4, 1, 2}, false, {0, 0, 28, 17}, {0, 0, 28, 17}},
    {4, 1, 16, 17, {0, 1, 16, 16}, 1, 1, 2, 240, 1, 1, 1, 16, 100, 0, 60, 1, "2222222222222222222222", {4, 1, 2}, false, {0, 0, 16, 17}, {0, 0, 16, 17}},
    {5, 3, 16, 26, {0, 10, 16, 16}, 2, 1, 1, 240, 1, 1, 3, 16, 200, 0, 60, 0, "2222222222222222222222", {5, 2, 4}, false, {0, 0, 16, 26}, {0, 0, 16, 26}},
    {6, 5, 16, 37, {0, 21, 16, 16}, 1, 1, 9, 30, 3, 1, 2, 8, 30, 0, 60, 1, "1111111111111111111111", {5, 2, 4}, false, {0, 5, 16, 32}, {0, 5, 16, 32}},
    {7, 1, 16, 16, {0, 1, 16, 16}, 1, 1, 1, 240, 1, 1, 1, 16, 100, 0, 60, 0, "2222222222222222222222", {0, 1, 2}, false, {0, 0, 16, 16}, {0, 0, 16, 16}},
    {8, 4, 16, 24, {0, 8, 16, 16}, 1, 1, 1, 240, 1, 1, 2, 16, 160, 0, 100, 0, "2222222222222222222222", {2, 2, 3}, false, {0, 0, 16, 24}, {0, 0, 16, 24}},
    {9, 3, 16, 24, {0, 8, 16, 16}, 1, 1, 1, 240, 1, 1, 2, 16, 160, 0, 100, 0, "2222222222222222222222", {5, 4, 3}, false, {0, 0, 16, 24}, {0, 0, 16, 24}},
    {10, 1, 16, 16, {0, 0, 16, 16}, 1, 1, 1, 1240, 2, 1, 2, 0, 200, 0, 100, 1, "2222222222222222222222", {5, 4, 3}, false, {0, 0, 16, 16}, {0, 0, 16, 16}},
    {11, 1, 16, 21, {0, 0, 16, 16}, 1, 1, 2, 240, 3, 1, 8, 8, 60, 0, 60, 1, "0000000000000000000000", {6, 2, 4}, false, {0, 0, 16, 16}, {0, 0, 16, 16}},
    {12, 4, 17, 17, {0, 0, 17, 17}, 1, 1, 2, 240, 1, 1, 2, 16, 150, 4, 30, 2, "1111111111111111111111", {2, 7, 4}, false, {0, 0, 17, 17}, {0, 0, 17, 17}},
    {13, 5, 32, 15, {7, 0, 18, 15}, 1, 1, 1, 150, 3, 1, 6, 16, 100, 5, 100, 1, "2222222222222222222222", {1, 2, 5}, false, {7, 0, 18, 15}, {7, 0, 18, 15}},
    {14, 5, 41, 16, {0, 0, 41, 16}, 1, 1, 1, 240, 1, 1, 18, 16, 160, 0, 100, 1, "2222222222222222222222", {6, 5, 3}, false, {0, 0, 41, 16}, {0, 0, 41, 16}},
    {15, 10, 24, 31, {4, 15, 16, 16}, 1, 1, 20, 120, 1, 1, 12, 16, 200, 0, 60, 0, "2222222222222222222222", {2, 3, 6}, false, {0, 0, 24, 31}, {0, 0, 24, 31}},
    {16, 6, 16, 24, {0, 8, 16, 16}, 1, 1, 9, 240, 2, 1, 10, 0, 200, 0, 40, 0, "1111111111112111111111", {6, 5, 4}, false, {0, 0, 16, 24}, {0, 0, 16, 24}},
    {17, 1, 16, 16, {0, 0, 16, 16}, 1, 1, 0, 240, 6, 2, 1, 0, 0, 1, 0, 1, "0000000000000000000000", {0, 0, 0}, false, {2, 2, 12, 12}, {0, 0, 16, 16}},
    {18, 1, 16, 14, {0, 0, 16, 14}, 1, 1, 1, 240, 3, 1, 1, 16, 70, 5, 60, 1, "2222222222222222222222", {4, 1, 2}, false, {0, 0, 16, 14}, {0, 0, 16, 14}},
    {19, 8, 64, 32, {0, 0, 64, 32}, 1, 1, 2, 240, 1, 1, 2, 4, 300, 4, 60, 1, "2222222222222222222222", {0, 0, 0}, false, {0, 0, 64, 32}, {0, 0, 64, 32}},
    {20, 1, 16, 16, {0, 0, 16, 16}, 1, 1, 0, 240, 0, 1, 0, 0, 200, 0, 0, 1, "2222222222222222222222", {0, 0, 0}, false, {0, 0, 16, 16}, {0, 0, 16, 16}},
    {21, 2, 16, 15, {0, 0, 16, 15}, 1, 1, 1, 240, 1, 1, 2, 16, 200, 2, 30, 2, "2222222222222222222222", {5, 2, 4}, false, {0, 0, 16, 15}, {0, 0, 16, 15}},
    {22, 2, 16, 23, {0, 0, 16, 23}, 1, 1, 1, 240, 1, 1, 2, 16, 200, 4, 30, 1, "2222222222222222222222", {5, 2, 4}, false, {0, 0, 16, 23}, {0, 0, 16, 23}},
    {23, 2, 26, 17, {0, 1, 26, 16}, 1, 1, 1, 240, 1, 1, 4, 16, 200, 0, 30, 1, "2222222222222222222222", {5, 2, 4}, false, {0, 0, 26, 17}, {0, 0, 26, 17}},
    {24, 16, 32, 53, {0, 0, 32, 53}, 1, 1, 1, 240, 1, 1, 2, 4, 300, 4, 60, 1, "2222222222222222222222", {0, 0, 0}, false, {0, 0, 32, 53}, {0, 0, 32, 53}},
    {25, 7, 28, 30, {6, 14, 16, 16}, 1, 1, 1, 240, 1, 1, 4, 8, 160, 0, 100, 0, "2222222222222222222222", {6, 3, 4}, false, {0, 0, 28, 30}, {0, 0, 28, 30}},
    {26, 2, 14, 16, {0, 0, 14, 16}, 1, 1, 1, 240, 3, 1, 6, 16, 100, 5, 60, 1, "2222222222222222222222", {3, 7, 4}, false, {0, 0, 14, 16}, {0, 0, 14, 16}},
    {27, 3, 16, 17, {0, 1, 16, 16}, 1, 1, 10, 240, 1, 1, 2, 16, 300, 0, 60, 0, "2222222222222222222222", {5, 7, 6}, false, {0, 0, 16, 17}, {0, 0, 16, 17}},
    {28, 16, 32, 38, {8, 22, 16, 16}, 1, 1, 1, 240, 1, 1, 7, 4, 300, 0, 60, 1, "2222222222222222222222", {0, 0, 0}, true, {0, 0, 32, 38}, {0, 0, 32, 38}},
    {29, 1, 16, 26, {0, 10, 16, 16}, 1, 1, 1, 240, 1, 1, 5, 16, 300, 0, 100, 0, "1111211111111111111111", {2, 7, 8}, false, {0, 0, 16, 26}, {0, 0, 16, 26}},
    {30, 3, 16, 24, {0, 8, 16, 16}, 1, 1, 9, 240, 2, 1, 5, 0, 200, 0, 40, 0, "1111111111112111111111", {2, 4, 7}, false, {0, 0, 16, 24}, {0, 0, 16, 24}},
    {31, 60, 32, 32, {0, 0, 32, 32}, 1, 1, 9, 120, 2, 1, 20, 0, 300, 0, 40, 1, "1111111111112111111111", {0, 0, 0}, true, {0, 0, 32, 32}, {0, 0, 32, 32}},
    {32, 5, 16, 23, {0, 7, 16, 16}, 1, 1, 2, 240, 1, 1, 5, 16, 200, 0, 100, 1, "2222222222222222222222", {7, 2, 3}, false, {0, 0, 16, 23}, {0, 0, 16, 23}},
    {33, 10, 22, 25, {3, 9, 16, 16}, 1, 1, 1, 240, 1, 1, 6, 16, 300, 0, 100, 0, "2222222222222222222222", {2, 7, 5}, false, {0, 0, 22, 25}, {0, 0, 22, 25}},
    {34, 5, 24, 25, {4, 9, 16, 16}, 1, 1, 1, 240, 1, 1, 9, 8, 300, 0, 100, 0, "1121111111111111111111", {5, 3, 3}, false, {0, 0, 24, 25}, {0, 0, 24, 25}},
    {35, 24, 32, 32, {0, 0, 32, 32}, 1, 1, 2, 240, 1, 1, 8, 4, 300, 4, 40, 1, "2222222222222222222222", {0, 0, 0}, false, {0, 0, 32, 32}, {0, 0, 32, 32}},
    {36, 1, 16, 16, {0, 0, 16, 16}, 1, 1, 9, 120, 8, 1, 0, 0, 300, 0, 0, 1, "0000000000000000000000", {0, 0, 0}, false, {0, 0, 16, 16}, {0, 0, 16, 16}},
    {37, 9, 16, 26, {0, 10, 16, 16}, 1, 1, 1, 240, 1, 1, 6, 16, 160, 0, 60, 0, "2222222222222222222222", {6, 5, 3}, false, {0, 0, 16, 26}, {0, 0, 16, 26}},
    {38, 15, 22, 25, {3, 9, 16, 16}, 1, 1, 1, 240, 1, 1, 8, 16, 300, 0, 100, 0, "2222222222222222222222", {3, 7, 8}, false, {0, 0, 22, 25}, {0, 0, 22, 25}},
    {39, 10, 24, 25, {4, 9, 16, 16}, 1, 1, 1, 240, 1, 1, 10, 8, 300, 0, 100, 0, "1121111111111111111111", {3, 3, 3}, false, {0, 0, 24, 25}, {0, 0, 24, 25}},
    {40, 20, 54, 42, {0, 0, 54, 42}, 1, 1, 8, 120, 1, 1, 4, 4, 300, 4, 100, 1, "2222222222222222222222", {0, 0, 0}, true, {0, 0, 54, 42}, {0, 0, 54, 42}},
    {41, 9, 16, 24, {0, 8, 16, 16}, 1, 1, 1, 240, 1, 1, 6, 16, 300, 0, 30, 0, "2222222222222222222222", {2, 5, 7}, false, {0, 0, 16, 24}, {0, 0, 16, 24}},
    {42, 3, 26, 19, {0, 0, 26, 19}, 1, 1, 1, 240, 1, 1, 10, 16, 300, 0, 10, 1, "1111211111111111111111", {7, 7, 8}, false, {0, 0, 26, 19}, {0, 0, 26, 19}},
    {43, 30, 32, 32, {0, 0, 32, 32}, 1, 1, 2, 240, 1, 1, 10, 4, 300, 4, 30, 0, "2222222222222222222222", {0, 0, 0}, true, {0, 0, 32, 32}, {0, 0, 32, 32}},
    {44, 9, 22, 26, {3, 10, 16, 16}, 2, 1, 1, 240, 1, 1, 8, 16, 300, 0, 60, 0, "2222222222222222222222", {2, 5, 4}, false, {0, 0, 22, 26}, {0, 0, 22, 26}},
    {45, 20, 66, 76, {0, 0, 66, 76}, 3, 1, 6, 120, 1, 1, 6, 4, 300, 4, 40, 1, "0000000020000000000000", {0, 0, 0}, true, {0, 0, 66, 64}, {9, 29, 48, 38}},
    {46, 6, 22, 27, {3, 11, 16, 16}, 2, 1, 1, 240, 1, 1, 10, 16, 300, 0, 60, 0, "2222222222222222222222", {1, 7, 8}, false, {0, 0, 22, 27}, {0, 0, 22, 27}},
    {47, 12, 22, 27, {3, 11, 16, 16}, 2, 1, 1, 240, 1, 1, 20, 16, 300, 0, 60, 0, "2222222222222222222222", {2, 5, 6}, false, {0, 0, 22, 27}, {0, 0, 22, 27}},
    {48, 18, 22, 27, {3, 11, 16, 16}, 2, 1, 1, 240, 1, 1, 30, 16, 300, 0, 60, 0, "2222222222222222222222", {3, 4, 4}, false, {0, 0, 22, 27}, {0, 0, 22, 27}},
    {49, 1, 16, 16, {0, 0, 16, 16}, 1, 1, 9, 120, 8, 1, 0, 0, 300, 0, 0, 1, "0000000000000000000000", {0, 0, 0}, false, {0, 0, 16, 16}, {0, 0, 16, 16}},
    {50, 200, 52, 36, {0, 0, 52, 36}, 1, 1, 1, 120, 1, 1, 50, 4, 300, 4, 60, 0, "1111111111111111111111", {0, 0, 0}, true, {0, 0, 52, 36}, {0, 0, 52, 36}},
    {51, 1, 24, 22, {0, 0, 24, 22}, 1, 1, 40, 120, 7, 1, 0, 0, 300, 4, 0, 1, "0000000000000000000000", {0, 0, 0}, false, {0, 0, 24, 22}, {0, 0, 24, 22}},
    {52, 100, 16, 17, {0, 1, 16, 16}, 1, 1, 1, 240, 4, 1, 2, 16, 1000, 0, 0, 2, "2222222222222222222222", {0, 0, 0}, false, {0, 0, 16, 17}, {0, 0, 16, 17}},
    {53, 1, 14, 15, {0, 0, 14, 15}, 1, 1, 1, 240, 1, 1, 1, 16, 100, 0, 60, 2, "2222222222222222222222", {1, 1, 7}, false, {0, 0, 14, 15}, {0, 0, 14, 15}},
    {54, 2, 16, 17, {0, 0, 17, 17}, 1, 1, 1, 240, 3, 1, 2, 16, 100, 5, 60, 2, "2222222222222222222222", {4, 4, 2}, false, {0, 0, 16, 17}, {0, 0, 16, 17}},
    {55, 3, 22, 26, {3, 10, 16, 16}, 2, 1, 1, 240, 1, 1, 4, 16, 200, 0, 60, 0, "2222222222222222222222", {4, 2, 5}, false, {0, 0, 22, 26}, {0, 0, 22, 26}},
    {56, 10, 17, 17, {0, 0, 17, 17}, 1, 1, 2, 240, 1, 1, 12, 16, 150, 4, 30, 2, "1111111111111111111111", {2, 7, 4}, false, {0, 0, 17, 17}, {0, 0, 17, 17}},
    {57, 8, 48, 65, {0, 0, 48, 65}, 2, 1, 40, 240, 2, 1, 1, 0, 300, 0, 60, 2, "2222222222222222222222", {0, 0, 0}, true, {12, 0, 24, 65}, {0, 0, 48, 65}},
    {58, 0, 14, 15, {0, 0, 14, 15}, 1, 1, 1, 240, 0, 1, 0, 16, 100, 0, 60, 2, "0000000000000000000000", {1, 1, 7}, false, {0, 0, 14, 15}, {0, 0, 14, 15}},
    {59, 999, 16, 16, {0, 0, 16, 16}, 1, 1, 0, 240, 0, 1, 1, 0, 300, 0, 60, 1, "0000000000000000000000", {0, 0, 0}, true, {0, 0, 16, 16}, {0, 0, 16, 16}},
    {60, 12, 50, 66, {9, 42, 32, 24}, 2, 1, 3, 240, 1, 1, 1, 4, 300, 0, 60, 0, "2222222222222222222222", {0, 0, 0}, true, {0, 0, 50, 36}, {9, 36, 32, 26}},
    {61, 1, 128, 16, {0, 0, 128, 16}, 1, 1, 3, 240, 6, 2, 1, 0, 200, 1, 0, 1, "0000000000000000000000", {0, 0, 0}, false, {0, 0, 128, 16}, {0, 0, 128, 16}},
    {62, 10, 24, 37, {0, 21, 24, 16}, 1, 1, 1, 120, 1, 1, 2, 4, 300, 0, 60, 0, "2222222222222222222222", {0, 0, 0}, false, {0, 0, 24, 37}, {0, 0, 24, 37}},
    {63, 30, 58, 68, {0, 42, 58, 24}, 2, 2, 0, 120, 1, 1, 6, 4, 300, 4, 60, 1, "1111111111111111111111", {0, 0, 0}, true, {13, 0, 32, 68}, {13, 0, 32, 68}},
    {64, 10, 40, 36, {9, 19, 20, 16}, 1, 1, 3, 120, 1, 1, 12, 4, 300, 0, 100, 0, "2222222222222222222222", {6, 2, 3}, false, {9, 0, 20, 36}, {9, 0, 20, 36}},
    {65, 1, 16, 16, {0, 0, 16, 16}, 1, 1, 9, 120, 8, 1, 0, 0, 300, 0, 0, 1, "0000000000000000000000", {0, 0, 0}, false, {0, 0, 16, 16}, {0, 0, 16, 16}},
    {66, 50, 96, 0, {0, 0, 96, 0}, 1, 1, 3, 120, 0, 1, 8, 0, 300, 1, 60, 1, "0000000000000000000000", {0, 0, 0}, true, {0, 0, 96, 0}, {0, 0, 96, 0}},
    {67, 0, 8, 0, {0, 0, 8, 0}, 1, 1, 24, 120, 7, 1, 0, 0, 300, 1, 60, 1, "0000000000000000000000", {0, 0, 0}, true, {0, 0, 8, 0}, {0, 0, 8, 0}},
    {68, 0, 26, 0, {0, 0, 26, 0}, 1, 1, 3, 120, 7, 1, 8, 0, 300, 1, 60, 1, "0000000000000000000000", {0, 0, 0}, true, {0, 0, 26, 0}, {0, 0, 26, 0}},
    {69, 0, 26, 0, {0, 0, 26, 0}, 1, 1, 3, 120, 7, 1, 8, 0, 300, 1, 60, 1, "0000000000000000000000", {0, 0, 0}, true, {0, 0, 26, 0}, {0, 0, 26, 0}},
    {70, 1, 1, 144, {0, 0, 1, 144}, 1, 1, 0, 120, 0, 1, 0, 0, 300, 4, 0, 1, "0000000000000000000000", {0, 0, 0}, false, {0, 0, 1, 144}, {0, 0, 1, 144}},
    {71, 30, 52, 55, {10, 34, 32, 16}, 1, 1, 3, 120, 1, 1, 12, 0, 300, 1, 0, 0, "2222222222222222222222", {0, 0, 0}, true, {10, 0, 32, 55}, {10, 0, 32, 55}},
    {72, 1, 16, 26, {0, 10, 16, 16}, 1, 1, 1, 240, 1, 1, 12, 16, 200, 0, 15, 0, "1111111111111111111111", {0, 0, 0}, false, {0, 0, 16, 26}, {0, 0, 16, 26}},
    {73, 60, 104, 153, {0, 0, 104, 153}, 2, 1, 3, 120, 0, 1, 24, 0, 300, 4, 0, 1, "0000020000000000000000", {0, 0, 0}, true, {30, 0, 14, 153}, {30, 30, 40, 74}},
    {74, 90, 104, 153, {0, 0, 104, 153}, 2, 1, 3, 120, 0, 1, 24, 0, 300, 4, 0, 1, "0000200000000000000000", {0, 0, 0}, true, {60, 0, 14, 153}, {24, 30, 40, 74}},
    {75, 100, 19, 24, {0, 8, 16, 16}, 2, 1, 7, 120, 1, 1, 1, 16, 300, 0, 0, 0, "2200000000000000000000", {0, 0, 0}, true, {0, 0, 19, 24}, {0, 0, 19, 24}},
    {76, 50, 60, 51, {11, 18, 32, 24}, 1, 1, 5, 120, 1, 1, 20, 4, 300, 0, 60, 2, "2222222222222222222222", {0, 0, 0}, true, {0, 0, 60, 43}, {0, 0, 60, 43}},
};

// A game in a one-screen room of free floor, the hero at (152, 112).
struct Arene : JeuWorld {
    // The order matters: the map and the new game come first, then the hero is placed, and only
    // then are the lists emptied. Emptying them before the move would leave the zone's own enemies
    // in the field. The zone is a parameter because drops, bosses and colour blocks depend on it.
    explicit Arene(int zone = 1, int cols = 4, int rows = 4) {
        ecrans(zone, cols, rows);
        nouvellePartie();
        va(zone, 152, 112);
        // An empty field: the zone's own population stays out of the way.
        jeu.videListes();
        jeu.setText(false);
        // The fake clock is shared by the arenas of a run, so each one puts it back to the same
        // start. Without this a row would begin at the time the row before it ended.
        fakeClock().set(1000);
    }
    // Goes through the game's own adding call and then takes the last node, which relies on new
    // enemies being put at the end of the list. The pointer belongs to that list: tests use it but
    // do not delete it.
    Ennemi* ajoute(int kind, int x = 40, int y = 40) {
        jeu.ajouteEnnemi(kind, x, y, false);
        return static_cast<Ennemi*>(jeu.getEnnemi()->getLast());
    }
    // One animation step of every enemy: the clock past the longest step, then a frame.
    void pas(int n = 1) {
        for (int i = 0; i < n; i++) {
            // The slowest kind of the catalogue, kind 10, has a vanim of 1240, so 1300 is past it.
            // Several kinds can therefore be counted in steps with the same call, whatever their
            // own pace. Raise this number if a slower kind is added.
            fakeClock().advance(1300);
            frames(1);
        }
    }
};

} // namespace

// The enemy is built on the stack and not put in the game's list, so no frame runs on it and the
// values are those of the set-up alone. One arena serves the whole table for that reason.
TEST(Ennemi, EveryKindIsSetUpAsItsCatalogueRow) {
    Arene a;
    for (const Attendu& c : CATALOGUE) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Ennemi e(&a.jeu, c.kind, 100, 60, false);
        EXPECT_EQ(e.getVie(), c.vie);
        // Life and its maximum start equal, including for the kinds that start at 0.
        EXPECT_EQ(e.getVieMax(), c.vie);
        EXPECT_EQ(e.getW(), c.w);
        EXPECT_EQ(e.getH(), c.h);
        EXPECT_TRUE(pareil(e.getZoneBase(), c.base));
        EXPECT_EQ(longueur(e.getZonesAttaque()), c.nbAttaque);
        EXPECT_EQ(longueur(e.getZonesVulnerables()), c.nbVulnerable);
        // The enemy stands at (100, 60), yet the expected zones still start near (0, 0): this also
        // proves that set-up keeps zones relative to the enemy.
        EXPECT_TRUE(pareil(e.getZonesAttaque(), c.attaque1));
        EXPECT_TRUE(pareil(e.getZonesVulnerables(), c.vulnerable1));
        EXPECT_EQ(e.getAnimMax(), c.animMax);
        EXPECT_EQ(e.getVanim(), c.vanim);
        EXPECT_EQ(e.getTypeIA(), c.typeIA);
        EXPECT_EQ(e.getVitesse(), c.vitesse);
        EXPECT_EQ(e.getForce(), c.force);
        EXPECT_EQ(e.getRecul(), c.recul);
        EXPECT_EQ(e.getPortee(), c.portee);
        // Packs three flags into the table's one number: kind 12 gives 0 + 0 + 4, kind 13 gives 1
        // + 0 + 4, and kind 21 gives 0 + 2 + 0.
        EXPECT_EQ(e.getVol() + 2 * e.getNage() + 4 * e.getSpectre(), c.terrain);
        EXPECT_EQ(e.getDureeGel(), c.dureeGel);
        EXPECT_EQ(e.getDisposition(), c.disposition);
        std::string effets;
        // Builds the same digit string as the table holds, so one comparison covers every reaction
        // and a failure shows which weapon differs. It also ties NB_EFFETS to the 22 digits of a
        // row: another length fails for every kind.
        for (int k = 0; k < Ennemi::NB_EFFETS; k++)
            effets += static_cast<char>('0' + e.getEffet(k));
        // The two kinds that follow the hero's equipment: a new hero has neither
        // the strong sword nor the bow.
        EXPECT_EQ(effets, (c.kind == 50 || c.kind == 63) ? std::string(22, '1') : c.effets);
        for (int o = 0; o < 3; o++)
            EXPECT_EQ(e.getObjets(o), c.objets[o]);
        EXPECT_EQ(e.isBoss(), c.boss);
        EXPECT_EQ(e.getX(), 100);
        EXPECT_EQ(e.getY(), 60);
    }
}

// Covers columns that the big table lacks, on a choice of kinds: common values beside the ones
// that stand out.
TEST(Ennemi, TheOtherColumnsOfTheCatalogue) {
    Arene a;
    struct Cas {
        int kind, dureeInvincible, typeDegat, reculInflige;
        bool arme;
        Direction face;
    };
    // The damage type links to the rules tested further down: 16 of kind 7 leaves the hero at 1,
    // 15 of kind 75 takes half his life, and 20 of kind 63 drains him. Kind 71 alone here throws
    // the hero 32 pixels instead of 16.
    const Cas cas[] = {{1, 3, 12, 16, false, S}, {5, 3, 12, 16, true, S},  {7, 3, 16, 16, false, S},
                       {10, 3, 12, 16, false, N}, {12, 3, 12, 16, false, E}, {44, 3, 12, 16, true, S},
                       {50, 5, 12, 16, false, S}, {63, 3, 20, 16, false, S}, {69, 3, 12, 16, false, W},
                       {71, 3, 12, 32, false, S}, {75, 5, 15, 16, false, S}, {76, 5, 12, 16, false, S}};
    for (const Cas& c : cas) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Ennemi e(&a.jeu, c.kind, 0, 0, false);
        EXPECT_EQ(e.getDureeInvincible(), c.dureeInvincible);
        EXPECT_EQ(e.getTypeDegat(), c.typeDegat);
        EXPECT_EQ(e.getReculInflige(), c.reculInflige);
        EXPECT_EQ(e.hasArme(), c.arme);
        EXPECT_EQ(e.getDirection(), c.face);
    }
    // The head has nothing of a kind; kind 62 is a boss only in zone 17.
    Ennemi tete(&a.jeu, 0, 0, 0, true);
    EXPECT_EQ(tete.getVie(), 1);
    EXPECT_EQ(tete.getZonesAttaque(), nullptr);
    EXPECT_FALSE(Ennemi(&a.jeu, 62, 0, 0, false).isBoss());
    // The two enemies of kind 62 are built with the same arguments, so the zone current at that
    // moment is the one thing that can make them differ.
    a.jeu.setZone(17);
    EXPECT_TRUE(Ennemi(&a.jeu, 62, 0, 0, false).isBoss());
}

// The two kinds ask for different swords: 63 is hurt from level 2 and only pushed at 1, while 50
// is still pushed at 4 and hurt at 5. Arrows follow the bow entry on their own, as 63 with sword 1
// and bow 5 shows.
TEST(Ennemi, KindsThatFollowTheHerosEquipment) {
    Arene a;
    struct Cas {
        int kind, epee, arc, sabre, fleche;
    };
    // Sword level and bow entry, then the reactions to weapon kinds 0 and 2.
    const Cas cas[] = {{63, 1, 0, 1, 1}, {63, 2, 0, 2, 1}, {63, 1, 5, 1, 2},
                       {50, 4, 0, 1, 1}, {50, 5, 5, 2, 2}};
    for (const Cas& c : cas) {
        // The hero is equipped before the enemy is built, so that the set-up finds this row's
        // levels.
        a.heros()->setEpee(c.epee);
        a.heros()->trouveObjet(0, c.arc);
        Ennemi e(&a.jeu, c.kind, 0, 0, false);
        EXPECT_EQ(e.getEffet(0), c.sabre) << c.kind << " sword " << c.epee;
        // Weapon kinds 0 and 1 both follow the sword's level.
        EXPECT_EQ(e.getEffet(1), c.sabre);
        EXPECT_EQ(e.getEffet(2), c.fleche) << c.kind << " bow " << c.arc;
    }
}

// For ordinary damage the force is divided by the defence, with a floor of 1: force 1 against 2
// would be 0 in whole numbers and still takes 1. Type 15 ignores the force's size: from 9 it takes
// 5 and leaves 4.
TEST(JeuDegats, TheHeroLosesLifeByForceDefenceAndKind) {
    struct Cas {
        int bouclier, vie, type, force, reste;
    };
    // With the first tunic the shield's level is the defence.
    const Cas cas[] = {
        {0, 10, 12, 2, 6},  // no defence: twice the force
        {1, 10, 12, 2, 8},  // defence 1
        {2, 10, 12, 1, 9},  // force 1 against defence 2 still takes 1
        {2, 10, 12, 0, 10}, // force 0 takes nothing
        {2, 9, 15, 1, 4},   // half the life, rounded up
        {2, 1, 15, 1, 0},   // the last point
        {2, 9, 16, 1, 1},   // leaves 1
        {2, 1, 16, 1, 0},   // at 1 a force above 0 still takes it
        {2, 10, 21, 1, 0},  // deadly
    };
    for (const Cas& c : cas) {
        // Each row needs its own game, because a hit makes the hero invincible for a while and the
        // next row would then do nothing.
        Arene a;
        a.heros()->setTunique(1);
        a.heros()->setBouclier(c.bouclier);
        // The expected lives rest on this defence, so a change in how tunic and shield combine
        // stops the row here instead of showing up as a wrong life.
        ASSERT_EQ(a.heros()->getDefense(), c.bouclier);
        a.heros()->setVieMax(40);
        a.heros()->setVie(c.vie);
        const int hx = a.heros()->getX(), hy = a.heros()->getY();
        // The box runs from 8 pixels before the hero to 32 past his corner on both axes, which
        // holds his whole body of x .. x + 16, y + 8 .. y + 24. The result tells of contact, not
        // of loss: it is 1 even in the row with force 0.
        EXPECT_EQ(a.jeu.testDegat(hx - 8, hy - 8, 40, 40, c.type, c.force, S, 16), 1);
        EXPECT_EQ(a.heros()->getVie(), c.reste) << "kind " << c.type << " force " << c.force;
    }
}

TEST(JeuDegats, NoHitOnAnInvincibleOrMissedHero) {
    Arene a;
    a.heros()->setVieMax(40);
    a.heros()->setVie(10);
    const int hx = a.heros()->getX(), hy = a.heros()->getY();
    // The box begins 84 pixels beyond the right edge of the body, so this 0 comes from the miss
    // alone.
    EXPECT_EQ(a.jeu.testDegat(hx + 100, hy, 8, 8, 12, 5, S, 16), 0);
    // From here the box does cover the hero, so the second 0 can only come from his invincibility.
    // The life is read after both calls and must show neither.
    a.heros()->setInvincible(1);
    EXPECT_EQ(a.jeu.testDegat(hx, hy, 32, 32, 12, 5, S, 16), 0);
    EXPECT_EQ(a.heros()->getVie(), 10);
}

// A crawler standing on the hero, as zone 1's spiders may by a doorway: one
// hit, then the hurt time keeps the rest off for over two seconds of play.
TEST(JeuDegats, AnEnemyOnTheHeroHitsOnceInTheHurtTime) {
    for (int kind : {3, 4}) {
        Arene a;
        a.heros()->setVie(6);
        a.ajoute(kind, a.heros()->getX(), a.heros()->getY() + 4);
        int pertes = 0, vie = 6;
        // 110 frames of 20 ms are 2200 ms, in which the enemy stays close to the hero.
        for (int f = 0; f < 110; f++) { // 20 ms frames
            fakeClock().advance(20);
            a.frames(1);
            // Counts the frames in which life went down. Two hits within one frame would count
            // once here, and the final life catches that case.
            if (a.heros()->getVie() < vie) pertes++;
            vie = a.heros()->getVie();
        }
        EXPECT_EQ(pertes, 1) << "kind " << kind;
        // Kinds 3 and 4 have force 1, doubled for want of defence, so a single hit takes 6 to 4.
        EXPECT_EQ(vie, 4) << "kind " << kind;
    }
}

namespace {

// A seed whose first twelve-way draw is r.
unsigned graine(int r) {
    for (unsigned s = 1;; s++) {
        seedRandom(s);
        if (randomScaled(12) == r) return s;
    }
}

} // namespace

// The twelve draws weigh the three codes 4, 3 and 2, and leave 3 for nothing. A code that the hero
// cannot use is turned into 0 and is not replaced by another: a full purse cancels money, full
// life cancels the heart, and missing gear cancels bombs or arrows.
TEST(JeuDegats, TheDropRollAndItsCancellations) {
    struct Cas {
        int tirage; // 0-3 first code, 4-6 second, 7-8 third, 9-11 none
        int kind;   // drops of kind 1: money, bombs, money 2; kind 9: arrows, heart, money 3
        bool plein; // purse full, life full
        bool equipe; // bow and bombs owned
        int objet;
    };
    const Cas cas[] = {
        {0, 1, false, true, 1}, {3, 1, false, true, 1}, {4, 1, false, true, 6},
        {7, 1, false, true, 2}, {9, 1, false, true, 0}, {11, 1, false, true, 0},
        {0, 1, true, true, 0},  {4, 1, false, false, 0}, {0, 9, false, true, 5},
        {0, 9, false, false, 0}, {4, 9, false, true, 4}, {4, 9, true, true, 0},
        {8, 9, true, true, 0},  {8, 9, false, true, 3},
    };
    for (const Cas& c : cas) {
        Arene a;
        Joueur* h = a.heros();
        h->setVieMax(40);
        // One flag fills both life and purse, so the same column serves the money rows of kind 1
        // and the heart row of kind 9.
        h->setVie(c.plein ? 40 : 10);
        h->setRubisMax(99);
        h->setRubis(c.plein ? 99 : 0);
        h->setFlecheMax(30);
        h->setBombeMax(10);
        // Entries 0 and 2 of the hero's objects are the bow and the bombs. Both are given or
        // withheld together.
        h->trouveObjet(0, c.equipe ? 1 : 0);
        h->trouveObjet(2, c.equipe ? 1 : 0);
        Ennemi* e = a.ajoute(c.kind);
        // Seeded as the last thing before the roll, so that the roll takes the first draw. A
        // random draw placed between the two would shift the outcome.
        seedRandom(graine(c.tirage));
        EXPECT_EQ(a.jeu.objetDonne(e), c.objet) << "draw " << c.tirage << " kind " << c.kind;
    }
}

// No seed is set, since these results must not depend on the roll: the rows of the catalogue for
// these bosses hold no drop codes, and the zone and kind decide. In zone 28 the kind matters too:
// 50 leaves object 14, while 40 leaves nothing but sets a chest entry.
TEST(JeuDegats, BossesGiveTheHeartVesselTheRelicOrNothingByZone) {
    struct Cas {
        int zone, kind, objet;
        bool flag1310;
    };
    const Cas cas[] = {{17, 28, 16, false}, {27, 31, 16, false}, {28, 50, 14, false},
                       {28, 40, 0, true},   {29, 43, 0, false},  {25, 45, 16, false}};
    for (const Cas& c : cas) {
        Arene a(c.zone);
        // Out of the hero's room: there a living boss would still count as
        // an enemy left, and zone 25 gives nothing while one is.
        Ennemi* e = a.ajoute(c.kind, 600, 600);
        EXPECT_EQ(a.jeu.objetDonne(e), c.objet) << "zone " << c.zone << " kind " << c.kind;
        // Compared in both directions, so the entry must be set by kind 40 and must stay clear for
        // the other rows.
        EXPECT_EQ(a.heros()->getCoffre(13, 10) != 0, c.flag1310);
    }
}

// The chest entry is the memory of the key. While it is clear the drop is 13; once it is set, the
// same enemy goes back to the ordinary roll.
TEST(JeuDegats, SmallKeysOfZone16ComeOncePerRoom) {
    struct Cas {
        int x, y, kind, fi, fj;
    };
    // The room at (1920, 480) holds the screen (2240, 480): any drop there.
    const Cas cas[] = {{1920, 240, 8, 1, 28}, {4480, 960, 8, 1, 29}, {1920, 480, 1, 1, 30}};
    for (const Cas& c : cas) {
        // The zone is made large enough to hold the furthest room of the table, at (4480, 960).
        Arene a(16, 20, 10);
        // The room whose top-left corner is (x, y), by a point inside it.
        bool trouve = false;
        for (int px = c.x; px < c.x + 640 && !trouve; px += 40)
            for (int py = c.y; py < c.y + 480 && !trouve; py += 40) {
                // The hero is moved to points 40 pixels apart until the region reported by the
                // world has the wanted corner. Looking for it is needed because a room may not
                // cover the whole 640 by 480 searched, and the drop depends on the room he is in.
                a.va(16, px, py);
                trouve = a.monde()->regionValue(0) == c.x && a.monde()->regionValue(1) == c.y;
            }
        // Without the right room the drop below would say nothing about the key, so the row stops
        // here.
        ASSERT_TRUE(trouve) << c.x << ", " << c.y;
        Ennemi* e = a.ajoute(c.kind, c.x + 40, c.y + 40);
        EXPECT_EQ(a.jeu.objetDonne(e), 13);
        a.heros()->setCoffre(c.fi, c.fj, 1);
        // Draw 9 is one that gives nothing, so any result other than 0 would mean that the key
        // came a second time.
        seedRandom(graine(9));
        EXPECT_EQ(a.jeu.objetDonne(e), 0);
    }
}

// The result tells whether the point met the enemy, whatever the reaction: it is 1 for the pushed
// kind 16 and the immune kind 11, whose lives do not change. Weapon 21 kills outright, taking all
// 3 points of kind 1 with force 1.
TEST(JeuDegats, WeaponPointsHurtPushOrMissByReaction) {
    Arene a;
    // Kind 1 is hurt by all; kind 16 only by weapon kind 12, pushed by the rest; 11 immune.
    struct Cas {
        int kind, arme, force, vie, touche;
    };
    const Cas cas[] = {{1, 0, 1, 2, 1}, {1, 21, 1, 0, 1}, {16, 0, 3, 6, 1},
                       {16, 12, 3, 3, 1}, {11, 0, 5, 1, 1}};
    for (const Cas& c : cas) {
        Arene b;
        Ennemi* e = b.ajoute(c.kind, 40, 40);
        const SDL_Rect* v = e->getZonesVulnerables()->getZone();
        // The point is one pixel inside the first vulnerable zone. Reading the offset from the
        // zone keeps the test valid for kinds whose zone does not start at their corner.
        EXPECT_EQ(b.jeu.tueEnnemi(40 + v->x + 1, 40 + v->y + 1, c.arme, c.force, E), c.touche);
        EXPECT_EQ(e->getVie(), c.vie) << "kind " << c.kind << " weapon " << c.arme;
        // The same call far from the enemy, to show that the 1 above came from the place struck.
        EXPECT_EQ(b.jeu.tueEnnemi(300, 200, c.arme, c.force, E), 0);
    }
    // An invincible enemy takes nothing but the point still touches it.
    Ennemi* e = a.ajoute(2, 40, 40);
    // Kind 2 is hurt by every weapon kind in its row, so its unchanged 12 points can be put down
    // to the invincibility alone.
    e->setInvincible(1);
    EXPECT_EQ(a.jeu.tueEnnemi(45, 45, 0, 3, E), 1);
    EXPECT_EQ(e->getVie(), 12);
}

// A struck colour switch takes no damage: it swaps the colour blocks and tells
// every switch which colour is raised, and swaps again when the hero's body
// would be caught in a raised block. Zone 7's one set stands in column 7,
// rows 42 to 45; zone 1 has none.
TEST(JeuDegats, AStruckColourSwitchSwapsTheColourBlocks) {
    // Invincibility stops weapon 0 but not weapon 10, which swaps the colours all the same. In
    // zone 1 the state still turns from 1 to 0, while the tiles laid by hand stay as they were,
    // since that zone has no set to swap.
    struct Cas {
        const char* quoi;
        int zone, heroX, heroY, arme;
        bool invincible;
        int etatAvant, tuile, etat;
    };
    const Cas cas[] = {
        {"hero clear", 7, 152, 112, 0, false, 0, Monde::kBlocAHaut, 0},
        {"hero on a block", 7, 112, 680, 0, false, 0, Monde::kBlocABas, 1},
        {"an arrow", 7, 152, 112, 2, false, 0, Monde::kBlocAHaut, 0},
        {"invincible", 7, 152, 112, 0, true, 1, Monde::kBlocABas, 1},
        {"invincible, a block", 7, 152, 112, 10, true, 0, Monde::kBlocAHaut, 0},
        {"no blocks in the zone", 1, 152, 112, 0, false, 1, Monde::kBlocABas, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Arene a(c.zone);
        // Lays the four blocks at x 7 * 16 = 112 and y 42 * 16 = 672 to 720, all lowered. A hero
        // at (112, 680) has his body at y 688 to 704, inside this column, so raising it would
        // catch him.
        for (int y = 672; y < 736; y += 16)
            a.monde()->setValeur(112, y, Monde::kBlocABas, 0);
        a.heros()->setX(c.heroX);
        a.heros()->setY(c.heroY);
        Ennemi* e = a.ajoute(20, 40, 40);
        // A second switch that is not struck, there to prove that the new state reaches the others
        // too.
        Ennemi* autre = a.ajoute(20, 200, 40);
        // Called on the head of the list, which passes the state on to the switches. It comes
        // after both have been added, or they would keep their first state.
        a.jeu.getEnnemi()->permute(c.etatAvant);
        if (c.invincible) e->setInvincible(1);
        EXPECT_EQ(a.jeu.tueEnnemi(48, 48, c.arme, 5, E), 1);
        // With the hero in the way the two swaps cancel out, so the tiles are back to lowered. The
        // state reported is then 1, against 0 when the blocks stay raised.
        for (int y = 672; y < 736; y += 16)
            EXPECT_EQ(a.monde()->motifValue(112, y), c.tuile) << y;
        EXPECT_EQ(e->getSpecial(1), c.etat);
        EXPECT_EQ(autre->getSpecial(1), c.etat);
        // Force 5 against a life of 1 would be deadly to a kind that takes damage.
        EXPECT_EQ(e->getVie(), 1);
        EXPECT_EQ(a.heros()->getEnnemi(20), 0);
        EXPECT_EQ(a.heros()->getX(), c.heroX);
    }
}

// The wide box spans x 60 to 140 and holds both targets, yet the enemy keeps its 3 points: a cut
// plant ends the blow. The 20 by 20 box covers many pixels of the enemy and still takes one point,
// as the search ends at the first contact.
TEST(JeuDegats, AWeaponBoxCutsPlantsBeforeItStrikesEnemiesAndStopsAtItsFirstHit) {
    // A bush at (64, 64), an enemy of kind 1 at (120, 40).
    struct Cas {
        int x, y, w, h, arme;
        int resultat, sol, vie;
    };
    const Cas cas[] = {
        {64, 64, 16, 16, 0, 1, 29, 3},   // the sword cuts the bush
        {64, 64, 16, 16, 12, 0, 26, 3},  // a weapon that does not cut leaves it
        {-8, -8, 4, 4, 0, 0, 26, 3},     // nothing at the box's place, negative pixels skipped
        {60, 40, 80, 40, 0, 1, 29, 3},   // the bush comes first: the enemy is spared
        {118, 38, 20, 20, 0, 1, 26, 2},  // the enemy alone: hurt once, not once per pixel
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " weapon " << c.arme);
        Arene a;
        a.monde()->setValeur(64, 64, 26, -1, 1, 0);
        Ennemi* e = a.ajoute(1, 120, 40);
        EXPECT_EQ(a.jeu.testEpee(c.x, c.y, c.w, c.h, c.arme, 1, E), c.resultat);
        // Tile 26 is the standing bush and 29 the ground left once it is cut.
        EXPECT_EQ(a.monde()->motifValue(64, 64), c.sol);
        EXPECT_EQ(e->getVie(), c.vie);
    }
}

// The bosses' phases live in setVie: it may refuse the new life, hold it at 1 or start a phase. A
// hit is therefore written as a new life worked out from the current one, and code that lowers a
// boss's life must go through it too.
TEST(EnnemiBoss, LifeRulesThroughThePhases) {
    struct Cas {
        int kind;
        int coups[4]; // forces of successive hits, 0 ends
        int vie;
        int special1, special2, typeIA, force;
    };
    const Cas cas[] = {
        {45, {9, 9, 9, 0}, 20, 3, 0, 1, 6},   // three hits open the weak point, no damage
        {45, {9, 9, 9, 5}, 15, 3, 0, 1, 6},   // then the life goes down
        {50, {150, 60, 0, 0}, 1, 1, 0, 1, 50}, // stays at 1 and walks to its second spot
        {62, {6, 0, 0, 0}, 4, 0, 1, 0, 0},    // falls at 1 to 5
        {75, {150, 0, 0, 0}, 1, 0, 1, 0, 0},  // never dies: lies down, capturable
        {31, {1, 1, 0, 0}, 58, 3, 2, 2, 20},  // counts its hits for the volley
        {63, {25, 0, 0, 0}, 5, 0, 0, 1, 6},   // 30 to 5: not yet (the life before was 30)
        {63, {25, 1, 0, 0}, 4, 0, 1, 1, 12},  // a hit finding it at 5 transforms it
    };
    for (const Cas& c : cas) {
        Arene a;
        Ennemi* e = a.ajoute(c.kind);
        for (int f : c.coups)
            if (f) e->setVie(e->getVie() - f);
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        EXPECT_EQ(e->getVie(), c.vie);
        EXPECT_EQ(e->getSpecial(1), c.special1);
        EXPECT_EQ(e->getSpecial(2), c.special2);
        EXPECT_EQ(e->getTypeIA(), c.typeIA);
        EXPECT_EQ(e->getForce(), c.force);
    }
}

// The same phases, seen from outside: a new phase shows in which weapons hurt the boss and where.
TEST(EnnemiBoss, PhaseChangesSeenThroughTheReactions) {
    Arene a;
    Ennemi* k45 = a.ajoute(45);
    EXPECT_EQ(k45->getEffet(0), 0);
    for (int i = 0; i < 3; i++)
        k45->setVie(0);
    EXPECT_EQ(k45->getEffet(0), 2);
    // Once open, the target shrinks from 48 by 38 pixels to 12 by 17.
    EXPECT_TRUE(pareil(k45->getZonesVulnerables(), {27, 39, 12, 17}));

    // Given before kind 50 is added, so that arrows hurt it at first and the loss of that reaction
    // can be seen.
    a.heros()->trouveObjet(0, 5);
    Ennemi* k50 = a.ajoute(50, 200, 40);
    EXPECT_EQ(k50->getEffet(2), 2);
    // 99 is just under half of its 200 points, where arrows stop working.
    k50->setVie(99);
    EXPECT_EQ(k50->getEffet(2), 0);
    // The fatal blow moves it to its last phase instead of killing it: weapon 21 now hurts it and
    // weapon 0 does nothing.
    k50->setVie(0);
    EXPECT_EQ(k50->getEffet(21), 2);
    EXPECT_EQ(k50->getEffet(0), 0);

    Ennemi* k62 = a.ajoute(62, 40, 120);
    // At 3 it lies down, weapon 7 takes over from weapon 0, and the vulnerable zone becomes the
    // lower 16 rows, the same as its base.
    k62->setVie(3);
    EXPECT_EQ(k62->getEffet(7), 2);
    EXPECT_EQ(k62->getEffet(0), 0);
    EXPECT_TRUE(pareil(k62->getZonesVulnerables(), {0, 21, 24, 16}));
}

// The test for weakness reads the life before the blow and asks for less than 50. Going from 60 to
// 50 and from 50 to 49 leaves the second half above, and the next blow, finding 49, brings it down
// by one pixel.
TEST(EnnemiBoss, TheSecondHalfComesDownOnlyOnceTheFirstIsWeak) {
    Arene a;
    Ennemi* k73 = a.ajoute(73, 100, -152);
    Ennemi* k74 = a.ajoute(74, 100, -152);
    k73->setVie(50);
    EXPECT_EQ(k74->getY(), -152);
    k73->setVie(49); // the life before was 50
    EXPECT_EQ(k74->getY(), -152);
    k73->setVie(40); // before: 49
    EXPECT_EQ(k74->getY(), -151);
}

TEST(EnnemiBoss, TheSummonersDeathOpensTheBarriers) {
    Arene a;
    Ennemi* k57 = a.ajoute(57, 40, 40);
    for (int i = 0; i < 3; i++)
        a.ajoute(58, 100 + 20 * i, 40);
    Ennemi* b1 = a.ajoute(59, 200, 100);
    Ennemi* b2 = a.ajoute(59, 216, 100);
    // 3 is still alive for this boss and 2 is already the end, so the barriers open before its
    // life gets to 0. Both barriers then drop from 999 to 0, which is more than any weapon here
    // would do.
    k57->setVie(3);
    EXPECT_EQ(b1->getVie(), 999);
    k57->setVie(2);
    EXPECT_EQ(b1->getVie(), 0);
    EXPECT_EQ(b2->getVie(), 0);
}

// The freeze count starts at 1 and ends when it reaches its limit, so kind 1 is free on the ninth
// step, from 1 to 10. A limit of 0 is passed at the first step, so such a kind is held for one
// step and not for ever.
TEST(Ennemi, AFreezeOfLengthZeroEndsAtTheNextStep) {
    Arene a;
    struct Cas {
        int kind, pas; // steps a freeze lasts
    };
    // Kind 1: from 1 to 60 * 40 / 240 = 10, nine steps; kind 20 and bosses 73, 75 have length 0.
    const Cas cas[] = {{1, 9}, {20, 1}, {73, 1}, {75, 1}};
    for (const Cas& c : cas) {
        Arene b;
        Ennemi* e = b.ajoute(c.kind, 100, c.kind == 73 ? 0 : 40);
        e->gele();
        // Conditions of the count: the game is running and the enemy is to the right of the room's
        // left edge. If either fails, the number of steps below means nothing.
        ASSERT_FALSE(b.jeu.getStop());
        ASSERT_LT(b.monde()->regionValue(0), e->getX());
        // For length 0 this runs no step at all, and the next line checks that the freeze had
        // begun.
        b.pas(c.pas - 1);
        EXPECT_NE(e->getGel(), 0) << "kind " << c.kind;
        b.pas(1);
        EXPECT_EQ(e->getGel(), 0) << "kind " << c.kind;
    }
}

TEST(Ennemi, ClosingWallsEndWhenTheHeroCannotBePushed) {
    // A cave with no door nor stairs where the walls push the hero.
    Arene a(30);
    // The hero stands inside the left wall; pushes are refused by the ground.
    a.jeu.ajouteEnnemi(70, a.heros()->getX() - 20, 0, false);
    // Added directly and not through ajoute, as its place depends on the hero's.
    Ennemi* murs = static_cast<Ennemi*>(a.jeu.getEnnemi()->getLast());
    // The walls count one for each animation step. After 126 steps they are one short of closing,
    // and the hero must still be alive although he could not be pushed along.
    a.pas(126);
    EXPECT_EQ(murs->getSpecial(1), 126);
    EXPECT_GT(a.heros()->getVie(), 0);
    // Closed: 127 becomes 135, and the next frame crushes the hero.
    a.pas(1);
    EXPECT_EQ(murs->getSpecial(1), 135);
    // A frame without moving the clock: the crushing does not wait for another animation step.
    a.frames(1);
    EXPECT_EQ(a.heros()->getVie(), 0);
}

// The second enemy borrows the first one's image, so both pointers are equal and only one of them
// is marked as owner. Whatever frees the image must go by that mark, or the same image would be
// freed twice.
TEST(Ennemi, ASharedSheetBelongsToTheFirstOfItsKind) {
    Arene a;
    Ennemi* e1 = a.ajoute(3);
    Ennemi* e2 = a.ajoute(3, 80, 40);
    EXPECT_TRUE(e1->hasImagePropre());
    EXPECT_FALSE(e2->hasImagePropre());
    EXPECT_EQ(e1->getImage(), e2->getImage());
}

// Each row prepares an enemy, runs a number of animation steps and then checks it. The helpers are
// lambdas without captures, as the fields are plain function pointers. Most rows stand at (600,
// 600), out of the hero's room, to keep contact and sight out of the script.
TEST(EnnemiBoss, ScriptsThroughTheirAnimationSteps) {
    struct Cas {
        const char* quoi;
        int kind, x, y;
        void (*avant)(Arene&, Ennemi*);
        int pas;
        void (*apres)(Arene&, Ennemi*);
    };
    const Cas cas[] = {
        {"62 standing regains a point every 10 steps", 62, 600, 600,
         [](Arene&, Ennemi* e) { e->setVie(6); }, 10,
         [](Arene&, Ennemi* e) { EXPECT_EQ(e->getVie(), 7); }},
        {"62 lying stands up after 48 steps with full life", 62, 600, 600,
         [](Arene&, Ennemi* e) { e->setVie(3); }, 48,
         [](Arene&, Ennemi* e) {
             // Falling sets the counter to 1, so 47 steps bring it to 48, as the next row checks,
             // and the 48th stands the boss up. It then gets back the walk, the force of 2 and the
             // reaction to weapon 0 that it lost when it fell.
             EXPECT_EQ(e->getSpecial(2), 0);
             EXPECT_EQ(e->getVie(), 10);
             EXPECT_EQ(e->getTypeIA(), 1);
             EXPECT_EQ(e->getForce(), 2);
             EXPECT_EQ(e->getEffet(0), 2);
         }},
        {"62 still lying after 47 steps", 62, 600, 600, [](Arene&, Ennemi* e) { e->setVie(3); }, 47,
         [](Arene&, Ennemi* e) { EXPECT_EQ(e->getSpecial(2), 48); }},
        {"66 rises once woken and wakes its five followers", 66, 600, 600,
         [](Arene& a, Ennemi* e) {
             // The followers are added straight after their boss, because the check below walks
             // the five nodes that come next. Another enemy added in between would break it.
             for (int k : {67, 68, 68, 69, 69})
                 a.ajoute(k, 500, 700);
             // Without this call the boss stays at height 0, as the row after this one shows.
             e->reveil();
         },
         126,
         [](Arene&, Ennemi* e) {
             EXPECT_EQ(e->getSpecial(1), 134);
             EXPECT_EQ(e->getH(), 124);
             // Asleep it is immune to all weapons; rising is what opens it to weapon kind 3.
             EXPECT_EQ(e->getEffet(3), 2);
             Ennemi* f = e->getSuivant();
             // The arms are rising (they take their first step in the same frame).
             for (int i = 0; i < 5; i++, f = f->getSuivant()) {
                 // The followers start with a life of 0, so a 1 shows that the boss woke them.
                 // Only the first, the eruption, has not begun to count yet.
                 EXPECT_EQ(f->getVie(), 1);
                 EXPECT_EQ(f->getSpecial(1) > 0, i > 0);
             }
         }},
        {"66 asleep stays flat", 66, 600, 600, nullptr, 30,
         [](Arene&, Ennemi* e) { EXPECT_EQ(e->getH(), 0); }},
        {"73 comes down a pixel a step", 73, 100, -152, nullptr, 20,
         [](Arene&, Ennemi* e) { EXPECT_EQ(e->getY(), -132); }},
        {"74 waits above while 73 is strong", 74, 100, -152, nullptr, 20,
         [](Arene&, Ennemi* e) { EXPECT_EQ(e->getY(), -152); }},
        {"75 beaten recovers 2 a step and fights again", 75, 600, 600,
         [](Arene&, Ennemi* e) { e->setVie(0); }, 50,
         [](Arene&, Ennemi* e) {
             // Beaten, it is held at 1. Fifty steps of 2 would make 101, so the life must be cut
             // to its maximum of 100.
             EXPECT_EQ(e->getVie(), 100);
             EXPECT_EQ(e->getSpecial(2), 0);
             EXPECT_EQ(e->getTypeIA(), 1);
             // It comes back stronger: the force is 10, while its set-up gives 1.
             EXPECT_EQ(e->getForce(), 10);
         }},
        {"75 stops when the hero is dead", 75, 600, 600,
         [](Arene& a, Ennemi* e) {
             // Any count above 0 will do: it stands for an action under way, which must be dropped
             // when the hero dies.
             e->setSpecial(1, 5);
             a.heros()->setVie(0);
             // The fall fills the demon gauge; its explaining text is closed.
             a.jeu.setText(false);
         },
         1,
         [](Arene&, Ennemi* e) {
             EXPECT_EQ(e->getTypeIA(), 0);
             EXPECT_EQ(e->getSpecial(1), 0);
         }},
        {"45 closed: the cycle holds the frame from 41", 45, 600, 600,
         [](Arene&, Ennemi* e) { e->setSpecial(2, 40); }, 3,
         [](Arene&, Ennemi* e) {
             // The counter runs on from 40 to 43, but the picture stays on frame 0.
             EXPECT_EQ(e->getSpecial(2), 43);
             EXPECT_EQ(e->getAnim(), 0);
         }},
        {"51 lands where the hero stood at frame 20", 51, 600, 600, nullptr, 20,
         [](Arene& a, Ennemi* e) {
             // It is 24 pixels wide and the hero 16, so 4 to the left puts their centres in line.
             EXPECT_EQ(e->getX(), a.heros()->getX() - 4);
             EXPECT_EQ(e->getY(), a.heros()->getY());
             EXPECT_EQ(e->getSpecial(1), 240);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Arene a;
        // The steps count only in a game that is running.
        a.jeu.setStop(false);
        Ennemi* e = a.ajoute(c.kind, c.x, c.y);
        // The rows that need no preparation have a null pointer here.
        if (c.avant) c.avant(a, e);
        a.pas(c.pas);
        c.apres(a, e);
    }
}

// Traced for (148, 100): 148 + 8 = 156 has remainder 12 by 16, so 144 + 12 = 156; 100 + 24 = 124
// has remainder 12, so 112 + 20 = 132. For (152, 112) the remainders are 0 and 8, so 160 - 4 and
// 128 + 4 give the same place.
TEST(EnnemiBoss, TheEruptionLandsOnTheGridNearTheHero) {
    struct Cas {
        int hx, hy, x, y; // the hero, and where the eruption rises before its burst
    };
    // x: hero x + 8 less its remainder, then -4 below 5 else +12; y: hero y + 24, +4 below 9 else +20.
    const Cas cas[] = {{152, 112, 156, 132}, {148, 100, 156, 132}, {160, 120, 172, 148}};
    for (const Cas& c : cas) {
        Arene a;
        a.heros()->setX(c.hx);
        a.heros()->setY(c.hy);
        // The eruption lives once its boss has risen.
        Ennemi* boss = a.ajoute(66, 600, 600);
        // Added right after its boss, since the boss wakes the enemies that follow it.
        Ennemi* e = a.ajoute(67, 600, 600);
        boss->reveil();
        a.pas(125);
        // If the boss had not woken it, the position below would be that of an eruption still
        // asleep.
        ASSERT_EQ(e->getVie(), 1);
        // Waits for frame 10 instead of a fixed number of steps. With a last frame of 24, thirty
        // steps are enough for one whole cycle, and the bound keeps a script that stalls from
        // hanging the test.
        for (int n = 0; n < 30 && e->getAnim() != 10; n++)
            a.pas(1);
        EXPECT_EQ(e->getX(), c.x) << c.hx;
        EXPECT_EQ(e->getY(), c.y) << c.hy;
    }
}

TEST(EnnemiBoss, TheSummonerBringsInADeadMinionAtFrame38) {
    Arene a;
    Ennemi* k57 = a.ajoute(57, 600, 600);
    Ennemi* m1 = a.ajoute(58, 700, 600);
    a.ajoute(58, 720, 600);
    a.ajoute(58, 740, 600);
    // One step short of the call: the minion must still be dead, which ties its arrival to frame
    // 38 exactly.
    a.pas(37);
    EXPECT_EQ(m1->getVie(), 0);
    a.pas(1);
    EXPECT_EQ(k57->getAnim(), 38);
    EXPECT_EQ(m1->getVie(), 1);
    EXPECT_EQ(m1->getX(), a.heros()->getX() + 2);
    // Brought in 240 pixels up, it has dropped 4 in the same frame.
    EXPECT_EQ(m1->getSpecial(1), 236);
}

// The waiting kind 6 is the tight case: at y 80 and 37 high it ends at 117, and the hero's body
// begins at 120, so its sight of 30 is what finds him. On that frame it only changes mode and does
// not move.
TEST(Ennemi, AIModes) {
    struct Cas {
        const char* quoi;
        int kind, x, y; // the hero stands at (152, 112)
        int dx, dy;     // the move after one frame
        Direction face;
        int typeIA;
    };
    const Cas cas[] = {
        {"a chaser steps a pixel on each axis towards the hero", 1, 100, 60, 1, 1, E, 1},
        {"out of sight it stays", 1, 900, 700, 0, 0, S, 1},
        {"a bat out of sight goes back to waiting", 13, 900, 700, 0, 0, N, 3},
        {"a watcher turns without walking", 16, 60, 100, 0, 0, E, 2},
        {"a waiting enemy wakes in sight", 6, 152, 80, 0, 0, S, 1},
        {"the stationary shooter stays", 36, 100, 100, 0, 0, N, 8},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Arene a;
        a.jeu.setStop(false);
        Ennemi* e = a.ajoute(c.kind, c.x, c.y);
        // One frame without moving the clock first: walking, turning and waking go by frames and
        // not by animation steps.
        a.frames(1);
        EXPECT_EQ(e->getX() - c.x, c.dx);
        EXPECT_EQ(e->getY() - c.y, c.dy);
        EXPECT_EQ(e->getDirection(), c.face);
        EXPECT_EQ(e->getTypeIA(), c.typeIA);
    }
    // Waking widens the sight and arms every reaction.
    Arene a;
    Ennemi* e = a.ajoute(6, 152, 80);
    a.frames(1);
    // Its sight goes from 30 to 160, so a hero who steps back a little is still chased. The
    // reactions checked go from 1, pushed, to 2, hurt.
    EXPECT_EQ(e->getPortee(), 160);
    EXPECT_EQ(e->getEffet(8), 2);
    EXPECT_EQ(e->getEffet(0), 2);
}

// The distance comes from the struck enemy's own set-up and not from the weapon. Kind 10 has 0
// there and stands firm.
TEST(Ennemi, KnockBackByTheKindsDistance) {
    struct Cas {
        int kind;
        Direction d;
        int dx, dy;
    };
    const Cas cas[] = {{1, E, 16, 0}, {2, W, -8, 0}, {19, N, 0, -4}, {10, S, 0, 0}};
    for (const Cas& c : cas) {
        Arene a;
        Ennemi* e = a.ajoute(c.kind, 400, 400);
        e->pousse(c.d);
        EXPECT_EQ(e->getX() - 400, c.dx) << "kind " << c.kind;
        EXPECT_EQ(e->getY() - 400, c.dy) << "kind " << c.kind;
    }
}

// Two hits change nothing, not even for the hen that took them. The third turns the whole flock:
// the hens chase at speed 2, weapon 0 no longer hurts them, and the hero's asile value becomes 1.
// The second hen gets the count of 3 without having been struck.
TEST(Ennemi, TheThirdHitOnAHenTurnsEveryHen) {
    Arene a;
    Ennemi* h1 = a.ajoute(52, 400, 400);
    Ennemi* h2 = a.ajoute(52, 500, 400);
    for (int i = 0; i < 2; i++)
        h1->setVie(h1->getVie() - 1);
    EXPECT_EQ(h2->getTypeIA(), 4);
    EXPECT_EQ(a.heros()->getAsile(), 0);
    h1->setVie(h1->getVie() - 1);
    for (Ennemi* h : {h1, h2}) {
        EXPECT_EQ(h->getTypeIA(), 1);
        EXPECT_EQ(h->getSpecial(1), 3);
        EXPECT_EQ(h->getVitesse(), 2);
        EXPECT_EQ(h->getEffet(0), 0);
    }
    EXPECT_EQ(a.heros()->getAsile(), 1);
}

// The enemy gains what the hero's defence lets through. With none, 6 is doubled to 12, and 20 + 12
// is cut to the maximum of 30; defence 2 gives 3 and defence 6 gives 1.
TEST(Ennemi, DrainingContactHealsTheEnemy) {
    struct Cas {
        int bouclier, vie, apres; // kind 63: force 6
    };
    const Cas cas[] = {{0, 20, 30}, {2, 20, 23}, {6, 20, 21}};
    for (const Cas& c : cas) {
        Arene a;
        a.jeu.setStop(false);
        a.heros()->setTunique(1);
        a.heros()->setBouclier(c.bouclier);
        a.heros()->setVieMax(40);
        a.heros()->setVie(40);
        // The attack zone of kind 63 starts 13 pixels in, so from here it covers the hero from x -
        // 7 to x + 25 and down to y + 28, his whole body.
        Ennemi* e = a.ajoute(63, a.heros()->getX() - 20, a.heros()->getY() - 40);
        e->setVie(c.vie);
        a.frames(1);
        EXPECT_EQ(e->getVie(), c.apres) << "defence " << a.heros()->getDefense();
    }
}

// Being a boss is not the only way to stay dead: kind 72 and the kind 27 set up at (3992, 384) are
// not bosses in the catalogue, and they are spared too.
TEST(Ennemi, RevivalSparesDeadBossesAndKeepsTheSwitch) {
    Arene a;
    Ennemi* ordinaire = a.ajoute(1, 400, 400);
    Ennemi* boss = a.ajoute(28, 500, 400);
    Ennemi* k72 = a.ajoute(72, 600, 400);
    Ennemi* k27 = a.ajoute(27, 3992, 384);
    Ennemi* bouton = a.ajoute(20, 700, 400);
    for (Ennemi* e : {ordinaire, boss, k72, k27})
        e->mort();
    // Set before the revival, which must put enemies back without returning the switch to its
    // first state.
    a.jeu.getEnnemi()->permute(1);
    // Moved away on purpose: without this, the 400 below could not tell a return to the starting
    // place from an enemy left where it died.
    ordinaire->setX(10);
    a.jeu.replace();
    EXPECT_EQ(ordinaire->getVie(), 3);
    EXPECT_EQ(ordinaire->getX(), 400);
    EXPECT_EQ(boss->getVie(), 0);
    EXPECT_EQ(k72->getVie(), 0);
    EXPECT_EQ(k27->getVie(), 0);
    EXPECT_EQ(bouton->getSpecial(1), 1);
}
