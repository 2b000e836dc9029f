// Feeds arbitrary bytes to brenmoor's slot reader: every number a screen
// counts or indexes by must come out in its range, and the hero saves a slot
// of the format's size again.
#include "Audio.h"
#include "FuzzFolder.h"
#include "Jeu.h"
#include "Joueur.h"

#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

namespace {

struct Monde0 {
    FuzzFolder folder{"fuzzbrmslot"};
    Audio* audio;
    Jeu* jeu;
    Monde0() {
        folder.enter();
        for (const char* d : {"data", "data/save"})
            mkdir(d, 0755);
        setenv("SDL_AUDIODRIVER", "none", 1);
        audio = new Audio();
        jeu = new Jeu(audio);
        folder.leave();
    }
};

void exige(bool ok) {
    if (!ok) std::abort();
}

bool entre(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

} // namespace

// A little past the slot's 14,167 bytes reaches every cut and the tail.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    addDefaultFlags(argc, argv, {"-max_len=14200"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Monde0 monde;
    monde.folder.enter();
    writeInput("data/save/brm1.dat", data, size);
    monde.jeu->setZone(29);
    {
        Joueur h(monde.jeu, 1);
        exige(h.getLoader());
        exige(entre(monde.jeu->getZone(), 1, 71));
        exige(entre(h.getVieMax(), 6, 40) && entre(h.getVie(), 0, h.getVieMax()));
        exige(entre(h.getMagieMax(), 32, 64) && entre(h.getMagie(), 0, h.getMagieMax()));
        exige(entre(h.getFlecheMax(), 0, 999) && entre(h.getFleche(), 0, h.getFlecheMax()));
        exige(entre(h.getBombeMax(), 0, 999) && entre(h.getBombe(), 0, h.getBombeMax()));
        exige(entre(h.getRubis(), 0, h.getRubisMax()));
        exige(entre(h.getVaelmax(), 5, 30) && entre(h.getVaeljauge(), 0, h.getVaelmax()));
        exige(entre(h.getBouclier(), 0, 3) && entre(h.getTunique(), 1, 3) &&
              entre(h.getEpee(), 0, 5));
        for (int i = 0; i < 3; i++)
            exige(entre(h.hasBouteille(i), 0, 4));
        for (int i = 0; i < 3; i++)
            exige(entre(h.getTemps(i), 0, 99));
        h.getSolde();
        h.getDefense();
        exige(h.octetsSlot().size() == Joueur::TAILLE_SAUVEGARDE);
    }
    monde.folder.leave();
    return 0;
}
