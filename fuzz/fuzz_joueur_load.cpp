// Feeds arbitrary bytes to the hero as its save slot: the load must stay inside
// the file image and leave every index-like field in range, and the hero built
// from it must still play and give a whole slot image.
#include "FuzzFolder.h"
#include "Jeu.h"
#include "Joueur.h"

#include <SDL.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace {

const char* const SLOT = "data/save/tdm1.dat";

// One working folder for the whole process, made on the first run, entered
// only while an input runs: the slot file is the only thing written per input.
struct Dossier {
    FuzzFolder folder{"fuzzjoueur"};
    Dossier() {
        folder.enter();
        mkdir("data", 0755);
        mkdir("data/save", 0755);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        // Small stand-ins for the hero's sheets, so no run reports missing
        // pictures (the loader reads by content, so BMP bytes serve).
        mkdir("data/images", 0755);
        mkdir("data/images/arlen", 0755);
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        const char* noms[] = {"spin",   "objets", "vaelarlen", "epeeVael", "arlen1",
                              "arlen2", "arlen3", "arlen4",    "epee1",    "epee2",
                              "epee3",  "epee4",  "epee5"};
        for (const char* nom : noms)
            SDL_SaveBMP(s, (std::string("data/images/arlen/") + nom + ".png").c_str());
        SDL_FreeSurface(s);
        folder.leave();
    }
};

void exige(bool ok) {
    if (!ok) std::abort();
}

bool dans(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

} // namespace

// A slot is 30,394 bytes: unless told otherwise, inputs of any length up to a
// little past its end are tried from the first run on, so every field and
// every cut through the file is reached (the default 4,096 bytes, grown
// slowly, would never get past the keys).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    addDefaultFlags(argc, argv, {"-max_len=30500", "-len_control=0"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Dossier dossier;
    dossier.folder.enter();
    static Jeu* jeu = new Jeu(nullptr);

    writeInput(SLOT, data, size);
    jeu->setZone(79);
    Joueur j(jeu, 1);
    exige(j.getLoader());
    exige(dans(jeu->getZone(), 1, 155));
    exige(dans(j.getTunique(), 1, 4) && dans(j.getEpee(), 0, 5) && dans(j.getBouclier(), 0, 4) &&
          dans(j.getDirection(), 0, 3));
    exige(dans(j.getVieMax(), 6, 40) && dans(j.getMagieMax(), 32, 64));
    for (int m :
         {j.getFlecheMax(), j.getBombeMax(), j.getRubisMax(), j.getPieceMax(), j.getMorkanMax()})
        exige(dans(m, 0, 999));
    for (int i = 0; i < 4; i++)
        exige(dans(j.hasBouteille(i), 0, 4));
    exige(j.getBoostVie() >= 0);

    // What a save would write, built in memory: the file writing itself does
    // not depend on the slot and would only wait for the disk.
    exige(j.octetsSlot().size() == size_t(Joueur::TAILLE_SAUVEGARDE));

    // A hero from a hostile slot still plays: sums over its arrays, the bounty
    // and the pending amounts stay defined.
    j.getSolde();
    j.nbEnnemis();
    j.nbQuarts();
    j.nbCristaux();
    j.nbPoissons();
    j.getNbGemmes();
    j.getTemps(2);
    j.getCle();
    j.getForce();
    j.paye();
    j.setCoeur(13);
    j.trouveGemme(0);
    j.setBoostPiece(1);
    j.setBoostRubis(-1);
    j.setBoostMorkan(1);
    dossier.folder.leave();
    return 0;
}
