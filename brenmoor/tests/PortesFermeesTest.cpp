// The dungeons' shut doors on the maps of the run folder: solid across their
// whole doorway until what opens them, open again on their flag at every
// load, and a hero walking into a small-key door is held back without a key
// and goes through with one.
#include "BrenmoorJeu.h"
#include "FakeClock.h"
#include "JeuEvents.h"
#include "MondeCorrections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A new game on the maps that the build lays out, with the play keys.
struct CartesDuJeu : JeuWorld {
    Uint8 keys[Keyboard::NB_KEYS];
    CartesDuJeu() {
        std::memset(keys, 0, sizeof keys);
        fs::create_symlink(fs::path(BRENMOOR_RUN_DIR) / "data" / "map", "data/map");
        nouvellePartie();
        build(0);
    }
    void en(int zone, int x, int y) {
        va(zone, x, y);
        jeu.videListes(); // the hero alone
        jeu.setText(false);
    }
    void frame(std::initializer_list<int> held) {
        std::memset(keys, 0, sizeof keys);
        for (int k : held)
            keys[k] = 1;
        keyboard->pollKeys(keys);
        fakeClock().advance(20);
        jeu.draw(ecran);
    }
    // The quarters of the door's doorway that stay solid while it is shut,
    // and of them those that are free now.
    int libres(const Ouvre& p, int& fermes) {
        const Bloc b = blocDe(p);
        int n = 0;
        fermes = 0;
        for (int qx = 2 * b.i0; qx <= 2 * b.i1 + 1; qx++)
            for (int qy = 2 * b.j0; qy <= 2 * b.j1 + 1; qy++)
                if (quartFerme(p, qx, qy)) {
                    fermes++;
                    n += monde()->murValue(qx * 8, qy * 8) == 0;
                }
        return n;
    }
    // Whether the door's corridor is free from one side to the other.
    bool passage(const Ouvre& p) {
        for (int k = -3; k <= 2; k++) {
            const int qx = p.kind == 1 ? 2 * p.i + k : 2 * p.i + 1;
            const int qy = p.kind == 1 ? 2 * p.j + 2 : 2 * p.j + k;
            if (monde()->murValue(qx * 8, qy * 8) != 0) return false;
        }
        return true;
    }
};

} // namespace

TEST(RunFolder, DungeonDoorsAreShutUntilTheirFlagOpensThemAtTheLoad) {
    CartesDuJeu w;
    int portes = 0;
    for (int zone = 15; zone <= 28; zone++) {
        const int d = zone - 15;
        for (int n = 0; n < 64; n++)
            w.heros()->setCoffre(d, n, 0);
        w.en(zone, 152, 100);
        for (const PorteFermee& f : portesFermees(zone)) {
            int fermes = 0;
            EXPECT_EQ(w.libres(f.p, fermes), 0)
                << "zone " << zone << " door " << f.p.i << "," << f.p.j << " kind " << f.p.kind;
            EXPECT_EQ(fermes, f.p.kind == 1 ? 36 : 24) << zone;
            portes++;
        }
        // Every flag set: the doors of keys and switches open on the load,
        // those of room events stay shut until the room's event.
        for (int n = 0; n < 64; n++)
            w.heros()->setCoffre(d, n, 1);
        w.monde()->changeZone(zone);
        for (const PorteFermee& f : portesFermees(zone)) {
            const std::string ou = "zone " + std::to_string(zone) + " door " +
                                   std::to_string(f.p.i) + "," + std::to_string(f.p.j);
            int fermes = 0;
            if (f.par == O_SALLE)
                EXPECT_EQ(w.libres(f.p, fermes), 0) << ou;
            else
                EXPECT_TRUE(w.passage(f.p)) << ou;
        }
        for (int n = 0; n < 64; n++)
            w.heros()->setCoffre(d, n, 0);
    }
    EXPECT_GT(portes, 150);
}

// Zone 15's small-key door at (336, 352), met from the room on its right.
TEST(RunFolder, TheHeroIsStoppedByAShutKeyDoorAndPassesWithAKey) {
    CartesDuJeu w;
    Joueur* j = w.heros();
    j->setCle(0, 3, 0);
    w.en(15, 400, 344);
    ASSERT_EQ(w.monde()->motifValue(336, 352), portesClesV()[0].gauche);
    for (int f = 0; f < 60; f++)
        w.frame({SDLK_LEFT});
    EXPECT_GE(j->getX(), 340) << "held back by the shut door";
    EXPECT_EQ(j->getCoffre(0, 3), 0);
    j->setCle(0, 3, 1);
    for (int f = 0; f < 80; f++)
        w.frame({SDLK_LEFT});
    EXPECT_LT(j->getX(), 300) << "through the opened door";
    EXPECT_EQ(j->getCle(0, 3), 0);
    EXPECT_EQ(j->getCoffre(0, 3), 1);
    // Loaded again, the door stands open on its flag.
    w.monde()->changeZone(15);
    EXPECT_TRUE(w.passage({20, 21, 1}));
}
