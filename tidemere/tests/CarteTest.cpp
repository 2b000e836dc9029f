// The map screen: world map and hero mark, the dungeon plan floor by floor,
// the compass marks and the teleport choice.
#include "Joueur.h"
#include "KeyboardTestWorld.h"
#include "Monde.h"
#include "SheetFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const Rgb DONJON = {20, 20, 20};
const Rgb PLAN = {200, 180, 120};
const Rgb COUVERT = {60, 60, 70};
const Rgb HEROS = {250, 40, 40};
const Rgb LAPIN = {250, 150, 200};
const Rgb POINT = {255, 255, 0};
const Rgb BOSS = {200, 0, 200};
const Rgb MINI_BOSS = {0, 200, 200};

// Floor labels, floor 2 at the top: one colour per floor, another when highlighted.
Rgb etiquette(int f, bool vive) {
    return {static_cast<uint8_t>(vive ? 250 : 100), static_cast<uint8_t>(110 + 20 * f), 30};
}
Rgb monde(int k) {
    return {static_cast<uint8_t>(10 + 25 * k), 120, 60};
}
// A hero's x on zone 46's ground floor (rooms from x 1280).
const int SOL_0 = 4 * 320 + 100;
const char* const MONDES[] = {"1-1", "1-2", "2-1", "2-2", "2-3", "3-1", "3-2", "4-1", "4-2"};

class CarteTest : public ::testing::Test {
  protected:
    KeyboardWorld world;
    SurfacePtr ecran = makeScreen();

    void SetUp() override {
        const std::string d = "data/images/carte/";
        for (int k = 0; k < 9; k++)
            ecritUnie(d + "monde" + MONDES[k] + ".png", 320, 240, monde(k));
        ecritUnie(d + "donjon.png", 320, 240, DONJON);
        for (bool vive : {false, true}) {
            std::string nom = d + (vive ? "level2.png" : "level.png");
            ecritFeuille(nom, 32, 80,
                         {{0, 0, 32, 16, etiquette(2, vive)},
                          {0, 16, 32, 16, etiquette(1, vive)},
                          {0, 32, 32, 16, etiquette(0, vive)},
                          {0, 48, 32, 16, etiquette(-1, vive)},
                          {0, 64, 32, 16, etiquette(-2, vive)}});
        }
        ecritFeuille(d + "arlen.png", 30, 15, {{0, 0, 14, 12, HEROS}, {14, 0, 16, 15, LAPIN}});
        ecritFeuille(d + "boussole.png", 16, 8,
                     {{0, 0, 2, 2, POINT}, {2, 0, 8, 8, BOSS}, {10, 0, 6, 6, MINI_BOSS}});
        for (int f = -1; f <= 2; f++) { // zone 46
            ecritUnie(d + "d1e" + std::to_string(f) + ".png", 64, 64, PLAN);
            ecritUnie(d + "nd1e" + std::to_string(f) + ".png", 64, 64, COUVERT);
        }
        ecritUnie(d + "d13e0.png", 64, 64, PLAN); // zone 58
        ecritUnie(d + "nd13e0.png", 64, 64, COUVERT);

        world.jeu.init(1);
        world.keyboard->setMode(12);
    }

    Joueur* joueur() { return world.jeu.getJoueur(); }
    // The hero enters a zone at (x, y), the entry text closed.
    void entre(int zone, int x, int y) {
        if (zone == 58) joueur()->setEnnemi(50); // the casino is a dungeon once kind 50 is beaten
        world.jeu.setNewZone(zone);
        world.jeu.setNewX(x);
        world.jeu.setNewY(y);
        world.jeu.setNewDir(-1);
        world.jeu.finZone();
        world.jeu.setText(false);
    }
    Rgb at(int x, int y) {
        world.carte.draw(ecran.get());
        return pixelAt(ecran.get(), x, y);
    }
    int sons() { return world.audio.getNbSonsDemandes(); }
};

TEST_F(CarteTest, WithoutTheMapOnlyTheBackgroundAndTheHeldIconsAndTheArrowsDoNothing) {
    entre(46, SOL_0, 100);
    world.carte.init();
    EXPECT_EQ(at(50, 100), DONJON);  // no floor column
    EXPECT_EQ(at(200, 120), DONJON); // no plan
    const int avant = sons();
    for (Direction d : {N, S}) {
        world.carte.moveLevel(d);
        EXPECT_EQ(world.carte.getEtage(), 0);
    }
    EXPECT_EQ(sons(), avant);
    EXPECT_EQ(at(50, 100), DONJON);
}

TEST_F(CarteTest, TheCasinoHasOneFloorSoTheArrowsKeepItSilently) {
    entre(58, 100, 100);
    joueur()->setCle(12, 0, 1);
    world.carte.init();
    EXPECT_EQ(at(50, 100), etiquette(0, true));
    const int avant = sons();
    for (Direction d : {N, S, N}) {
        world.carte.moveLevel(d);
        EXPECT_EQ(world.carte.getEtage(), 0);
    }
    EXPECT_EQ(sons(), avant);
}

TEST_F(CarteTest, FloorsWrapAtBothEndsWithTheCursorSound) {
    entre(46, SOL_0, 100);
    joueur()->setCle(0, 0, 1);
    world.carte.init();
    ASSERT_EQ(world.carte.getEtage(), 0);
    // Labels of the range -1 to 2, the shown floor highlighted.
    EXPECT_EQ(at(50, 96 + 16), etiquette(-1, false));
    EXPECT_EQ(at(50, 96 - 32), etiquette(2, false));
    EXPECT_EQ(at(50, 96 + 32), DONJON);
    EXPECT_EQ(at(50, 100), etiquette(0, true));

    const struct {
        Direction dir;
        int etage;
    } pas[] = {{N, 1}, {N, 2}, {N, -1}, {S, 2}, {S, 1}};
    for (const auto& p : pas) {
        const int avant = sons();
        world.carte.moveLevel(p.dir);
        EXPECT_EQ(world.carte.getEtage(), p.etage);
        EXPECT_EQ(sons(), avant + 1);
        EXPECT_EQ(world.audio.getDernierSon(), 3);
        EXPECT_EQ(at(50, 100 - 16 * p.etage), etiquette(p.etage, true)) << p.etage;
    }
}

TEST_F(CarteTest, TheHeroMarkStandsOnThePlanOnlyOnHisFloor) {
    // Room (5, 0) of the dungeon: on floor 0 (gx 4) the second column of the plan.
    entre(46, 5 * 320 + 100, 100);
    joueur()->setCle(0, 0, 1);
    for (int i = 0; i < 20; i++)
        for (int j = 0; j < 20; j++)
            joueur()->setExplore(0, i, j);
    world.carte.init();
    const int x = 122 + 16 * (3 - 4) + (5 * 320 + 100) / 20, y = 41 + 16 * 3 + 100 / 15;
    EXPECT_EQ(at(x + 3, y + 3), HEROS);
    EXPECT_EQ(at(25 + 3, 98 + 3), HEROS); // beside the column, floor 0
    world.carte.moveLevel(N);
    EXPECT_EQ(at(x + 3, y + 3), PLAN);
    EXPECT_EQ(at(25 + 3, 98 + 3), HEROS);
}

TEST_F(CarteTest, RoomsNotVisitedAreCoveredCellByCell) {
    // The hero's room, the plan's first, is explored; his mark, at its corner,
    // keeps clear of the cell's middle.
    entre(46, 4 * 320 + 10, 10);
    joueur()->setCle(0, 0, 1);
    joueur()->setExplore(0, 4 + 1, 0 + 2); // floor 0 starts at column 4 of the grid
    world.carte.init();
    const int px = 128 + 48, py = 48 + 48;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(at(px + 16 * i + 8, py + 16 * j + 8),
                      (i == 1 && j == 2) || (i == 0 && j == 0) ? PLAN : COUVERT)
                << i << "," << j;
}

TEST_F(CarteTest, CompassMarksShowWhatIsStillThere) {
    entre(46, SOL_0, 100);
    joueur()->setCle(0, 0, 1);
    joueur()->setCle(0, 1, 1);
    world.carte.init();
    world.carte.moveLevel(N); // floor 1
    world.carte.moveLevel(N); // floor 2: boss (heart 0), boss key dot at 199,103
    EXPECT_EQ(at(180 + 4, 116 + 4), BOSS);
    EXPECT_EQ(at(199, 103), POINT);
    EXPECT_EQ(at(76 + 4, 100 - 32 + 4), BOSS); // beside the column, at the boss floor
    joueur()->setCoeur(0);
    joueur()->setCle(0, 2, 1);
    world.carte.init(); // back to floor 0, then up to 2
    world.carte.moveLevel(N);
    world.carte.moveLevel(N);
    EXPECT_NE(at(180 + 4, 116 + 4), BOSS);
    EXPECT_NE(at(199, 103), POINT);
    EXPECT_NE(at(76 + 4, 100 - 32 + 4), BOSS);
}

TEST_F(CarteTest, WorldMapOfTheEraWithTheHeroMark) {
    entre(1, 160, 480);
    world.carte.init();
    // Zone 1: x = (160 / 16) * 56 / 80 + 35 = 42, y = (480 / 16) * 46 / 60 + 120 = 143.
    EXPECT_EQ(at(100, 200), monde(0));
    EXPECT_EQ(at(42 - 7, 143 - 6), HEROS);
    EXPECT_EQ(at(42 - 7 + 13, 143 - 6 + 11), HEROS);
    EXPECT_NE(at(42 - 8, 143 - 6), HEROS);
    joueur()->setLapin(true);
    world.carte.init();
    EXPECT_EQ(at(42 - 8, 143 - 9), LAPIN);
    EXPECT_EQ(at(42 - 8 + 15, 143 - 9 + 14), LAPIN);
}

TEST_F(CarteTest, EraPictureByTheFirstConditionThatHolds) {
    const struct {
        int zone;
        void (*etat)(Joueur*);
        int monde;
    } cas[] = {
        {1, [](Joueur*) {}, 0},
        {1, [](Joueur* j) { j->setCoffre(15, 2, 1); }, 1},
        {16, [](Joueur*) {}, 2}, // a good never had (-1) counts as held
        {16, [](Joueur* j) { j->setTroc(12, 0); }, 3},
        {16,
         [](Joueur* j) {
             j->setTroc(12, 0);
             j->setCoffre(15, 27, 15);
         },
         4},
        {16, [](Joueur* j) { j->setTroc(12, 1); }, 2},
        {16, [](Joueur* j) { j->setAvancement(32); }, 7},
        {16, [](Joueur* j) { j->setAvancement(33); }, 8},
        {31, [](Joueur*) {}, 5},
        {31,
         [](Joueur* j) {
             j->trouveObjet(21, 1);
             j->trouveObjet(22, 1);
             j->trouveObjet(23, 1);
             j->setBouteille(3, 1);
         },
         6},
    };
    for (const auto& c : cas) {
        world.jeu.init(1);
        c.etat(joueur());
        entre(c.zone, 16, 16);
        world.carte.init();
        EXPECT_EQ(at(300, 230), monde(c.monde)) << c.zone << " " << MONDES[c.monde];
    }
}

TEST_F(CarteTest, TwoDungeonRoomsShowTheWorldMap) {
    entre(46, 5440 + 100, 100);
    world.carte.init();
    EXPECT_EQ(at(231 + 3, 2 + 3), HEROS);
    EXPECT_EQ(at(100, 200), monde(2)); // era 1
}

TEST_F(CarteTest, TeleportChoiceStartsOnTheFirstDestinationWithoutTheHeroPlace) {
    entre(1, 160, 480);
    world.keyboard->setMode(22);
    world.keyboard->setTelep(5);
    world.carte.init();
    EXPECT_EQ(world.keyboard->getTelep(), 0);
    EXPECT_EQ(at(42 - 7 + 3, 143 - 6 + 3), monde(0)); // no mark at the hero's place
    EXPECT_EQ(at(152 + 3, 16 + 3), HEROS);
    world.keyboard->setTelep(8);
    EXPECT_EQ(at(260 + 3, 186 + 3), HEROS);
    EXPECT_EQ(at(152 + 3, 16 + 3), monde(0));
    world.keyboard->setTelep(99); // out of range: numbers only, nothing read outside the table
    EXPECT_EQ(at(260 + 3, 186 + 3), monde(0));
}

} // namespace
