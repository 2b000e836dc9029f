#include "Clock.h"
#include "Keyboard.h"
#include "Random.h"

#include <SDL.h>
#include <ctime>

int main(int, char**) {
    seedRandom(static_cast<unsigned>(std::time(nullptr)));
    GameObjects g = startUp();

    Uint32 t0 = clockTicks();
    int r = 0;
    while (r != -1) {
        r = runFrame(g.screen, g.jeu, g.keyboard, g.carte, g.encyclopedie, g.poissons);
        Uint32 now = clockTicks();
        if (now < t0 + 20) clockDelay(t0 + 20 - now);
        t0 = clockTicks();
    }

    shutDown(g);
    return 0;
}
