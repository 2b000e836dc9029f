// The map screen: the world map with the hero's mark zone by zone, the dungeon
// plans floor by floor with their covers, floor list, key items and compass
// marks, the floor keys, and the map key from play.
#include "Carte.h"
#include "CaldrithWorld.h"
#include "CarteCodee.h"
#include "Joueur.h"
#include "Monde.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kCarte = "data/images/carte/";

// Dungeon n's plans and covers of floors bas to haut; zone 14's upper floor
// (number 3, floor 1) has a cover larger than the explored grid behind it.
void images(TempDataDir& dir) {
    auto code = [&dir](const std::string& nom, int w, int h, uint8_t image, int echelle = 1) {
        ecritFeuilleCodee(dir, kCarte + nom, w, h, image, echelle);
    };
    ecritFeuillesCarte(dir, kCarte);
    const struct {
        int numero, bas, haut;
    } plans[] = {{1, -1, 0}, {2, 0, 0}, {3, 0, 1}, {5, -2, 0}, {8, 0, 0}, {9, -2, 1}};
    for (const auto& p : plans)
        for (int f = p.bas; f <= p.haut; f++) {
            const std::string nom = std::to_string(p.numero) + "e" + std::to_string(f) + ".png";
            const bool grand = p.numero == 3 && f == 1;
            code("d" + nom, grand ? 160 : 80, grand ? 176 : 64, PLAN);
            code("nd" + nom, grand ? 160 : 80, grand ? 176 : 64, COUVERT);
        }
    ecritFeuilleCodee(dir, "data/images/objet/objets.png", 224, 85, OBJETS_CARTE);
}

struct CarteWorld : CaldrithWorld {
    Carte plan{&jeu};
    SurfacePtr vue = makeScreen();

    CarteWorld() : CaldrithWorld(false, images) {
        const struct {
            int zone, cols, rows;
        } zones[] = {{1, 3, 5},  {5, 7, 3},  {10, 8, 4},  {12, 7, 5},  {13, 6, 6}, {14, 16, 8},
                     {16, 9, 6}, {19, 4, 10}, {20, 10, 7}, {21, 1, 1}, {22, 3, 4}};
        for (const auto& z : zones)
            carte(z.zone, z.cols, z.rows);
        build(0);
        keyboard.reset(new Keyboard(&jeu, &plan, nullptr, nullptr, 0));
        jeu.setKeyboard(keyboard.get());
        jeu.init(1);
        jeu.setText(false);
    }
    Joueur* heros() { return jeu.getJoueur(); }
    // Into zone z at (x, y), its banner closed and the game running.
    void entre(int z, int x, int y) {
        CaldrithWorld::entre(z, x, y);
        jeu.setStop(false);
    }
    Pixel at(int x, int y) {
        plan.draw(vue.get());
        return pixelCarte(vue.get(), x, y);
    }
    bool blanc(int x, int y) {
        plan.draw(vue.get());
        return pixelAt(vue.get(), x, y) == Rgb{255, 255, 255};
    }
    // The dungeon's map (and compass) owned, the map opened.
    void ouvre(bool boussole = true) {
        const int d = jeu.getZone() - 12;
        heros()->setCle(d, 0, 1);
        heros()->setCle(d, 1, boussole);
        plan.init();
    }
    int sons() { return audio.getNbSonsDemandes(); }
};

} // namespace

TEST(CaldrithCarte, TheWorldMapMarksTheHeroAtASixteenthOfHisPlaceInTheZone) {
    const struct {
        int zone, x, y;
        Pixel coin; // what shows at the mark's top-left corner's place
        int mx, my;
    } cas[] = {
        {1, 0, 0, {HEROS, 0, 0}, 242, 24},
        {5, 320, 160, {HEROS, 0, 0}, 15 + 20 - 7, 30 + 10 - 6},
        {1, 600, 1000, {HEROS, 0, 0}, 249 + 37 - 7, 30 + 62 - 6},
        // Past the left edge: cut there.
        {10, 0, 0, {HEROS, 5, 0}, 0, 189},
    };
    for (const auto& c : cas) {
        CarteWorld w;
        w.entre(c.zone, c.x, c.y);
        w.plan.init();
        EXPECT_EQ(w.at(c.mx, c.my), c.coin) << "zone " << c.zone;
        EXPECT_EQ(w.at(160, 2), (Pixel{MONDE, 160, 2})) << "zone " << c.zone;
        if (c.mx > 0) {
            EXPECT_EQ(w.at(c.mx - 1, c.my), (Pixel{MONDE, c.mx - 1 - (c.mx - 1) % 2, c.my - c.my % 2}));
        }
    }
}

TEST(CaldrithCarte, TheMapKeyOpensTheMapOutdoorsAndInDungeonsWithTheMapOnly) {
    const struct {
        int zone, x, y;
        bool carte, ouvre;
    } cas[] = {
        {1, 100, 100, true, true},   {1, 100, 100, false, false}, {12, 400, 300, true, true},
        {12, 400, 300, false, false}, {22, 100, 100, true, false}, {21, 40, 40, true, false},
    };
    for (const auto& c : cas) {
        CarteWorld w;
        w.entre(c.zone, c.x, c.y);
        w.heros()->trouveObjet(11, c.carte ? 1 : 0);
        const int avant = w.sons();
        w.tenir({SDLK_p});
        EXPECT_EQ(w.clavier().getMode(), c.ouvre ? 12 : 0) << "zone " << c.zone;
        if (!c.ouvre) continue;
        EXPECT_EQ(w.sons(), avant + 1);
        EXPECT_EQ(w.audio.getDernierSon(), 1);
        // Held on, it does not open again; Return goes back to play.
        w.tenir({});
        w.tenir({SDLK_RETURN});
        EXPECT_EQ(w.clavier().getMode(), 0);
        w.tenir({});
        w.tenir({SDLK_p});
        EXPECT_EQ(w.clavier().getMode(), 12);
    }
}

TEST(CaldrithCarte, ADungeonWithoutItsMapShowsNameAndKeyItemsOnlyAndTheFloorKeysAreDead) {
    CarteWorld w;
    w.entre(12, 400, 300);
    w.heros()->setCle(0, 1, 1); // the compass, no map
    w.heros()->setCle(0, 2, 1); // the boss key
    w.plan.init();
    EXPECT_EQ(w.at(300, 220), (Pixel{DONJON, 300, 220}));
    EXPECT_TRUE(w.blanc(129, 26)) << "the name";
    EXPECT_EQ(w.at(28, 192).image, DONJON) << "no map";
    EXPECT_EQ(w.at(48, 192), (Pixel{OBJETS_CARTE, 96, 0})) << "the compass";
    EXPECT_EQ(w.at(68, 192), (Pixel{OBJETS_CARTE, 16, 0})) << "the boss key";
    EXPECT_EQ(w.at(40, 96).image, DONJON) << "no floor list";
    EXPECT_EQ(w.at(176, 96).image, DONJON) << "no plan";
    const int avant = w.sons();
    w.plan.moveLevel(N);
    w.plan.moveLevel(S);
    EXPECT_EQ(w.plan.getEtage(), 0);
    EXPECT_EQ(w.sons(), avant);
}

TEST(CaldrithCarte, FloorKeysWrapRoundTheDungeonsFloorsAndSoundTwiceUnlessItHasOne) {
    const struct {
        int zone, x, y;
        int depart;
        Direction sens;
        int arrivee, sonsEnPlus;
    } cas[] = {
        {12, 400, 300, 0, N, -1, 2},  {12, 400, 300, 0, S, -1, 2}, {16, 100, 100, 0, N, -2, 2},
        {16, 100, 100, 0, S, -1, 2},  {20, 100, 1000, 0, N, 1, 2}, {13, 400, 300, 0, N, 0, 0},
        {19, 400, 300, 0, S, 0, 0},
    };
    for (const auto& c : cas) {
        CarteWorld w;
        w.entre(c.zone, c.x, c.y);
        w.ouvre();
        ASSERT_EQ(w.plan.getEtage(), c.depart) << "zone " << c.zone;
        const int avant = w.sons();
        w.plan.moveLevel(c.sens);
        EXPECT_EQ(w.plan.getEtage(), c.arrivee) << "zone " << c.zone;
        EXPECT_EQ(w.sons(), avant + c.sonsEnPlus) << "zone " << c.zone;
        if (c.sonsEnPlus) {
            EXPECT_EQ(w.audio.getDernierSon(), 3);
        }
    }
    // Zone 20 from its top floor to its lowest.
    CarteWorld w;
    w.entre(20, 100, 1000);
    w.ouvre();
    w.plan.moveLevel(N);
    w.plan.moveLevel(N);
    EXPECT_EQ(w.plan.getEtage(), -2);
}

TEST(CaldrithCarte, ThePlanShowsExploredRoomsTheFloorListAndTheHeroOnHisFloorOnly) {
    CarteWorld w;
    w.entre(12, 400, 300); // room (320, 240, 960, 960): cells 1-2 by 1-3, floor 0
    w.heros()->setExplore(0, 5, 1); // floor -1 starts at column 4
    w.ouvre(false);
    // Floor 0 at (128 + 48, 48 + 48): its cell (i, j) is room column i, row j.
    EXPECT_EQ(w.at(176, 96), (Pixel{COUVERT, 0, 0}));
    EXPECT_EQ(w.at(176 + 16, 96 + 32), (Pixel{PLAN, 16, 32}));
    EXPECT_EQ(w.at(176 + 47, 96 + 63), (Pixel{PLAN, 47, 63}));
    EXPECT_EQ(w.at(176 + 48, 96 + 16), (Pixel{COUVERT, 48, 16}));
    // The floor list: floor f's label at (40, 96 - 16 f), the shown one lit.
    EXPECT_EQ(w.at(40, 96), (Pixel{NIVEAU_VIF, 0, 32}));
    EXPECT_EQ(w.at(40, 112), (Pixel{NIVEAU, 0, 48}));
    EXPECT_EQ(w.at(25, 98), (Pixel{HEROS, 0, 0})) << "the hero's floor";
    // The hero at (122 + 16 (3 - 0) + 400 / 20, 41 + 16 (3 - 0) + 300 / 15).
    EXPECT_EQ(w.at(190, 109), (Pixel{HEROS, 0, 0}));

    w.plan.moveLevel(N);
    ASSERT_EQ(w.plan.getEtage(), -1);
    EXPECT_EQ(w.at(40, 96), (Pixel{NIVEAU, 0, 32}));
    EXPECT_EQ(w.at(40, 112), (Pixel{NIVEAU_VIF, 0, 48}));
    EXPECT_EQ(w.at(25, 98), (Pixel{HEROS, 0, 0})) << "the list still marks his floor";
    EXPECT_EQ(w.at(176 + 16, 96 + 16), (Pixel{PLAN, 16, 16})) << "room (5, 1)";
    EXPECT_EQ(w.at(176, 96 + 16), (Pixel{COUVERT, 0, 16}));
    EXPECT_NE(w.at(190, 109).image, HEROS) << "no hero on another floor";

    // A room entered since shows at once, whichever floor is shown.
    w.heros()->setExplore(0, 4, 1);
    w.plan.moveLevel(static_cast<Direction>(7));
    EXPECT_EQ(w.at(176, 96 + 16), (Pixel{PLAN, 0, 16}));
}

TEST(CaldrithCarte, TheCoverIsReadOnlyInsideTheExploredGrid) {
    // Zone 14's floor 1 starts at column 8 of the 16 by 10 grid; its cover is
    // 10 cells by 11, at (144, 64).
    CarteWorld w;
    w.entre(14, 2600, 100);
    w.ouvre(false);
    ASSERT_EQ(w.plan.getEtage(), 1);
    EXPECT_EQ(w.at(144 + 16 * 7, 64 + 16 * 2), (Pixel{COUVERT, 112, 32})) << "column 15";
    EXPECT_EQ(w.at(144 + 16 * 8, 64 + 16 * 2), (Pixel{PLAN, 128, 32})) << "past the grid";
    EXPECT_EQ(w.at(144 + 16 * 2, 64 + 16 * 9), (Pixel{COUVERT, 32, 144})) << "row 9";
    EXPECT_EQ(w.at(144 + 16 * 2, 64 + 16 * 10), (Pixel{PLAN, 32, 160})) << "below the grid";
}

TEST(CaldrithCarte, CompassMarksShowWhatIsStillToTakeAndTheBossUntilHisReward) {
    CarteWorld w;
    w.entre(12, 400, 300);
    w.ouvre();
    const Pixel point{BOUSSOLE, 0, 0}, boss{BOUSSOLE, 2, 0};
    EXPECT_EQ(w.at(183, 119), point) << "the boss key";
    EXPECT_EQ(w.at(231, 167), point) << "chest 1/0";
    EXPECT_EQ(w.at(207, 103), point) << "chest 1/1";
    EXPECT_EQ(w.at(231, 119), point) << "item 8";
    EXPECT_EQ(w.at(76, 116), boss) << "beside floor -1";
    w.heros()->setCle(0, 2, 1);
    w.heros()->setCoffre(1, 0);
    w.heros()->trouveObjet(8, 1);
    w.plan.init();
    EXPECT_NE(w.at(183, 119), point);
    EXPECT_NE(w.at(231, 167), point);
    EXPECT_EQ(w.at(207, 103), point) << "chest 1/1 still closed";
    EXPECT_NE(w.at(231, 119), point);
    w.plan.moveLevel(N);
    EXPECT_EQ(w.at(204, 100), boss) << "on floor -1's plan";
    EXPECT_NE(w.at(207, 103), point) << "floor 0's dots stay there";
    w.heros()->setCristal(0);
    w.plan.moveLevel(static_cast<Direction>(7));
    EXPECT_NE(w.at(204, 100), boss);
    EXPECT_NE(w.at(76, 116), boss);

    // Without the compass no mark at all.
    CarteWorld sans;
    sans.entre(12, 400, 300);
    sans.ouvre(false);
    EXPECT_NE(sans.at(183, 119), point);
    EXPECT_NE(sans.at(76, 116), boss);
}

TEST(CaldrithCarte, TheHiddenTemplesBossMarkFollowsTheSwordAndTheCastlesNeverGoes) {
    const struct {
        int zone, x, y, epee;
        bool crystals;
        int bx, by; // beside the list
        bool montre;
    } cas[] = {
        {19, 400, 300, 4, false, 76, 100, true}, {19, 400, 300, 5, false, 76, 100, false},
        {20, 100, 1000, 5, true, 76, 84, true},  {13, 400, 300, 1, false, 76, 100, true},
        {13, 400, 300, 1, true, 76, 100, false},
    };
    for (const auto& c : cas) {
        CarteWorld w;
        w.entre(c.zone, c.x, c.y);
        w.heros()->setEpee(c.epee);
        if (c.crystals)
            for (int k = 0; k < 7; k++)
                w.heros()->setCristal(k);
        w.ouvre();
        EXPECT_EQ(w.at(c.bx, c.by) == (Pixel{BOUSSOLE, 2, 0}), c.montre)
            << "zone " << c.zone << " sword " << c.epee;
    }
}
