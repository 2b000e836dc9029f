// The aimed enemy shots: each kind's box, force, damage kind and return by the
// sword; the room's bounds, walls and ledges; the bouncing ball; the list pass.
#include "BrenmoorTirs.h"

#include <cmath>

TEST_F(TirsTest, EachShotKindTakesItsBoxForceDamageAndReturn) {
    struct Cas {
        int kind;
        double dx, dy;
        int w, h, force, degat, animMax;
        bool renvoyable;
        double vx, vy; // its speed once made
    };
    const Cas cas[] = {
        {1, 1.5, -2, 7, 7, 2, 4, 0, true, 1.5, -2},
        {2, 0, 4, 7, 16, 4, 4, 1, false, 0, 4},
        {2, -4, 0, 16, 7, 4, 4, 1, false, -4, 0},
        {2, 0, 0, 0, 0, 4, 4, 1, false, 0, 0}, // standing still: no box
        {3, 0, -4, 16, 8, 4, 12, 1, true, 0, -4},
        {3, 4, 0, 8, 16, 4, 12, 1, true, 4, 0},
        {3, 0, 0, 0, 0, 4, 12, 1, true, 0, 0},
        {4, 0, 4, 8, 13, 2, 6, 0, false, 0, 4},
        {4, 4, 0, 8, 13, 2, 6, 0, false, 4, 0},
        {5, 2, 2, 16, 16, 7, 12, 1, true, 2, 2},
        {6, 3, -3, 83, 148, 9, 12, 4, false, 0, 0}, // stands where it is made
        {7, 2, 1, 22, 22, 0, 13, 1, false, 2, 1},
        {8, 1, 1, 7, 7, 0, 15, 0, true, 1, 1},
        {9, 1, 1, 7, 7, 0, 19, 0, true, 1, 1},
        {10, 1, 1, 16, 16, 8, 4, 1, true, 1, 1},
        {11, 1, 1, 16, 16, 6, 5, 1, true, 1, 1},
        {12, 1, 1, 7, 7, 0, 21, 0, true, 1, 1},
        // Kinds without a row: the defaults.
        {0, 1, 1, 0, 0, 0, 4, 0, false, 1, 1},
        {13, 1, 1, 0, 0, 0, 4, 0, false, 1, 1},
    };
    for (const Cas& c : cas) {
        Snipe s(&w.jeu, c.kind, 100, 100, c.dx, c.dy);
        EXPECT_EQ(s.getW(), c.w) << c.kind;
        EXPECT_EQ(s.getH(), c.h) << c.kind;
        EXPECT_EQ(s.getForce(), c.force) << c.kind;
        EXPECT_EQ(s.getDegat(), c.degat) << c.kind;
        EXPECT_EQ(s.getAnimMax(), c.animMax) << c.kind;
        EXPECT_EQ(s.isRenvoyable(), c.renvoyable) << c.kind;
        EXPECT_EQ(s.getDx(), c.vx) << c.kind;
        EXPECT_EQ(s.getDy(), c.vy) << c.kind;
        EXPECT_EQ(s.hasImage(), c.kind >= 1 && c.kind <= 12) << c.kind;
        EXPECT_FALSE(s.isRenvoye());
    }
}

TEST_F(TirsTest, AShotEndsWhenItWouldLandOnTheRoomsBoundItself) {
    struct Cas {
        double x, y, dx, dy;
        bool vit; // still flying after one step
    };
    const Cas cas[] = {
        {310, 100, 10, 0, false}, {309.5, 100, 10, 0, true}, {4, 100, -4, 0, false},
        {4.5, 100, -4, 0, true},  {100, 236, 0, 4, false},   {100, 235.9, 0, 4, true},
        {100, 3, 0, -3, false},   {100, 3, 0, -2.5, true},
    };
    for (const Cas& c : cas) {
        Snipe* s = tire(1, c.x, c.y, c.dx, c.dy);
        passe();
        EXPECT_EQ(s->getVie() == 1, c.vit) << c.x << "," << c.y;
        if (c.vit) {
            EXPECT_EQ(s->getX(), static_cast<int>(c.x + c.dx));
            EXPECT_EQ(s->getY(), static_cast<int>(c.y + c.dy));
        }
    }
}

TEST_F(TirsTest, AShotStopsAtAWallOnTheGroundAndFliesOverOneFromALedge) {
    struct Cas {
        const char* quoi;
        int ledge; // walk code of the band at y 80; 0 for none
        bool passe;
    };
    for (const Cas& c :
         {Cas{"a wall on the ground", 0, false}, Cas{"off a cliff downwards", 3, true},
          Cas{"against a rising ledge", 4, false}}) {
        SCOPED_TRACE(c.quoi);
        SetUp();
        if (c.ledge) codes(0, 80, 320, 8, c.ledge);
        codes(0, 120, 320, 8, 1);
        codes(0, 160, 320, 8, c.ledge == 3 ? 4 : 0);
        Snipe* s = tire(1, 100, 40, 0.5, 4);
        bool surMur = false, vole = true;
        for (int i = 0; i < 50 && vole; i++) {
            passe();
            vole = s->getVie() == 1;
            if (vole && w.monde()->murValue(s->getX(), s->getY()) == 1) surMur = s->getNiveau() > 0;
        }
        EXPECT_EQ(surMur, c.passe);
        if (c.passe) {
            // Down again past the opposite band, it ends at the room's bottom.
            EXPECT_FALSE(vole);
        } else {
            EXPECT_LT(s->getY(), 120);
        }
        TearDown();
    }
}

TEST_F(TirsTest, TheBallBouncesOffWallsCornersAndTheRoomsBounds) {
    struct Cas {
        const char* quoi;
        int mur[4], mur2[4]; // wall boxes, w 0 for none
        double x, y, dx, dy;
        double vx, vy; // its speed after the bounce
    };
    const Cas cas[] = {
        {"a wall on its right", {200, 0, 120, 240}, {}, 195, 100, 6, 2, -6, 2},
        {"a wall below it", {0, 200, 320, 40}, {}, 100, 195, 2, 6, 2, -6},
        {"into a corner", {200, 0, 120, 240}, {0, 152, 320, 88}, 195, 147, 6, 6, -6, -6},
        {"the room's top", {}, {}, 100, 3, 1, -4, 1, 4},
        {"the room's left", {}, {}, 3, 100, -4, -1, 4, -1},
        // Only the quarter it aims at is wall: left as it was it would hang
        // there for good, so it turns back.
        {"a lone quarter's corner", {200, 104, 8, 8}, {}, 197, 101, 4, 4, -4, -4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SetUp();
        if (c.mur[2]) codes(c.mur[0], c.mur[1], c.mur[2], c.mur[3], 1);
        if (c.mur2[2]) codes(c.mur2[0], c.mur2[1], c.mur2[2], c.mur2[3], 1);
        // The hero stands outside the room: the ball never meets him.
        w.jeu.getJoueur()->setX(1000);
        w.jeu.getJoueur()->setY(1000);
        Snipe* s = tire(7, c.x, c.y, c.dx, c.dy);
        passe();
        ASSERT_EQ(s->getVie(), 1);
        EXPECT_EQ(s->getDx(), c.vx);
        EXPECT_EQ(s->getDy(), c.vy);
        EXPECT_EQ(s->getX(), static_cast<int>(c.x)); // no move on the frame it bounces
        EXPECT_EQ(s->getY(), static_cast<int>(c.y));
        // And it keeps bouncing inside the room.
        for (int i = 0; i < 500; i++)
            passe(7);
        EXPECT_EQ(s->getVie(), 1);
        EXPECT_GT(s->getX(), 0);
        EXPECT_LT(s->getX(), 320);
        EXPECT_GT(s->getY(), 0);
        EXPECT_LT(s->getY(), 240);
        TearDown();
    }
}

TEST_F(TirsTest, TheSwordSendsAShotBackAlongItsDirection) {
    const double f = static_cast<float>(0.1); // the magnitude passes through single precision
    struct Cas {
        int kind, epee;
        Direction d;
        double dx, dy;
        bool accepte;
        double vx, vy;
        int w, h;
    };
    const Cas cas[] = {
        {1, 2, N, 1.5, 2, true, 1.5, -2, 7, 7}, // keeps its sideways speed
        {1, 2, N, 3, 0, true, 0, -3, 7, 7},     // none upwards: straight up
        {1, 2, S, -1, -2, true, -1, 2, 7, 7},
        {1, 3, W, 0, -4, true, -4, 0, 7, 7},
        {5, 2, E, -2.5, 1, true, 2.5, 1, 16, 16},
        {1, 2, N, 1, 0.1, true, 1, -f, 7, 7},
        {3, 2, E, 0, 4, true, 4, 0, 8, 16}, // the bolt's box turns with it
        {3, 2, N, -4, 0, true, 0, -4, 16, 8},
        {1, 1, N, 1, 2, false, 1, 2, 7, 7}, // a sword too weak
        {1, 0, N, 1, 2, false, 1, 2, 7, 7},
        {2, 3, N, 0, 4, false, 0, 4, 7, 16}, // not sent back
        {4, 3, N, 0, 4, false, 0, 4, 8, 13},
        {6, 3, N, 0, 4, false, 0, 0, 83, 148},
    };
    for (const Cas& c : cas) {
        w.heros()->setEpee(c.epee);
        Snipe s(&w.jeu, c.kind, 100, 100, c.dx, c.dy);
        EXPECT_EQ(s.renvoit(c.d), c.accepte) << c.kind << " sword " << c.epee;
        EXPECT_EQ(s.isRenvoye(), c.accepte);
        EXPECT_EQ(s.getDx(), c.vx) << c.kind;
        EXPECT_EQ(s.getDy(), c.vy) << c.kind;
        EXPECT_EQ(s.getW(), c.w) << c.kind;
        EXPECT_EQ(s.getH(), c.h) << c.kind;
        // Once sent back it stays so, and is not turned again.
        EXPECT_FALSE(s.renvoit(S));
        EXPECT_EQ(s.getDy(), c.vy);
    }
}

TEST_F(TirsTest, TheSwordsPointSendsBackTheFirstShotItTouches) {
    w.heros()->setEpee(2);
    EXPECT_EQ(w.jeu.renvoieProj(100, 100, N), 0); // an empty list
    Snipe* a = tire(2, 100, 100, 0, 4);           // not sent back: the next one is
    Snipe* b = tire(1, 101, 101, 2, 2);
    Snipe* c = tire(1, 102, 102, 2, 2);
    EXPECT_EQ(w.jeu.renvoieProj(110, 100, N), 0); // outside every box
    EXPECT_EQ(w.jeu.renvoieProj(99, 99, N), 1);
    EXPECT_FALSE(a->isRenvoye());
    EXPECT_TRUE(b->isRenvoye());
    EXPECT_FALSE(c->isRenvoye());
    EXPECT_EQ(b->getDy(), -2);
    EXPECT_EQ(w.jeu.renvoieProj(99, 99, N), 1);
    EXPECT_TRUE(c->isRenvoye());
    EXPECT_EQ(w.jeu.renvoieProj(99, 99, N), 0); // every shot there is spent
}

TEST_F(TirsTest, TheStandingFlameShowsItsFiveFramesOnceAndGoes) {
    Snipe* s = tire(6, 100, 50, 3, 3);
    for (int anim = 1; anim <= 4; anim++) {
        passe(121);
        EXPECT_EQ(s->getAnim(), anim);
        EXPECT_EQ(s->getX(), 100);
        EXPECT_EQ(s->getY(), 50);
    }
    passe(121);
    passe();
    EXPECT_EQ(compte(w.jeu.getSnipe()), 0);
}

TEST_F(TirsTest, WhileTheGameIsStoppedShotsNeitherMoveNorAnimate) {
    Snipe* s = tire(5, 100, 100, 2, 1);
    w.jeu.setStop(true);
    for (int i = 0; i < 5; i++)
        passe(200);
    EXPECT_EQ(s->getX(), 100);
    EXPECT_EQ(s->getAnim(), 0);
    w.jeu.setStop(false);
    passe(200);
    EXPECT_EQ(s->getX(), 102);
    EXPECT_EQ(s->getAnim(), 1);
}

TEST_F(TirsTest, TheShotListPassRetiresEndedShotsAndStopsAtTheEnd) {
    // Shots that reach the room's left bound on different frames, with
    // neighbours ending on the same frame.
    for (int k = 0; k < 8; k++)
        tire(1, 10 + 4 * (k / 2), 100 + k, -4, 0);
    tire(4, 300, 100, 0, 4);
    for (int i = 0; i < 8; i++)
        passe();
    EXPECT_EQ(compte(w.jeu.getSnipe()), 1);
    w.jeu.replace();
    EXPECT_EQ(compte(w.jeu.getSnipe()), 0);
    tire(4, 300, 100, 0, 4);
    w.jeu.videListes();
    EXPECT_EQ(compte(w.jeu.getSnipe()), 0);
    w.frames(1);
}
