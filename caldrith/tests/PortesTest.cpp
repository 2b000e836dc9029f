// The passages on the maps of the run folder: every one shut on a fresh save
// and opened by its flag alone at the next load; a locked door holds a hero
// without a key and lets him through with one, from either of its rooms,
// setting the flag that opens it again; a bombed wall stays open; every door
// and room exit lands the hero on free ground that sends him nowhere.
#include "CaldrithWorld.h"
#include "FakeClock.h"
#include "JeuPortes.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"
#include "MondeCorrections.h"
#include "MondePassages.h"
#include "Projectile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A new game on the maps that the build lays out.
struct Cartes : CaldrithWorld {
    SDL_Surface* ecran = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0, 0, 0, 0);
    Cartes() : CaldrithWorld(false) {
        fs::create_symlink(fs::path(CALDRITH_RUN_DIR) / "data" / "map", "data/map");
        build(0);
        jeu.init(1);
        jeu.setText(false);
    }
    ~Cartes() { SDL_FreeSurface(ecran); }
    Joueur* heros() { return jeu.getJoueur(); }
    Monde* monde() { return jeu.getMonde(); }
    // Into zone z at (x, y), as a door or a reload puts him there.
    void va(int z, int x, int y, Direction d = N) {
        if (z == jeu.getZone()) va(z == 21 ? 1 : 21, 152, 100); // out first: the map is read again
        jeu.setTransition(false);
        jeu.setStop(false);
        jeu.setNewZone(z);
        jeu.setNewX(x);
        jeu.setNewY(y);
        jeu.finZone();
        heros()->setDirection(d);
        heros()->saveSemiEmpl();
        heros()->setTypeAnim(0); // no longer pushing at the door
        jeu.setText(false);
    }
    void frame(std::initializer_list<SDLKey> held) {
        tenir(held);
        fakeClock().advance(20);
        heros()->draw(ecran);
    }
    int groupe(int zone) { return zone >= 12 && zone <= 20 ? zone - 11 : 0; }
    // Whether the middle lane of the passage is free all through: the
    // quarters its open form frees in its middle.
    bool ouvert(const PassageCorrige& p) {
        const Ouverture& o = p.o;
        if (o.kind == 2) return monde()->murValue(16 * (o.i + 1), 16 * (o.j + 2)) == 0;
        if (p.zone <= 11) {
            for (int qx = 2 * o.i + 1; qx <= 2 * o.i + 2; qx++)
                for (int qy = 2 * o.j + 1; qy <= 2 * o.j + 3; qy++)
                    if (monde()->murValue(8 * qx, 8 * qy) != 0) return false;
            return true;
        }
        const BlocPassage b = blocFerme(o.i, o.j, o.kind);
        const bool horizontal = o.kind == 1 || o.kind == 3;
        const int lane = o.kind == 3 ? 2 * o.j + 1 : horizontal ? 2 * o.j + 2 : 2 * o.i + 1;
        const int de = horizontal ? b.qx0 : b.qy0, a = horizontal ? b.qx1 : b.qy1;
        for (int q = de; q <= a; q++)
            for (int l = lane; l <= lane + 1; l++) {
                const int qx = horizontal ? q : l, qy = horizontal ? l : q;
                if (monde()->murValue(8 * qx, 8 * qy) != 0) return false;
            }
        return true;
    }
    static std::string nom(const PassageCorrige& p) {
        std::ostringstream s;
        s << "zone " << p.zone << " flag " << p.n << " at (" << p.o.i << ", " << p.o.j << ", "
          << p.o.kind << ")";
        return s.str();
    }
};

} // namespace

TEST(RunFolder, EveryPassageIsShutOnAFreshSaveAndOpenedByItsFlagAlone) {
    Cartes w;
    for (const PassageCorrige& p : passagesCorriges()) {
        w.va(p.zone, 152, 100);
        EXPECT_FALSE(w.ouvert(p)) << Cartes::nom(p) << " on a fresh save";
        w.heros()->setCoffre(w.groupe(p.zone), p.n);
        w.va(p.zone, 152, 100);
        EXPECT_TRUE(w.ouvert(p)) << Cartes::nom(p) << " with its flag";
    }
}

namespace {

// Where a hero stands in front of a lock, facing it, and the key that walks
// him into it.
struct Approche {
    int x, y;
    Direction face;
    SDLKey touche;
};
Approche approche(const Ouverture& o, const Verrou& v) {
    if (o.kind == 0)
        return v.cj > 0 ? Approche{16 * o.i + 8, 16 * o.j + 32, N, SDLK_UP}
                        : Approche{16 * o.i + 8, 16 * o.j - 56, S, SDLK_DOWN};
    return v.ci > 0 ? Approche{16 * o.i + 32, 16 * o.j + 8, W, SDLK_LEFT}
                    : Approche{16 * o.i - 40, 16 * o.j + 8, E, SDLK_RIGHT};
}

} // namespace

TEST(RunFolder, LockedDoorsHoldWithoutTheirKeyAndOpenWithItFromEitherRoom) {
    int portes = 0;
    for (const PassageCorrige& p : passagesCorriges()) {
        if (p.par != Ouvreur::PorteBoss && p.par != Ouvreur::PorteCle) continue;
        const bool boss = p.par == Ouvreur::PorteBoss;
        const int d = p.zone - 12, g = p.zone - 11, k = boss ? 2 : 3;
        for (const Verrou& v : verrous()) {
            if ((v.famille == Famille::Boss) != boss || v.kind != p.o.kind) continue;
            // A door's lane is one hero wide: he meets the left half of its locks.
            if (v.kind == 0 && v.ci == 1) continue;
            const Approche a = approche(p.o, v);
            const std::string ou = Cartes::nom(p) + (v.cj < 0   ? " from above"
                                                     : v.ci < 0 ? " from the left"
                                                     : v.kind   ? " from the right"
                                                                : " from below");
            Cartes w; // a fresh save: no flag, no key
            w.va(p.zone, a.x, a.y, a.face);
            for (int f = 0; f < 40 && !w.jeu.getTransition(); f++)
                w.frame({a.touche});
            EXPECT_FALSE(w.ouvert(p)) << ou << ": opened without a key";
            EXPECT_FALSE(w.jeu.getTransition()) << ou << ": the hero got through";
            EXPECT_FALSE(w.heros()->getCoffre(g, p.n)) << ou;
            w.heros()->setCle(d, k, boss ? 1 : 2);
            w.va(p.zone, a.x, a.y, a.face);
            for (int f = 0; f < 40 && !w.ouvert(p); f++)
                w.frame({a.touche});
            EXPECT_TRUE(w.ouvert(p)) << ou << ": still shut with the key";
            EXPECT_EQ(w.heros()->getCle(d, k), 1) << ou << ": the boss key kept, one small key spent";
            EXPECT_TRUE(w.heros()->getCoffre(g, p.n)) << ou << ": its own flag";
            w.va(p.zone, a.x, a.y, a.face);
            EXPECT_TRUE(w.ouvert(p)) << ou << " after a reload";
            portes++;
        }
    }
    EXPECT_GT(portes, 50);
}

TEST(RunFolder, BombedWallsAndTheCrackedFloorStayOpenAfterAReload) {
    int fissures_ = 0;
    for (const PassageCorrige& p : passagesCorriges()) {
        if (p.par != Ouvreur::MurDehors && p.par != Ouvreur::MurDonjon) continue;
        for (const Fissure& f : fissures()) {
            if (f.kind != p.o.kind || (p.par == Ouvreur::MurDehors) == f.libere) continue;
            Cartes w;
            w.va(p.zone, 152, 100);
            const int x = 16 * (p.o.i - f.dx) + 8, y = 16 * (p.o.j - f.dy) + 8;
            const int v = w.monde()->motifValue(x, y);
            if (std::find(std::begin(f.tuiles), std::end(f.tuiles), v) == std::end(f.tuiles)) continue;
            ASSERT_EQ(w.jeu.exploseMur(x, y), 1) << Cartes::nom(p);
            fissures_++;
            EXPECT_EQ(w.audio.getDernierSon(), 9);
            EXPECT_TRUE(w.ouvert(p)) << Cartes::nom(p);
            EXPECT_TRUE(w.heros()->getCoffre(w.groupe(p.zone), p.n)) << Cartes::nom(p);
            w.va(p.zone, 152, 100);
            EXPECT_TRUE(w.ouvert(p)) << Cartes::nom(p) << " after a reload";
            if (p.zone == 3 && p.o.kind == 1) {
                // The second wall's bomb also opens the first wall from then on.
                EXPECT_TRUE(w.heros()->getCoffre(0, 1));
                EXPECT_TRUE(w.ouvert(passagesCorriges()[1]));
            }
        }
    }
    EXPECT_GE(fissures_, 30); // every crack cell of every wall
    // The cracked floor, hit on any of its cells, breaks into the same hole.
    for (int k = 0; k < 4; k++) {
        Cartes w;
        w.va(kZoneSolFissure, 152, 100);
        const int x = kSolFissureX + 16 * (k % 2) + 3, y = kSolFissureY + 16 * (k / 2) + 5;
        ASSERT_EQ(w.monde()->motifValue(x, y), kSolFissure);
        ASSERT_EQ(w.jeu.exploseMur(x, y), 1);
        w.va(kZoneSolFissure, 152, 100);
        for (int c = 0; c < 4; c++) {
            const int cx = kSolFissureX + 16 * (c % 2), cy = kSolFissureY + 16 * (c / 2);
            EXPECT_EQ(w.monde()->motifValue(cx, cy), kTrou[c]) << k;
            EXPECT_EQ(w.monde()->murValue(cx, cy), -1) << k;
        }
    }
}

TEST(RunFolder, ABombLaidAgainstACrackedWallBlowsItOpen) {
    for (const PassageCorrige& p : passagesCorriges()) {
        if (p.par != Ouvreur::MurDehors) continue;
        for (const Fissure& f : fissures()) {
            if (f.kind != p.o.kind || f.libere) continue;
            Cartes w;
            w.va(p.zone, 152, 100);
            const int x = 16 * (p.o.i - f.dx) + 8, y = 16 * (p.o.j - f.dy) + 8;
            const int v = w.monde()->motifValue(x, y);
            if (std::find(std::begin(f.tuiles), std::end(f.tuiles), v) == std::end(f.tuiles)) continue;
            w.jeu.ajouteProjectile(4, S, x - 8, y - 8, 0);
            for (int s = 0; s < 29; s++) {
                fakeClock().advance(121);
                w.jeu.getProjectile()->draw(w.ecran);
            }
            EXPECT_FALSE(w.ouvert(p)) << "still burning";
            for (int s = 0; s < 2 && !w.ouvert(p); s++) {
                fakeClock().advance(121);
                w.jeu.getProjectile()->draw(w.ecran);
            }
            EXPECT_TRUE(w.ouvert(p)) << Cartes::nom(p);
            EXPECT_TRUE(w.heros()->getCoffre(w.groupe(p.zone), p.n)) << Cartes::nom(p);
            return;
        }
    }
    FAIL() << "no cracked wall on the maps";
}

TEST(RunFolder, TheKeyBlockAndTheHammersStaircaseOpenForGood) {
    {
        Cartes w;
        w.heros()->setCle(8, 3, 1);
        w.va(kZoneBlocCle, kBlocCleX, kBlocCleY + 16, N);
        for (int f = 0; f < 20; f++)
            w.frame({SDLK_UP});
        EXPECT_EQ(w.heros()->getCle(8, 3), 0);
        w.va(kZoneBlocCle, 152, 100);
        EXPECT_EQ(w.monde()->motifValue(kBlocCleX, kBlocCleY), kSolBlocCle);
        EXPECT_EQ(w.monde()->murValue(kBlocCleX, kBlocCleY), 0);
    }
    const PassageCorrige& m = passagesCorriges()[5];
    ASSERT_EQ(m.par, Ouvreur::Marteau);
    Cartes w;
    w.va(m.zone, 152, 100);
    ASSERT_FALSE(w.ouvert(m));
    EXPECT_TRUE(w.jeu.applatitBloc(16 * (m.o.i + 2) + 4, 16 * (m.o.j + 2) + 4)); // the right stone
    EXPECT_TRUE(w.ouvert(m));
    w.va(m.zone, 152, 100);
    EXPECT_TRUE(w.ouvert(m));
}

TEST(RunFolder, EveryDoorAndRoomExitLandsOnFreeGroundThatSendsNowhere) {
    Cartes w;
    // Every passage open, as the hero who came through them left them.
    for (const PassageCorrige& p : passagesCorriges())
        w.heros()->setCoffre(w.groupe(p.zone), p.n);
    w.heros()->setAvancement(7);
    auto arrive = [&w](int zone, int x, int y, const std::string& d) {
        w.va(zone, x, y);
        EXPECT_TRUE(w.jeu.isNotFull(x, y + 8, 16, 16)) << d << " lands on a wall";
        w.jeu.testFin();
        EXPECT_FALSE(w.jeu.getTransition()) << d << " sends the hero on at once";
    };
    for (const Porte& p : portes())
        arrive(p.cible, p.versX, p.versY,
               "door of zone " + std::to_string(p.zone) + " to " + std::to_string(p.cible));
    for (const SortieSalle& s : sortiesSalles())
        arrive(s.cible, s.versX, s.versY,
               "exit of zone " + std::to_string(s.zone) + " to " + std::to_string(s.cible));
    // The story's ways between the field and the castle.
    arrive(20, 1432, 136, "the way down from zone 9");
    arrive(9, 1256, 256, "the castle's stair out");
}

TEST(RunFolder, TheCastlesCurtainOpensToTheSword) {
    Cartes w;
    w.va(20, 784, 266, N);
    ASSERT_EQ(w.monde()->motifValue(784, 256), 2276);
    w.heros()->setEpee(1);
    w.frame({SDLK_z});
    for (int f = 0; f < 12; f++) {
        fakeClock().advance(21);
        w.frame({SDLK_z});
    }
    ASSERT_FALSE(w.monde()->passagesDemandes.empty());
    const auto& p = w.monde()->passagesDemandes.back();
    EXPECT_EQ(p.i, 49);
    EXPECT_EQ(p.j, 15);
    EXPECT_EQ(p.kind, 0);
    EXPECT_NE(w.monde()->motifValue(784, 256), 2276);
}

TEST(RunFolder, ABombsBlastBreaksTheCrackedFloor) {
    Cartes w;
    w.va(kZoneSolFissure, kSolFissureX + 8, kSolFissureY + 80);
    ASSERT_EQ(w.monde()->motifValue(kSolFissureX, kSolFissureY), kSolFissure);
    w.jeu.ajouteProjectile(4, S, kSolFissureX + 8, kSolFissureY + 8, 0);
    for (int f = 0; f < 32; f++) {
        fakeClock().advance(121);
        w.jeu.getProjectile()->draw(w.ecran);
    }
    for (int c = 0; c < 4; c++) {
        const int cx = kSolFissureX + 16 * (c % 2), cy = kSolFissureY + 16 * (c / 2);
        EXPECT_EQ(w.monde()->motifValue(cx, cy), kTrou[c]) << c;
    }
    EXPECT_TRUE(w.heros()->getCoffre(w.groupe(kZoneSolFissure), kDrapeauSolFissure));
}

// The field's way down to the castle and the castle's stair back out are on
// the maps, one step from where each other lands the hero.
TEST(RunFolder, TheFieldAndTheCastleAreJoinedByTheirStairs) {
    const struct {
        int zone, avance, x, y, cible;
    } cas[] = {
        {9, 7, 1256, 256, 20}, // the field's way down, once the princess has opened it
        {9, 0, 1256, 256, 20},
        {20, 7, 1432, 136, 9}, // the castle's stair out
        {20, 6, 1432, 136, 9}, // with the princess close behind
    };
    for (const auto& c : cas) {
        Cartes w;
        w.heros()->setAvancement(c.avance);
        w.va(c.zone, c.x, c.y);
        for (int k = 0; k < 40 && !w.jeu.getTransition(); k++)
            w.frame({SDLK_UP});
        EXPECT_TRUE(w.jeu.getTransition()) << "zone " << c.zone << " at progress " << c.avance;
        EXPECT_EQ(w.jeu.getNewZone(), c.cible) << "zone " << c.zone;
    }
    // At progress 6 the field's tile holds the hero back while the princess waits.
    Cartes w;
    w.heros()->setAvancement(6);
    w.va(9, 1256, 256);
    for (int k = 0; k < 40; k++)
        w.frame({SDLK_UP});
    EXPECT_FALSE(w.jeu.getTransition());
    EXPECT_GE(w.heros()->getY(), 236);
}
