// Feeds arbitrary bytes to the hero as a save slot: the load must stay inside
// the file image and leave every index-like field usable.
#include "Jeu.h"
#include "Joueur.h"

#include <SDL.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Dossier {
    Dossier() {
        char modele[] = "/tmp/fuzzjoueur.XXXXXX";
        const char* d = mkdtemp(modele);
        if (!d || chdir(d) != 0) std::abort();
        racine = d;
        std::string data = racine + "/data", save = data + "/save";
        mkdir(data.c_str(), 0755);
        mkdir(save.c_str(), 0755);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        // Small stand-ins for the hero's sheets, so each run loads real
        // pictures instead of reporting missing ones (the loader reads by content).
        std::string arlen = data + "/images";
        mkdir(arlen.c_str(), 0755);
        arlen += "/arlen";
        mkdir(arlen.c_str(), 0755);
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        const char* noms[] = {"spin",   "objets", "vaelarlen", "epeeVael", "arlen1",
                              "arlen2", "arlen3", "arlen4",    "epee1",    "epee2",
                              "epee3",  "epee4",  "epee5"};
        for (const char* nom : noms)
            SDL_SaveBMP(s, (arlen + "/" + nom + ".png").c_str());
        SDL_FreeSurface(s);
    }
    ~Dossier() {
        std::error_code ec;
        std::filesystem::current_path("/", ec);
        std::filesystem::remove_all(racine, ec);
    }
    std::string racine;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Dossier dossier;
    static Jeu* jeu = new Jeu(nullptr);
    FILE* f = std::fopen("data/save/tdm1.dat", "wb");
    if (!f) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);

    jeu->setZone(79);
    Joueur j(jeu, 1);
    if (jeu->getZone() < 1 || jeu->getZone() > 155) std::abort();
    if (j.getTunique() < 1 || j.getTunique() > 4 || j.getEpee() < 0 || j.getEpee() > 5 ||
        j.getBouclier() < 0 || j.getBouclier() > 4 || j.getDirection() < 0 || j.getDirection() > 3)
        std::abort();
    for (int i = 0; i < 4; i++)
        if (j.hasBouteille(i) < 0 || j.hasBouteille(i) > 4) std::abort();
    j.getSolde();
    j.nbEnnemis();
    j.nbQuarts();
    j.getTemps(2);
    j.getCle();
    j.paye();
    j.setCoeur(13);
    j.setBoostPiece(1);
    j.save();
    return 0;
}
