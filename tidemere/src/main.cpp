/*
 * Checks for the data folder before anything is started, then runs paced frames until one returns
 * -1 and shuts down what startUp built.
 */
#include "Clock.h"
#include "Keyboard.h"
#include "Random.h"

#include <SDL.h>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

namespace {

// Every picture, map and sound is read from data/ below the working folder.
bool inRunFolder() {
    // A plain file named data is refused too, as S_ISDIR must hold.
    struct stat st;
    return stat("data", &st) == 0 && S_ISDIR(st.st_mode);
}

const char* const HORS_DOSSIER =
    "tidemere: no data/ folder here: start the game from its run folder (build/run/tidemere)\n";

} // namespace

int main(int, char**) {
    if (!inRunFolder()) {
        std::fputs(HORS_DOSSIER, stderr);
        return 1;
    }
    seedRandom(static_cast<unsigned>(std::time(nullptr)));
    GameObjects g = startUp();

    Uint32 t0 = clockTicks();
    // Starts at 0 so that at least one frame runs.
    int r = 0;
    while (r != -1) {
        r = runFrame(g.screen, g.jeu, g.keyboard, g.carte, g.encyclopedie, g.poissons);
        paceFrame(t0);
    }

    shutDown(g);
    return 0;
}
