/*
 * Wraps the C library generator, so seeding and every draw share one state.
 */
#include "Random.h"

#include <cstdlib>

void seedRandom(unsigned seed) { std::srand(seed); }

int randomDraw() { return std::rand(); }

int randomScaled(int n) {
    float f = static_cast<float>(std::rand()) / 2147483648.0f * static_cast<float>(n);
    return static_cast<int>(f);
}
