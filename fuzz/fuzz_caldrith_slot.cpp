// Feeds arbitrary bytes to caldrith's slot reader: every number that picks a
// map or a picture, or that the hero's limits bound, must come out in its
// range, and the hero saves a slot of the format's size again.
#include "FuzzFolder.h"
#include "Jeu.h"
#include "Joueur.h"

#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

namespace {

struct Monde0 {
    FuzzFolder folder{"fuzzcdrslot"};
    Jeu* jeu;
    Monde0() {
        folder.enter();
        for (const char* d : {"data", "data/save"})
            mkdir(d, 0755);
        jeu = new Jeu(nullptr);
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

// A little past the slot's 7,072 bytes reaches every cut and the tail.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    addDefaultFlags(argc, argv, {"-max_len=7100"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Monde0 monde;
    monde.folder.enter();
    writeInput("data/save/cdr1.dat", data, size);
    monde.jeu->setZone(21);
    {
        Joueur h(monde.jeu, 1);
        exige(h.getLoader());
        exige(entre(monde.jeu->getZone(), 1, 44));
        exige(entre(h.getDirection(), 0, 3));
        exige(entre(h.getVieMax(), 6, 40) && entre(h.getVie(), 0, h.getVieMax()));
        exige(entre(h.getMagieMax(), 32, 64) && entre(h.getMagie(), 0, h.getMagieMax()));
        exige(entre(h.getFleche(), 0, h.getFlecheMax()));
        exige(entre(h.getBombe(), 0, h.getBombeMax()));
        exige(entre(h.getRubis(), 0, h.getRubisMax()));
        exige(entre(h.getBouclier(), 0, 3) && entre(h.getEpee(), 0, 5));
        for (int i = 0; i < 3; i++)
            exige(entre(h.hasBouteille(i), 0, 4));
        for (int i = 0; i < 3; i++)
            exige(entre(h.getTemps(i), 0, 99));
        h.nbQuarts();
        h.nbCristaux();
        h.nbEnnemis();
        h.getDefense();
        exige(h.octetsSlot().size() == Joueur::TAILLE_SAUVEGARDE);
    }
    monde.folder.leave();
    return 0;
}
