/*
 * Seeds the random numbers, starts the game, then runs and paces frames until runFrame returns -1.
 */
#include "Clock.h"
#include "Keyboard.h"
#include "Random.h"

#include <ctime>

int main(int, char**) {
    seedRandom(static_cast<unsigned>(std::time(nullptr)));
    GameObjects g = startUp();

    Uint32 t0 = clockTicks();
    int r = 0;
    while (r != -1) {
        r = runFrame(g.screen, g.jeu, g.keyboard);
        paceFrame(t0);
    }

    shutDown(g);
    return 0;
}
