/*
 * Checks the shots by firing them into the game's linked list and drawing that list, since one
 * draw of the list is also one step of movement. The fixture builds a walled room, places the
 * hero, and gives helpers to fire, step and look for a shot. Tests change single map cells to put
 * walls or ledges in a shot's way, then read its position, speed and level. Size and send-back
 * rules are checked on shots built outside the list, which no frame moves.
 */
#include "Snipe.h"
#include "Audio.h"
#include "FakeClock.h"
#include "MondeTestSupport.h"

// An open 320 by 240 room of zone 79 with a solid border; the hero stands
// at (150, 150). Shots are stepped one frame at a time.
class SnipeTest : public JeuFixture {
  protected:
    Audio audio;

    void SetUp() override {
        salleMuree(&audio);
        place(150, 150);
    }
    // This class's audio is destroyed before the members of the base class, so the game set up
    // with it has to go first, while the Audio still exists.
    void TearDown() override { jeu.reset(); }

    // Relies on ajouteSnipe putting the new shot at the end of the list. The pointer is only
    // borrowed: once the shot is retired it must not be followed, only handed to present.
    Snipe* tire(int kind, double x, double y, double dx, double dy) {
        jeu->ajouteSnipe(kind, x, y, dx, dy);
        return static_cast<Snipe*>(jeu->getSnipe()->getLast());
    }
    // The clock moves before the draw. With the default of 0 ms a shot still takes its step, but
    // no time passes for its animation.
    void frame(Uint32 ms = 0) {
        fakeClock().advance(ms);
        jeu->getSnipe()->draw(ecran.get());
    }
    // Compares addresses and never follows s, so it may be asked about a shot that has already
    // left the list.
    bool present(Snipe* s) {
        for (Snipe* q = jeu->getSnipe(); q; q = q->getSuivant())
            if (q == s) return true;
        return false;
    }
};

TEST_F(SnipeTest, KindTableGivesSizesByAxisAndForcedSpeeds) {
    struct Cas {
        int kind;
        double dx, dy;
        int w, h, force, degat;
        bool renvoyable;
        double vx, vy;
    };
    // The larger part of the speed picks the box: kind 2 is 7 by 16 at (0, 4) but 16 by 7 at (4,
    // 1). Kind 3 lies across its flight instead, 16 by 8 when moving up. Some kinds ignore the
    // speed asked for: 6 gets (0, 0) and 15 gets (0, 2).
    const Cas cas[] = {
        {1, 1, 1, 7, 7, 2, 4, true, 1, 1},       {2, 0, 4, 7, 16, 4, 4, false, 0, 4},
        {2, 4, 1, 16, 7, 4, 4, false, 4, 1},     {3, 0, -4, 16, 8, 6, 12, true, 0, -4},
        {3, -4, 0, 8, 16, 6, 12, true, -4, 0},   {6, 3, 3, 83, 148, 15, 12, false, 0, 0},
        {15, 3, -1, 64, 16, 0, 12, false, 0, 2}, {19, 1, 0, 31, 31, 80, 4, false, 1, 0},
        {21, 1, 0, 7, 7, 2, 4, true, 1, 0},      {20, 1, 0, 16, 16, 8, 12, true, 1, 0},
        {2, 0, 0, 7, 16, 4, 4, false, 0, 0}, // standing still: the vertical box
    };
    for (const Cas& c : cas) {
        Snipe s(jeu.get(), c.kind, 100, 100, c.dx, c.dy);
        EXPECT_EQ(s.getW(), c.w) << c.kind;
        EXPECT_EQ(s.getH(), c.h) << c.kind;
        EXPECT_EQ(s.getForce(), c.force) << c.kind;
        EXPECT_EQ(s.getDegat(), c.degat) << c.kind;
        EXPECT_EQ(s.isRenvoyable(), c.renvoyable) << c.kind;
        EXPECT_EQ(s.getDx(), c.vx) << c.kind;
        EXPECT_EQ(s.getDy(), c.vy) << c.kind;
        EXPECT_TRUE(s.hasImage());
    }
    Snipe inconnu(jeu.get(), 22, 100, 100, 1, 0);
    EXPECT_FALSE(inconnu.hasImage());
}

TEST_F(SnipeTest, DiagonalShotKeepsItsFractionsAndStopsAtAWallAtLevelZero) {
    // Four steps give 100.25 + 6 = 106.25 and 100.5 + 3 = 103.5, read as 106 and 103. Were the
    // fraction dropped at each step, x would only reach 104.
    Snipe* s = tire(1, 100.25, 100.5, 1.5, 0.75);
    for (int i = 0; i < 4; i++)
        frame();
    EXPECT_DOUBLE_EQ(s->getDx(), 1.5);
    EXPECT_EQ(s->getX(), 106);
    EXPECT_EQ(s->getY(), 103);
    codes(112, 96, 8, 24, 1);
    for (int i = 0; i < 10; i++)
        frame();
    EXPECT_FALSE(present(s));
}

TEST_F(SnipeTest, AboveTheLedgeLevelAShotPassesWallsAndDoesNotCarryTheHero) {
    codes(120, 96, 8, 16, 5); // a ledge: moving right over it climbs a level
    codes(160, 96, 8, 16, 1);
    // Thirty steps of 2 lead from 110 to 170, beyond the wall that fills x 160 to 167.
    Snipe* s = tire(1, 110, 100, 2, 0);
    for (int i = 0; i < 30; i++)
        frame();
    ASSERT_TRUE(present(s));
    EXPECT_GT(s->getNiveau(), 0);
    EXPECT_GT(s->getX(), 168);

    // Kind 15 above its level passes over the hero without moving him.
    codes(152, 120, 16, 8, 3); // moving down over it climbs a level
    // Fired with no speed, kind 15 still falls 2 a frame: twelve frames take it from 118 to 142,
    // where its box of height 16 overlaps the hero at 150.
    Snipe* c = tire(15, 158, 118, 0, 0);
    for (int i = 0; i < 12; i++)
        frame();
    EXPECT_GT(c->getNiveau(), 0);
    EXPECT_EQ(joueur()->getY(), 150);
}

TEST_F(SnipeTest, KindFifteenCarriesTheHeroDownExceptWhileHeFalls) {
    Snipe* s = tire(15, 158, 150, 0, 0);
    frame();
    EXPECT_EQ(joueur()->getY(), 152);
    frame();
    EXPECT_EQ(joueur()->getY(), 154);
    // Animation 23 is the hero's fall; he keeps his 154 while the shot moves on.
    joueur()->setTypeAnim(23);
    frame();
    EXPECT_EQ(joueur()->getY(), 154);
    EXPECT_TRUE(present(s));
}

TEST_F(SnipeTest, FirstSwordSendsNothingBackSecondSendsItBackOnceAlongItsAxis) {
    Snipe un(jeu.get(), 1, 100, 100, 3, 0);
    joueur()->setEpee(1);
    EXPECT_FALSE(un.renvoit(N));
    EXPECT_FALSE(un.isRenvoye());

    joueur()->setEpee(2);
    struct Cas {
        double dx, dy;
        Direction d;
        double vx, vy;
    };
    // The blow sets the sign on its own axis and leaves the other part alone: (2, -3) struck S
    // becomes (2, 3). When the shot has no speed on that axis, the whole speed is turned onto it:
    // (0, -3) struck E becomes (3, 0).
    const Cas cas[] = {{4, 0, N, 0, -4}, {0, 4, N, 0, -4}, {2, -3, S, 2, 3},
                       {2, 3, W, -2, 3}, {0, -3, E, 3, 0}, {-1.5, 2, E, 1.5, 2}};
    for (const Cas& c : cas) {
        Snipe s(jeu.get(), 1, 100, 100, c.dx, c.dy);
        EXPECT_TRUE(s.renvoit(c.d));
        EXPECT_DOUBLE_EQ(s.getDx(), c.vx);
        EXPECT_DOUBLE_EQ(s.getDy(), c.vy);
        EXPECT_TRUE(s.isRenvoye());
        EXPECT_FALSE(s.renvoit(W)); // once only
        EXPECT_DOUBLE_EQ(s.getDx(), c.vx);
    }
    Snipe fleche(jeu.get(), 2, 100, 100, 0, 4);
    EXPECT_FALSE(fleche.renvoit(N));

    // The speed turns from (0, 4) to the x axis, so the box has to turn as well, from 16 by 8 to 8
    // by 16.
    Snipe carreau(jeu.get(), 3, 100, 100, 0, 4);
    EXPECT_TRUE(carreau.renvoit(E));
    EXPECT_EQ(carreau.getW(), 8);
    EXPECT_EQ(carreau.getH(), 16);
}

TEST_F(SnipeTest, BouncingShotReversesAtWallsCornersAndLedges) {
    struct Cas {
        int ax, ay, aw, ah; // wall quarters
        double vx, vy;      // speed after the bounce
    };
    const Cas cas[] = {
        {96, 88, 8, 24, -2, 2},  // wall ahead on x only
        {88, 96, 24, 8, 2, -2},  // wall ahead on y only
        {96, 88, 8, 24, -2, -2}, // both: an inner corner (second wall added below)
        {96, 96, 8, 8, -2, -2},  // a convex corner: only the diagonal cell is wall
    };
    int n = 0;
    for (const Cas& c : cas) {
        // Clears the walls of the case before, which would otherwise change this bounce.
        codes(80, 80, 40, 40, 0);
        codes(c.ax, c.ay, c.aw, c.ah, 1);
        if (n == 2) codes(88, 96, 24, 8, 1);
        Snipe* s = tire(7, 95, 95, 2, 2);
        frame();
        EXPECT_DOUBLE_EQ(s->getDx(), c.vx) << n;
        EXPECT_DOUBLE_EQ(s->getDy(), c.vy) << n;
        EXPECT_EQ(s->getX(), 95) << n; // it does not move on the bouncing frame
        frame();
        EXPECT_NE(s->getX(), 95) << n; // and it never freezes there
        jeu->getSnipe()->enleve(s);
        n++;
    }
    // A ledge that would take it below its level sends it back the way it came.
    codes(80, 80, 40, 40, 0);
    codes(88, 96, 24, 8, 3); // moving up over it goes down a level
    // After six frames the shot is below its start at 105 again, so it has turned and come back,
    // still at level 0.
    Snipe* s = tire(13, 100, 105, 0, -2);
    for (int i = 0; i < 6; i++)
        frame();
    EXPECT_DOUBLE_EQ(s->getDy(), 2);
    EXPECT_EQ(s->getNiveau(), 0);
    EXPECT_GT(s->getY(), 105);
}

TEST_F(SnipeTest, RoomEdgeRetiresAShotAndBouncesKindSeven) {
    // A map without a border takes the walled room's place, so shots can reach the edge. The hero
    // is placed again after init.
    carte(79, carteUnie(320, 240, 2));
    jeu->init(1);
    jeu->setText(false);
    place(150, 150);
    // From 315, two steps of 4 already pass the room's width of 320.
    Snipe* s = tire(1, 315, 50, 4, 0);
    Snipe* b = tire(7, 315, 50, 4, 0);
    for (int i = 0; i < 3; i++)
        frame();
    EXPECT_FALSE(present(s));
    EXPECT_TRUE(present(b));
    EXPECT_DOUBLE_EQ(b->getDx(), -4);
}

TEST_F(SnipeTest, KindSixStandsStillAndGoesAfterFiveFrameSteps) {
    Snipe* s = tire(6, 150, 50, 3, 3);
    for (int i = 0; i < 4; i++) {
        frame(121);
        ASSERT_TRUE(present(s)) << i;
        EXPECT_EQ(s->getX(), 150);
    }
    // The fifth step ends the animation; one more draw with the clock still lets the shot leave
    // the list before it is looked for.
    frame(121);
    frame();
    EXPECT_FALSE(present(s));
}

TEST_F(SnipeTest, StoppedGameFreezesShotsAndAListHeadIsNeverTouched) {
    Snipe* s = tire(1, 100, 100, 2, 0);
    jeu->setStop(true);
    frame(500);
    EXPECT_EQ(s->getX(), 100);
    EXPECT_EQ(s->getAnim(), 0);
    jeu->setStop(false);
    frame();
    EXPECT_EQ(s->getX(), 102);
    // The list's first element is a marker of type 0, not a shot; drawing the list must leave its
    // type and life as they were.
    EXPECT_EQ(jeu->getSnipe()->getType(), 0);
    EXPECT_EQ(jeu->getSnipe()->getVie(), 1);
}
