// Feeds arbitrary bytes to the hero as its save slot: the load must stay inside
// the file image and leave every index-like field in range, the hero built
// from it must still give a whole slot image, and the game continued from it
// must play as a player would play it: the slot screens, walking, the sword and
// the item, the pause menu on every slot of its grid, the status bar, the map
// and both books.
#include "TidemereData.h"
#include "FuzzFolder.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Session.h"

#include <SDL.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const char* const SLOT = "data/save/tdm1.dat";

// One working folder for the whole process with the placeholder data set,
// made on the first run, entered only while an input runs: the slot file is
// the only thing written per input. The game objects live as long as the
// process, as they live as long as the program.
struct Dossier {
    FuzzFolder folder{"fuzzjoueur"};
    ReplayClock horloge;
    GameObjects g{};
    Dossier() {
        folder.enter();
        if (!writeDataSet(kTidemere, "data")) std::abort();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // No sound device: music and sounds are skipped, which keeps runs short.
        setenv("SDL_AUDIODRIVER", "none", 1);
        setClock(&horloge);
        g = startUp();
        folder.leave();
    }
};

// One frame of the main loop with exactly these keys down, 20 ms of game time.
class Joue {
  public:
    explicit Joue(GameObjects& g) : g(g) {}
    void frames(std::vector<SDLKey> held, int n) {
        for (int i = 0; i < n; i++) {
            for (SDLKey k : down)
                if (!tenue(held, k)) pushKeyboardEvent(k, false);
            for (SDLKey k : held)
                if (!tenue(down, k)) pushKeyboardEvent(k, true);
            down = held;
            runFrame(g.screen, g.jeu, g.keyboard, g.carte, g.encyclopedie, g.poissons);
            clockDelay(20);
        }
    }
    // A press and its release, a frame each, as the latches want.
    void tape(SDLKey k, int ensuite = 1) {
        frames({k}, 1);
        frames({}, ensuite);
    }
    int mode() const { return g.keyboard->getMode(); }

  private:
    static bool tenue(const std::vector<SDLKey>& keys, SDLKey k) {
        for (SDLKey x : keys)
            if (x == k) return true;
        return false;
    }
    GameObjects& g;
    std::vector<SDLKey> down;
};

// Back to free play from a screen, a text or a scene: RETURN while something
// is open, otherwise frames until the game runs again, within a bound.
void retourJeu(Joue& joue, Jeu* jeu) {
    for (int i = 0; i < 60; i++) {
        if (joue.mode() != 0 || jeu->getText() || jeu->getMenu())
            joue.tape(SDLK_RETURN, 3);
        else if (jeu->getStop() || jeu->getTransition())
            joue.frames({}, 1);
        else
            break;
    }
}

void joueLeSlot(GameObjects& g) {
    Joue joue(g);
    Jeu* jeu = g.jeu;
    // The slot screens read every slot and show this one's summary.
    g.generique->initSelection();
    g.generique->drawSelection(g.screen, 0, 0);
    g.generique->initCharger();
    g.generique->drawCharger(g.screen, 0, 0);

    g.keyboard->setMode(0);
    jeu->init(1);
    joue.frames({}, 2);
    retourJeu(joue, jeu);
    joue.frames({SDLK_RIGHT}, 6);
    joue.frames({SDLK_DOWN}, 6);
    joue.frames({SDLK_z}, 4);
    joue.frames({}, 4);
    joue.tape(SDLK_x, 4);
    joue.tape(SDLK_SPACE, 2);
    retourJeu(joue, jeu);

    // The pause menu, its cursor over each of the 16 slots in turn.
    joue.tape(SDLK_RETURN, 12);
    for (int ligne = 0; ligne < 4; ligne++) {
        for (int col = 0; col < 3; col++)
            joue.tape(SDLK_RIGHT);
        joue.tape(SDLK_RIGHT);
        joue.tape(SDLK_DOWN);
    }
    retourJeu(joue, jeu);

    // The map with its floors, the monster and fish books with their pages,
    // the barter list.
    joue.tape(SDLK_p, 2);
    joue.tape(SDLK_UP);
    joue.tape(SDLK_DOWN);
    joue.tape(SDLK_DOWN);
    retourJeu(joue, jeu);
    for (SDLKey livre : {SDLK_m, SDLK_l}) {
        joue.tape(livre, 2);
        joue.tape(SDLK_RIGHT);
        joue.tape(SDLK_RIGHT);
        joue.tape(SDLK_LEFT);
        retourJeu(joue, jeu);
    }
    joue.tape(SDLK_i, 2);
    retourJeu(joue, jeu);

    joue.frames({SDLK_LEFT}, 8);
    joue.frames({SDLK_UP}, 8);
    joue.frames({}, 4);
}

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

    joueLeSlot(dossier.g);
    dossier.folder.leave();
    return 0;
}
