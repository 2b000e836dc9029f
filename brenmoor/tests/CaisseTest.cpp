// The pushable blocks: a push and its slide, what stops one, holes and deep
// water, the blow of a sliding block and room entry.
#include "ActeursFixture.h"

#include <gtest/gtest.h>

namespace {

// Frames until the block stops sliding, at most n.
int glisse(ActeursWorld& w, Caisse* c, int n = 20) {
    int f = 0;
    // A block at rest gives 0 without running a frame. The cap n ends the loop when a slide does
    // not finish, so the test fails on its count instead of hanging.
    while (f < n && (c->getResteX() != 0 || c->getResteY() != 0)) {
        w.frames(1);
        f++;
    }
    return f;
}

} // namespace

TEST(Caisse, APushSlidesOneTileInEightFrames) {
    struct Cas {
        Direction d;
        int x, y;
    } cas[] = {{N, 96, 80}, {S, 96, 112}, {W, 80, 96}, {E, 112, 96}};
    for (const Cas& c : cas) {
        ActeursWorld w;
        Caisse* b = w.caisse(96, 96);
        // The point (100, 100) is not the block's corner but lies inside its box, 96 to 111 on
        // both axes, so the game has to find the block from the point.
        EXPECT_EQ(w.jeu.pousse(100, 100, c.d), 1);
        EXPECT_EQ(w.son(), 39);
        EXPECT_EQ(b->getSens(), c.d);
        EXPECT_EQ(w.jeu.pousse(100, 100, c.d), 0) << "refused while it slides";
        // Sixteen pixels in eight frames is two pixels a frame, the step that the later counts in
        // these tests rest on.
        EXPECT_EQ(glisse(w, b), 8);
        EXPECT_EQ(b->getX(), c.x) << c.d;
        EXPECT_EQ(b->getY(), c.y) << c.d;
        EXPECT_EQ(b->getVie(), 1);
    }
}

TEST(Caisse, WhatStopsABlockAnswers1AndMovesNothing) {
    struct Cas {
        const char* quoi;
        int x, y;
        Direction d;
        // Places the obstacle once the block stands. For the corner case, quarter (13, 15) starts
        // at pixel (104, 120), the lower right quarter of the target tile at (96, 112), so a
        // single blocked quarter must refuse the push.
        void (*pose)(ActeursWorld&);
    } cas[] = {
        {"a wall", 96, 96, E, [](ActeursWorld& w) { w.code(112, 96, 1); }},
        {"a wall under one corner", 96, 96, S, [](ActeursWorld& w) { w.monde()->setMurs(13, 15, 1); }},
        {"another block", 96, 96, W, [](ActeursWorld& w) { w.caisse(80, 96); }},
        {"the screen's top margin", 96, 32, N, [](ActeursWorld&) {}},
        {"the screen's bottom margin", 96, 208, S, [](ActeursWorld&) {}},
        {"the screen's left margin", 32, 96, W, [](ActeursWorld&) {}},
        {"the screen's right margin", 288, 96, E, [](ActeursWorld&) {}},
    };
    for (const Cas& c : cas) {
        ActeursWorld w;
        Caisse* b = w.caisse(c.x, c.y);
        c.pose(w);
        const int avant = w.son();
        // The answer 1 does not tell a slide from a refusal, so the remaining distances and the
        // unchanged sound are what prove that nothing started.
        EXPECT_EQ(b->pousse(c.d), 1) << c.quoi;
        EXPECT_EQ(b->getResteX(), 0) << c.quoi;
        EXPECT_EQ(b->getResteY(), 0) << c.quoi;
        EXPECT_EQ(w.son(), avant) << c.quoi;
    }
    ActeursWorld w;
    EXPECT_EQ(w.jeu.pousse(10, 10, E), 0) << "no block there";
    // From 48 the target is 32 and the push is accepted; the block at 32 in the table would reach
    // 16 and is refused. The remaining distance is signed, negative towards the west.
    Caisse* loin = w.caisse(48, 96);
    EXPECT_EQ(loin->pousse(W), 1);
    EXPECT_EQ(loin->getResteX(), -16) << "past the margin by a pixel is enough";
}

TEST(Caisse, ABlockFallsIntoAHoleButStaysOnWater) {
    for (int code : {-1, 12}) {
        ActeursWorld w;
        w.code(112, 96, code);
        Caisse* b = w.caisse(96, 96);
        b->pousse(E);
        // The slide takes its full eight frames over a hole too: the block reaches x 112 before
        // its life is checked, so the fall comes at the end of the move.
        EXPECT_EQ(glisse(w, b), 8);
        EXPECT_EQ(b->getX(), 112) << code;
        EXPECT_EQ(b->getVie(), code == -1 ? 0 : 1) << code;
        if (code == -1) {
            EXPECT_EQ(w.son(), 6);
        }
        EXPECT_EQ(w.jeu.pousse(116, 100, E), code == -1 ? 0 : 1) << "a fallen block is not there";
        // The point is walkable over the hole because the fallen block no longer counts, but not
        // on the water, where the living block stands.
        EXPECT_EQ(w.jeu.isMarchable(116, 100, 1, 1, 0), code == -1) << code;
    }
}

TEST(Caisse, ALivingBlockIsSolidToWalkers) {
    ActeursWorld w;
    Caisse* b = w.caisse(96, 96);
    EXPECT_FALSE(w.jeu.isMarchable(96, 96, 1, 1, 0));
    EXPECT_FALSE(w.jeu.isMarchable(111, 111, 1, 1, 0));
    // The box ends at pixel 111, so x 112 is the first free column.
    EXPECT_TRUE(w.jeu.isMarchable(112, 111, 1, 1, 0));
    EXPECT_TRUE(w.jeu.isMarchable(100, 100, 1, 1, 1)) << "anywhere";
    (void)b;
}

TEST(Caisse, RoomEntryBringsEveryBlockBack) {
    ActeursWorld w;
    w.code(112, 96, -1);
    Caisse* tombe = w.caisse(96, 96);
    Caisse* pousse = w.caisse(96, 144);
    tombe->pousse(E);
    pousse->pousse(E);
    // Running the slide to its end makes the first block fall, so replace has to restore both a
    // life and a position.
    glisse(w, tombe);
    ASSERT_EQ(tombe->getVie(), 0);
    w.jeu.replace();
    EXPECT_EQ(tombe->getVie(), 1);
    EXPECT_EQ(tombe->getX(), 96);
    EXPECT_EQ(pousse->getX(), 96);
    // Left mid-slide, a block finishes its slide from its start point.
    pousse->pousse(S);
    // Three frames cover 6 of the 16 pixels. replace puts the block back at 144 but keeps the
    // remaining 10, which take five more frames and end at 154.
    w.frames(3);
    w.jeu.replace();
    EXPECT_EQ(pousse->getY(), 144);
    EXPECT_EQ(glisse(w, pousse), 5);
    EXPECT_EQ(pousse->getY(), 154);
}

TEST(Caisse, BlocksOutOfViewDoNotSlide) {
    ActeursWorld w;
    Caisse* b = w.caisse(96, 96);
    b->pousse(E);
    w.jeu.setPhg(400, 0);
    // The list is drawn directly because its draw is also what advances a slide: four passes out
    // of view move nothing, and one pass in view moves two pixels.
    for (int f = 0; f < 4; f++)
        w.jeu.getCaisses()->draw(w.ecran);
    EXPECT_EQ(b->getX(), 96);
    w.jeu.setPhg(0, 0);
    w.jeu.getCaisses()->draw(w.ecran);
    EXPECT_EQ(b->getX(), 98);
}

TEST(Caisse, BoxQueriesAnswerAsTheirPixelsDo) {
    ActeursWorld w;
    w.caisse(48, 16);
    // A fallen block, over its hole.
    w.code(80, 48, -1);
    Caisse* tombe = w.caisse(64, 48);
    tombe->pousse(E);
    glisse(w, tombe);
    ASSERT_EQ(tombe->getVie(), 0);
    const int quarts[][3] = {{0, 0, 1},  {3, 1, 1},  {4, 3, 12}, {5, 3, -1},
                             {2, 4, 13}, {7, 0, 14}, {1, 5, 999}};
    for (const auto& q : quarts)
        w.monde()->setMurs(q[0], q[1], q[2]);
    // The sizes mix boxes smaller than a quarter, aligned ones and ones that straddle several. For
    // a zero or negative side the pixel loops below do not run, so the expected answers are free
    // floor and no block.
    const int tailles[][2] = {{1, 1}, {5, 9}, {8, 8}, {16, 16}, {23, 7}, {0, 4}, {8, 0}, {-3, 5}};
    int libres = 0, total = 0;
    for (int vole = 0; vole < 2; vole++)
        for (const auto& t : tailles)
            for (int y = -30; y < 90; y += 3)
                for (int x = -30; x < 110; x++) {
                    bool parPixel = true, caisse = false;
                    for (int i = x; i < x + t[0]; i++)
                        for (int j = y; j < y + t[1]; j++) {
                            parPixel = parPixel && w.jeu.isMarchable(i, j, 1, 1, vole);
                            caisse = caisse || w.jeu.isCaisse(i, j);
                        }
                    // The four-argument form takes no vole, so it is compared only in the pass
                    // where vole is 0.
                    if (!vole) {
                        ASSERT_EQ(w.jeu.isNotFull(x, y, t[0], t[1]), parPixel) << x << "," << y;
                    }
                    ASSERT_EQ(w.jeu.isNotFull(x, y, t[0], t[1], 1, 1, vole), parPixel)
                        << x << "," << y << " " << t[0] << "x" << t[1] << " vole " << vole;
                    ASSERT_EQ(w.jeu.isCaisse(x, y, t[0], t[1]), caisse) << x << "," << y;
                    libres += parPixel;
                    total++;
                }
    // Guards the comparison itself: if nearly all boxes were free, or nearly all blocked,
    // agreement would prove little.
    EXPECT_GT(libres, total / 4) << "both answers occur";
    EXPECT_LT(libres, total * 3 / 4);
}
