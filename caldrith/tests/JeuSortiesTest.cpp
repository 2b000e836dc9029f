// Walking across the table of places: out of the hero's home, and into the
// next room of a dungeon.
#include "HerosFixture.h"
#include "Pnj.h"

#include <gtest/gtest.h>

namespace {

TEST(JeuSorties, WalkingDownOutOfTheHomeWipesToZoneOne) {
    Heros h(1, 1);
    h.place(152, 200, S);
    // The loop stops at the first frame that starts a transition, and the limit of 10 keeps a
    // failure from running forever.
    for (int i = 0; i < 10 && !h.jeu.getTransition(); i++)
        h.frame({SDLK_DOWN});
    ASSERT_TRUE(h.jeu.getTransition());
    EXPECT_EQ(h.jeu.getNewZone(), 1);
    EXPECT_EQ(h.jeu.getNewX(), 472);
    EXPECT_EQ(h.jeu.getNewY(), 584);
    EXPECT_GT(h.heros()->getY(), 212);
}

TEST(JeuSorties, ADungeonsRoomEdgeScrollsToTheNextRoom) {
    Heros h(1, 1);
    h.carte(12, 2, 1);
    h.entre(12, 280, 100);
    ASSERT_EQ(h.jeu.getZone(), 12);
    // regionValue(2) is the room's right edge, so the hero at x 280 begins in the left room.
    ASSERT_EQ(h.monde()->regionValue(2), 320);
    h.heros()->setDirection(E);
    for (int i = 0; i < 20 && !h.jeu.getTransition(); i++)
        h.frame({SDLK_RIGHT});
    ASSERT_TRUE(h.jeu.getTransition());
    EXPECT_GT(h.heros()->getX(), 296);
    // The left edge has already become 320 when the transition starts, so the region describes the
    // new room from then on.
    EXPECT_EQ(h.monde()->regionValue(0), 320); // the room to the right
}

TEST(JeuSorties, AnOutdoorDoorWipesIntoItsZone) {
    Heros h(1, 1);
    h.carte(1, 4, 3);
    // The hero starts below the door and a little to its right, then walks up into it.
    h.entre(1, 470, 330);
    ASSERT_EQ(h.jeu.getZone(), 1);
    h.heros()->setDirection(N);
    for (int i = 0; i < 10 && !h.jeu.getTransition(); i++)
        h.frame({SDLK_UP});
    ASSERT_TRUE(h.jeu.getTransition());
    EXPECT_EQ(h.jeu.getNewZone(), 12); // (464, 304) leads into the first dungeon
}

} // namespace

namespace {

// The hero in zone z of a free map of cols by rows screens, with these cells.
struct Garde : Heros {
    // The hero enters at (100, 100) and each test then moves him where it needs him. A cell begins
    // with its column, row and picture: {10, 6, 1837, ...} is read back as motifValue(160, 96).
    Garde(int z, int cols, int rows, std::initializer_list<Cellule> cellules = {}) {
        carte(z, cols, rows, 0, cellules);
        entre(z, 100, 100);
    }
};

} // namespace

TEST(JeuSorties, TheCrystalBarrierWaitsAndSendsTheHeroBackUntilSevenCrystals) {
    for (int cristaux : {6, 7}) {
        Garde g(9, 5, 4);
        for (int c = 0; c < cristaux; c++)
            g.heros()->setCristal(c);
        g.place(1000, 400);
        // The order matters: the place to return to is saved at y 400 before the hero moves on to
        // y 500. With six crystals he must end up at 400 again.
        g.heros()->saveSemiEmpl();
        g.place(1000, 500, N);
        // The delay total keeps growing, so the wait is measured as a difference: 1500 with six
        // crystals and nothing with seven.
        const uint32_t attendu = fakeClock().totalDelayed();
        g.jeu.testFin();
        if (cristaux == 6) {
            EXPECT_EQ(g.dernierSon(), 5);
            EXPECT_EQ(fakeClock().totalDelayed() - attendu, 1500u);
            EXPECT_EQ(g.heros()->getY(), 400);
        } else {
            EXPECT_EQ(fakeClock().totalDelayed(), attendu);
            EXPECT_EQ(g.heros()->getY(), 500);
        }
    }
}

TEST(JeuSorties, TheWayDownToTheCastleWaitsForThePrincessAtProgressSix) {
    for (int av : {6, 7}) {
        // Picture 932 lies at column 12, row 13, which is pixel (192, 208), just below the hero
        // placed at (200, 192).
        Garde g(9, 5, 4, {{12, 13, 932, 0, 0, 0}});
        g.heros()->setAvancement(av);
        g.place(200, 192);
        g.jeu.testFin();
        if (av == 6) {
            EXPECT_FALSE(g.jeu.getTransition());
            EXPECT_TRUE(g.jeu.getText()); // text 96
            // The hero is pushed back 4 pixels, from 192 to 188.
            EXPECT_EQ(g.heros()->getY(), 188);
            EXPECT_EQ(g.heros()->getDirection(), N);
        } else {
            ASSERT_TRUE(g.jeu.getTransition());
            EXPECT_EQ(g.jeu.getNewZone(), 20);
            EXPECT_EQ(g.jeu.getNewX(), 1432);
            EXPECT_EQ(g.jeu.getNewY(), 136);
        }
    }
}

TEST(JeuSorties, TheCastlesWayOutHoldsWhileThePrincessIsFreeAndNotOut) {
    // Values 4 and 7 stand on either side of the range that holds the hero back, so both of its
    // ends are tested.
    for (int av : {4, 5, 6, 7}) {
        Garde g(20, 4, 4);
        // The fixture entered at (100, 100), in another room, so the hero enters again to make the
        // bottom room current before its edges are read.
        g.entre(20, 400, 800); // room (320, 720)
        ASSERT_EQ(g.monde()->regionValue(1), 720);
        g.heros()->setAvancement(av);
        // Measured from the room's own bottom edge: if that is 960, the hero stands at 933 and is
        // sent back to 929.
        const int y = g.monde()->regionValue(3) - 27;
        g.place(400, y);
        g.jeu.testFin();
        const bool garde = av == 5 || av == 6;
        EXPECT_EQ(g.jeu.getTransition(), !garde) << av;
        if (garde) {
            EXPECT_EQ(g.heros()->getY(), y - 4) << av;
        } else {
            EXPECT_EQ(g.jeu.getNewZone(), 9) << av;
        }
    }
}

TEST(JeuSorties, WhileThePrincessFollowsARoomChangeTakesBothOneStepFurther) {
    Heros h(1, 1);
    h.carte(12, 2, 1);
    h.entre(12, 280, 100);
    h.jeu.ajoutePnj(1, 200, 100, 0);
    h.heros()->setAvancement(6);
    // The hero is now 100 pixels ahead of the character, so finding them together afterwards
    // proves that the character was moved too.
    h.place(300, 100, E);
    h.jeu.testFin();
    ASSERT_TRUE(h.jeu.getTransition());
    Pnj* p = static_cast<Pnj*>(h.jeu.getPnj()->getSuivant());
    ASSERT_NE(p, nullptr);
    // The offsets are taken from the hero's position after the change, not from the 300 he was
    // placed at.
    EXPECT_EQ(p->getX(), h.heros()->getX() - 10);
    EXPECT_EQ(p->getY(), h.heros()->getY() + 1);
}

TEST(JeuSorties, OutsideTheDungeonsThereAreNoKeysToFindOrSpend) {
    // A lock of zone 17's pictures in the cave that borrows them, keys held
    // in every dungeon: nothing opens, nothing is spent.
    Garde g(23, 2, 2, {{10, 6, 1837, 1, 0, 0}});
    // Every dungeon gets a key, so a lock that looked under any of the nine indexes would find one
    // and open.
    for (int d = 0; d < 9; d++)
        g.heros()->setCle(d, 3, 1);
    g.jeu.ouvrePorteDonjon(16 * 10 - 7, 16 * 6 - 8);
    EXPECT_EQ(g.monde()->motifValue(160, 96), 1837);
    for (int z : {5, 21, 23}) {
        Garde h(z, 1, 1);
        EXPECT_FALSE(h.jeu.trouveCle(3)) << z;
        for (int d = 0; d < 9; d++)
            EXPECT_EQ(h.heros()->getCle(d, 3), 0) << z;
    }
    Garde donjon(13, 1, 1);
    // Zone 13 is dungeon 1. Kinds 3 and 2 are counted separately, so each ends at 1.
    EXPECT_TRUE(donjon.jeu.trouveCle(3));
    EXPECT_TRUE(donjon.jeu.trouveCle(2));
    EXPECT_EQ(donjon.heros()->getCle(1, 3), 1);
    EXPECT_EQ(donjon.heros()->getCle(1, 2), 1);
}

TEST(JeuSorties, AnEdgeSplitBetweenTwoZonesGivesItsBoundaryLineToTheSideBelowOrRightOfIt) {
    // The rows come in pairs one pixel apart. On the left edge of zone 1, y 239 leads to zone 4
    // and y 240 to zone 2; on the bottom edge of zone 5, x 1599 leads to 9 and x 1600 to 8.
    const struct {
        int zone, cols, rows, x, y, vers;
    } cas[] = {
        {1, 3, 5, 2, 239, 4},    {1, 3, 5, 2, 240, 2},    {2, 5, 4, 1580, 239, 1},
        {2, 5, 4, 1580, 240, 6}, {6, 3, 5, 2, 479, 2},    {6, 3, 5, 2, 480, 3},
        {5, 7, 3, 1599, 700, 9}, {5, 7, 3, 1600, 700, 8},
    };
    for (const auto& c : cas) {
        Garde g(c.zone, c.cols, c.rows);
        g.place(c.x, c.y);
        // The exit test is called directly rather than through a frame, so no walking step shifts
        // the hero off the exact pixel.
        g.jeu.testFin();
        ASSERT_TRUE(g.jeu.getTransition()) << c.zone << " at " << c.x << "," << c.y;
        EXPECT_EQ(g.jeu.getNewZone(), c.vers) << c.zone << " at " << c.x << "," << c.y;
    }
}
