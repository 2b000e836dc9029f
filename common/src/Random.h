#ifndef COMMON_RANDOM_H
#define COMMON_RANDOM_H

// The one source of chance in the games: the standard generator, so that a
// seed replays a run.
void seedRandom(unsigned seed);

// A draw from 0 to RAND_MAX.
int randomDraw();

// The integer part of draw / 2^31 * n, worked in single precision.
int randomScaled(int n);

#endif
