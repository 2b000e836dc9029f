// The sword's stroke, its frames and sounds, the charge on release at 19 and
// 20, and the spin's sparks and boxes by facing.
#include "HerosFixture.h"

#include "JoueurTables.h"

#include <gtest/gtest.h>

TEST(JoueurEpee, TheStrokeRunsFiveFramesWithItsSoundOnTheSecond) {
    Heros w;
    Joueur* j = w.heros();
    // The key is dead without a sword, so the hero gets one before the first press. That press
    // starts stroke type 2 and sets the charge to 1 in the same frame.
    j->setEpee(1);
    w.frame({SDLK_z});
    EXPECT_EQ(j->getTypeAnim(), 2);
    EXPECT_EQ(j->getCharge(), 1);
    w.pas();
    EXPECT_EQ(j->getAnim(), 1);
    EXPECT_EQ(w.dernierSon(), 22);
    w.pas(3);
    EXPECT_EQ(j->getAnim(), 4);
    // The stroke's frames are 0 to 4, so this fifth step runs past the last one and brings back
    // the idle type 0.
    w.pas();
    EXPECT_EQ(j->getTypeAnim(), 0);
    w.frame({SDLK_z});
    EXPECT_EQ(j->getTypeAnim(), 0) << "one stroke per press";
}

TEST(JoueurEpee, WithoutASwordTheKeyDoesNothing) {
    Heros w;
    w.frame({SDLK_z});
    EXPECT_EQ(w.heros()->getTypeAnim(), 0);
    EXPECT_EQ(w.heros()->getCharge(), 0);
}

TEST(JoueurEpee, ReleasingAt19EndsTheChargeAt20Spins) {
    // The two values stand on either side of the threshold: a release at 19 gives type 0, a
    // release at 20 gives type 3, the spin.
    for (int charge : {19, 20}) {
        SCOPED_TRACE(charge);
        Heros w;
        Joueur* j = w.heros();
        j->setEpee(1);
        w.frame({SDLK_z});
        w.pas(5); // the stroke
        // The charge is driven up through the step clock, not set directly. The assertion after
        // the loop makes sure it stopped on the wanted value and did not jump over it.
        while (j->getCharge() < charge)
            w.pas();
        ASSERT_EQ(j->getCharge(), charge);
        // A frame with no keys counts as the release. The charge falls to 0 in both cases, so the
        // type alone tells a spin from a lost charge.
        w.frame();
        EXPECT_EQ(j->getCharge(), 0);
        EXPECT_EQ(j->getTypeAnim(), charge > 19 ? 3 : 0);
    }
}

TEST(JoueurEpee, TheSpinStepsEveryFrameAndSoundsAtTen) {
    Heros w;
    Joueur* j = w.heros();
    j->setEpee(1);
    j->setTypeAnim(3);
    // The spin moves on at each call to anime(), so no clock is needed. Ten calls reach frame 10,
    // and 21 more make 31, one past the last frame, 30.
    for (int f = 0; f < 10; f++)
        j->anime();
    EXPECT_EQ(j->getAnim(), 10);
    EXPECT_EQ(w.dernierSon(), 24);
    for (int f = 0; f < 21; f++)
        j->anime();
    EXPECT_EQ(j->getTypeAnim(), 0);
}

// Sword 1 is short with force 1, and the vael form makes it long and adds 1. Swords 2 and 3 are
// long by themselves, with a force equal to their level.
TEST(JoueurEpee, BladeClassAndForce) {
    struct Cas {
        int epee;
        bool vael;
        bool longue;
        int force;
    };
    const Cas cas[] = {
        {1, false, false, 1}, {1, true, true, 2}, {2, false, true, 2}, {3, false, true, 3}};
    for (const Cas& c : cas) {
        Heros w;
        Joueur* j = w.heros();
        j->setEpee(c.epee);
        if (c.vael) j->setVael(true);
        EXPECT_EQ(j->grandeLame(), c.longue) << c.epee << " " << c.vael;
        EXPECT_EQ(j->getForce(), c.force) << c.epee << " " << c.vael;
    }
}

TEST(JoueurEpee, StrokeFramesShiftTheBodyAndTestTheirBox) {
    struct Cas {
        Direction face;
        int frame;
        int decalage;
        Boite courte, longue;
    };
    const Cas cas[] = {
        {N, 1, 0, {9, -6, 14, 18}, {3, -13, 22, 24}},
        {S, 2, 0, {0, 21, 16, 12}, {0, 20, 16, 19}},
        {W, 2, -5, {-13, 0, 16, 16}, {-20, 0, 24, 20}},
        {E, 4, 3, {9, 16, 14, 18}, {7, 16, 14, 19}},
    };
    for (const Cas& c : cas) {
        // ligneEpee returns a pointer into the stroke table, or null outside it, so the row is
        // asserted before its fields are read.
        const LigneEpee* l = ligneEpee(c.face, c.frame);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->decalage, c.decalage);
        // Each box is sampled by two of its four numbers: x and height for the short one, y and
        // width for the long one.
        EXPECT_EQ(l->boiteCourte.x, c.courte.x);
        EXPECT_EQ(l->boiteCourte.h, c.courte.h);
        EXPECT_EQ(l->boiteLongue.y, c.longue.y);
        EXPECT_EQ(l->boiteLongue.w, c.longue.w);
    }
    // Both limits are tried just past the end: the last frame is 4 and the facings run from 0 to
    // 3.
    EXPECT_EQ(ligneEpee(N, 5), nullptr);
    EXPECT_EQ(ligneEpee(4, 0), nullptr);
}

TEST(JoueurEpee, SpinSparksAndTheirPushByFacing) {
    struct Cas {
        Direction face;
        int frame;
        int k;
        Etincelle sprite;
        int dx, dy, pousse;
        int w, h;
    };
    const Cas cas[] = {
        {N, 0, 0, E5B, 7, -8, N, 5, 5},       {N, 27, 0, E8B, -14, 0, W, 8, 8},
        {N, 15, 4, E7B, 8, 30, AUCUNE, 7, 7}, {S, 1, 1, S8, 3, -12, N, 8, 8},
        {S, 28, 0, S14C, 14, -8, N, 14, 14},  {W, 6, 0, S16, 19, 2, E, 16, 16},
        {W, 30, 0, E5A, 21, 22, E, 5, 5},     {E, 9, 0, E8B, -2, -10, N, 8, 8},
        {E, 20, 0, E8A, -11, 22, S, 8, 8},    {E, 29, 0, E8A, -11, 2, W, 8, 8},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.face << " frame " << c.frame);
        const LigneSpin* l = ligneSpin(c.face, c.frame);
        ASSERT_NE(l, nullptr);
        // The index must lie below the row's spark count before the array is read. The case of N,
        // frame 15, spark 4 needs a row of at least five.
        ASSERT_GT(l->n, c.k);
        const EtincelleSpin& e = l->etincelles[c.k];
        EXPECT_EQ(e.sprite, c.sprite);
        EXPECT_EQ(e.dx, c.dx);
        EXPECT_EQ(e.dy, c.dy);
        EXPECT_EQ(e.pousse, c.pousse);
        // The size is looked up by sprite and is not stored in the spark, so every E8A or E8B here
        // measures 8 by 8 whatever its frame.
        EXPECT_EQ(spriteSpin(e.sprite).w, c.w);
        EXPECT_EQ(spriteSpin(e.sprite).h, c.h);
    }
}

TEST(JoueurEpee, SpinPosesStandFromFrame27AndBladesGoBehindWhereMarked) {
    for (int f : {N, S, W, E})
        for (int frame = 0; frame < kFramesSpin; frame++) {
            const LigneSpin* l = ligneSpin(f, frame);
            ASSERT_NE(l, nullptr);
            // Both sides are truth values that must agree: at frame 26 the column is still 0 or
            // more, and from 27 on it is negative, meaning no pose from the sheet.
            EXPECT_EQ(l->poseColonne<0, frame> 26) << f << " " << frame;
            EXPECT_GE(l->n, 1);
        }
    const LigneSpin* b = ligneSpin(S, 0);
    EXPECT_TRUE(b->derriere);
    EXPECT_EQ(b->poseColonne, 2);
    EXPECT_EQ(b->courteX, 13);
    EXPECT_EQ(b->longueY, -4);
    EXPECT_FALSE(ligneSpin(N, 0)->derriere);
    EXPECT_EQ(ligneSpin(W, 13)->longueY, -10);
    EXPECT_EQ(ligneSpin(N, 31), nullptr);
}

TEST(JoueurEpee, DrawingEveryFrameOfEveryFacingStaysSafe) {
    Heros w;
    Joueur* j = w.heros();
    j->setEpee(3);
    j->setBouclier(3);
    for (Direction f : {N, S, W, E}) {
        j->setDirection(f);
        j->setTypeAnim(3);
        // A spin lasts 31 frames, 0 to 30, so this loop draws each one and ends back in the idle
        // type.
        for (int k = 0; k < 31; k++)
            w.frame();
        EXPECT_EQ(j->getTypeAnim(), 0);
        j->setTypeAnim(2);
        w.pas(5);
        j->chargeSpin();
        // Frames with the key held alternate with clock steps, so the charging hero is drawn as
        // well. After 25 rounds the charge rests at its ceiling, 21.
        for (int k = 0; k < 25; k++) {
            w.frame({SDLK_z});
            w.pas();
        }
        EXPECT_EQ(j->getCharge(), 21);
        // Letting the key go clears the charge, so the next facing does not inherit it.
        w.frame();
    }
}
