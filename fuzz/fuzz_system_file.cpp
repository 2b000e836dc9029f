// Feeds arbitrary bytes to the readers of the 24-byte system file: this
// program's own and the two sibling programs' files. The volumes must stay
// between 0 and 64 and the sibling flags must land only in their own places.
#include "Audio.h"
#include "FuzzFolder.h"
#include "Jeu.h"
#include "Keyboard.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// The game's folder beside the two sibling programs' folders, as the readers expect.
const char* const kFiles[] = {
    "game/data/save/system.dat",
    "Seliane Corrindel/data/save/system.dat",
    "Seliane Bastovel/data/save/system.dat",
};

struct Monde0 {
    FuzzFolder folder{"fuzzsystem"};
    Audio* audio;
    Jeu* jeu;
    Monde0() {
        folder.enter();
        for (const char* d :
             {"game", "game/data", "game/data/save", "Seliane Corrindel", "Seliane Corrindel/data",
              "Seliane Corrindel/data/save", "Seliane Bastovel", "Seliane Bastovel/data",
              "Seliane Bastovel/data/save"})
            mkdir(d, 0755);
        // No sound device: the volumes are kept all the same.
        setenv("SDL_AUDIODRIVER", "none", 1);
        audio = new Audio();
        if (chdir("game") != 0) std::abort();
        jeu = new Jeu(audio);
        folder.leave();
    }
};

void exige(bool ok) {
    if (!ok) std::abort();
}

} // namespace

// The files are 24 bytes: a little past that reaches every cut and the tail.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    addDefaultFlags(argc, argv, {"-max_len=40"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Monde0 monde;
    monde.folder.enter();
    // The first bytes feed the own file; the siblings get the input shifted,
    // so the three files differ.
    for (size_t i = 0; i < 3; i++) {
        size_t from = i == 0 ? 0 : std::min(size, i);
        writeInput(kFiles[i], data + from, size - from);
    }
    if (chdir("game") != 0) std::abort();
    monde.audio->setVolume(32);
    monde.audio->setVolson(32);
    Keyboard k(monde.jeu, nullptr, nullptr, nullptr, nullptr, 2, false);
    exige(monde.audio->getVolume() >= 0 && monde.audio->getVolume() <= 64);
    exige(monde.audio->getVolson() >= 0 && monde.audio->getVolson() <= 64);
    k.getTemps();
    for (int i = 0; i < 9; i++)
        k.getRang(i);
    // A file of fewer than 24 bytes leaves the flags it does not hold at 0.
    if (size < 24) exige(k.getRang(8) == 0);
    monde.folder.leave();
    return 0;
}
