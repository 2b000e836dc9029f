// The sword: the stroke's reach by blade size, the charge and the spin.
#include "HerosFixture.h"
#include "JoueurTables.h"

#include <gtest/gtest.h>

namespace {

// Checks the sword through what it does to bushes on the map, and checks the tables behind its
// drawing and reach directly. The map tests plant bushes around a placed hero, start a stroke, a
// charge or a spin, run frames or draws, then look at which tiles changed. The table tests call
// ligneEpee, lameSpin and piecesSpin with a facing and a frame, without any hero.
const int BUISSON = 26, BUISSON_COUPE = 29;

void buisson(Heros& h, int x, int y) {
    h.monde()->setValeur(x, y, BUISSON, 1);
}

// A cut shows as tile 26 turned into 29; any other tile counts as not cut.
bool coupe(Heros& h, int x, int y) {
    return h.monde()->motifValue(x, y) == BUISSON_COUPE;
}

// Facing up from (160, 168), a bush in the cell above the hero's head is in
// reach of the large blade only.
TEST(JoueurEpee, OnlyTheLevelFiveBladeReachesTheBushAboveOverTheWholeStroke) {
    // At frame 1 the short box starts 6 above the hero, at y 162, and misses the bush, which ends
    // at 159. The long box starts 13 above, at 155, and overlaps it.
    const struct {
        int epee;
        bool coupe;
    } cas[] = {{1, false}, {3, false}, {5, true}};
    for (const auto& c : cas) {
        Heros h;
        h.heros()->setEpee(c.epee);
        buisson(h, 160, 144);
        h.place(160, 168, N);
        h.heros()->setTypeAnim(2);
        // The limit of 20 keeps a stroke that never ends from hanging the test; the check on type
        // 0 then fails instead.
        for (int i = 0; i < 20 && h.heros()->getTypeAnim() == 2; i++)
            h.frame();
        EXPECT_EQ(h.heros()->getTypeAnim(), 0);
        EXPECT_EQ(coupe(h, 160, 144), c.coupe) << c.epee;
    }
}

TEST(JoueurEpee, TheStrokesBoxesFollowTheTable) {
    // Boxes are x, y, width and height, with x and y counted from the hero's position, hence the
    // negative values facing up and left.
    const struct {
        int face, frame;
        bool longue;
        Boite b;
    } cas[] = {
        {N, 1, false, {9, -6, 14, 18}},  {N, 1, true, {3, -13, 22, 24}},
        {S, 4, false, {16, 15, 12, 14}}, {W, 2, true, {-20, 0, 24, 20}},
        {E, 0, false, {12, 1, 6, 12}},   {E, 4, true, {7, 16, 14, 19}},
    };
    for (const auto& c : cas) {
        const LigneEpee* l = ligneEpee(c.face, c.frame);
        ASSERT_NE(l, nullptr);
        const Boite& b = c.longue ? l->boiteLongue : l->boiteCourte;
        EXPECT_EQ(b.x, c.b.x);
        EXPECT_EQ(b.y, c.b.y);
        EXPECT_EQ(b.w, c.b.w);
        EXPECT_EQ(b.h, c.b.h);
    }
    // Only four facings and frames 0 to 4 have a row. Anything outside gives null, so callers must
    // test the result before reading a box.
    EXPECT_EQ(ligneEpee(N, 5), nullptr);
    EXPECT_EQ(ligneEpee(4, 0), nullptr);
    EXPECT_EQ(ligneEpee(N, -1), nullptr);
}

TEST(JoueurEpee, TheSwingSoundsAtFrameOne) {
    Heros h;
    h.heros()->setEpee(1);
    h.heros()->setTypeAnim(2);
    h.pas();
    EXPECT_EQ(h.heros()->getAnim(), 1);
    EXPECT_EQ(h.dernierSon(), 22);
}

TEST(JoueurEpee, TheHeldBladeCutsWhatItTouchesAndLosesTheCharge) {
    Heros h;
    Joueur* j = h.heros();
    j->setEpee(1);
    h.place(160, 160, E);
    buisson(h, 176, 176); // the held blade: (172, 174) 12 by 8
    j->chargeSpin();
    // One draw is enough to test the held blade. It covers x 172 to 183 and y 174 to 181,
    // overlapping the bush that starts at (176, 176).
    j->draw(h.ecran);
    EXPECT_TRUE(coupe(h, 176, 176));
    EXPECT_EQ(j->getCharge(), 0);
}

TEST(JoueurEpee, HoldingTheKeyChargesAndReleasingSpinsOnlyPastNineteen) {
    const struct {
        int images;
        int type;
    } cas[] = {{20, 0}, {80, 3}};
    for (const auto& c : cas) {
        Heros h;
        Joueur* j = h.heros();
        j->setEpee(1);
        for (int i = 0; i < c.images; i++)
            h.frame({SDLK_z});
        // The charge must be running before the release, or the short hold would pass without
        // having charged at all. The next frame, with no key held, is the release.
        EXPECT_NE(j->getCharge(), 0);
        h.frame({});
        EXPECT_EQ(j->getTypeAnim(), c.type) << c.images;
        EXPECT_EQ(j->getCharge(), 0);
    }
}

TEST(JoueurEpee, TheSpinCutsBushesOnEverySide) {
    Heros h;
    Joueur* j = h.heros();
    j->setEpee(1);
    h.place(160, 160, S);
    const int cotes[4][2] = {{160, 144}, {176, 160}, {160, 176}, {144, 160}};
    for (const auto& c : cotes)
        buisson(h, c[0], c[1]);
    j->setTypeAnim(3);
    // The spin's last frame is 30 and each draw advances it by one, so the 31st draw ends it
    // without moving the clock.
    for (int i = 0; i < 31; i++)
        j->draw(h.ecran);
    EXPECT_EQ(j->getTypeAnim(), 0);
    for (const auto& c : cotes)
        EXPECT_TRUE(coupe(h, c[0], c[1])) << c[0] << "," << c[1];
}

TEST(JoueurEpee, FacingDownTheBladeHidesBehindWhileAboveTheHero) {
    for (int f = 0; f < kFramesSpin; f++) {
        const LameSpin l = lameSpin(S, f, false);
        // The blade is behind for frames 0 to 5 and 17 to 26, in front from 6 to 16, and not shown
        // after 26, where its depth is not checked.
        const bool derriere = f <= 5 || (f >= 17 && f <= 26);
        EXPECT_EQ(l.visible, f <= 26) << f;
        if (l.visible) {
            EXPECT_EQ(l.derriere, derriere) << f;
        }
    }
    // Facing up it is behind only at the top of the circle.
    EXPECT_FALSE(lameSpin(N, 0, false).derriere);
    EXPECT_TRUE(lameSpin(N, 9, false).derriere);   // P0
    EXPECT_FALSE(lameSpin(N, 13, false).derriere); // P2
}

TEST(JoueurEpee, TheSpinsPosesAndFirstPiecesFollowTheTables) {
    const struct {
        int face, frame;
        int poseX, poseY;
    } poses[] = {
        {N, 0, 64, 120}, {S, 3, 96, 144}, {W, 7, 80, 168}, {E, 18, 64, 168}, {N, 24, 64, 120}};
    for (const auto& p : poses) {
        const LameSpin l = lameSpin(p.face, p.frame, true);
        EXPECT_EQ(l.poseX, p.poseX) << p.face << " " << p.frame;
        EXPECT_EQ(l.poseY, p.poseY) << p.face << " " << p.frame;
    }
    EXPECT_EQ(lameSpin(N, 6, false).dx, -12); // P6
    EXPECT_EQ(lameSpin(N, 6, true).lameW, 14);
    PieceSpin pieces[kMaxPiecesSpin];
    // piecesSpin fills the caller's array and returns how many entries it wrote. The count is
    // asserted first because entries beyond it hold nothing usable.
    ASSERT_EQ(piecesSpin(W, 0, pieces), 1);
    EXPECT_EQ(pieces[0].dx, -12);
    EXPECT_EQ(pieces[0].dy, 17);
    EXPECT_EQ(pieces[0].pousse, W);
    ASSERT_EQ(piecesSpin(N, 6, pieces), 1);
    EXPECT_EQ(pieces[0].source.w, 16);
    EXPECT_EQ(pieces[0].dy, 25);
    EXPECT_EQ(pieces[0].pousse, S); // the glow behind pushes away
    // The array holds exactly kMaxPiecesSpin entries, so a larger count at any frame would mean
    // writing past its end.
    for (int f = 0; f < kFramesSpin; f++)
        EXPECT_LE(piecesSpin(E, f, pieces), kMaxPiecesSpin);
}

} // namespace
