// The blocks: a push moves one a cell when the cell beyond is free, it
// slides there, falls into a hole and stops walkers; room entry puts it back.
#include "Caisse.h"
#include "HerosFixture.h"

#include <gtest/gtest.h>

namespace {

Caisse* premiere(Jeu& jeu) {
    return jeu.getCaisses()->getSuivant();
}

// A block at (96, 96) of a camera at (0, 0); the cell beyond it that way
// holds `mur` (or a second block).
struct Bloc : Heros {
    Bloc() {
        jeu.setPhg(0, 0);
        jeu.ajouteCaisse(4, 96, 96);
        bloc = premiere(jeu);
    }
    void glisse(int frames = 8) {
        for (int k = 0; k < frames; k++)
            jeu.getCaisses()->draw(ecran);
    }
    Caisse* bloc;
};

TEST(Caisse, APushMovesTheBlockOneCellUnlessWhatLiesBeyondStopsIt) {
    const struct {
        Direction d;
        int mur;     // walk code of the cell beyond; 99: a second block there
        bool bouge;  // it slides one cell
        bool tombe;  // and falls in
    } cas[] = {
        {N, 0, true, false},   {S, 0, true, false},   {W, 0, true, false},
        {E, 0, true, false},   {E, 1, false, false},  {N, 14, false, false},
        {S, 99, false, false}, {W, -1, true, true},   {E, 12, true, false},
        {S, 13, true, false},
    };
    const int pas[4][2] = {{0, -16}, {0, 16}, {-16, 0}, {16, 0}};
    for (const auto& c : cas) {
        Bloc b;
        const int cx = 96 + pas[c.d][0], cy = 96 + pas[c.d][1];
        if (c.mur == 99)
            b.jeu.ajouteCaisse(3, cx, cy);
        else
            b.cellule(cx, cy, c.mur);
        b.audio.playSound(0);
        EXPECT_EQ(b.jeu.pousse(100, 100, c.d), 1) << c.d << " " << c.mur;
        EXPECT_EQ(b.dernierSon(), c.bouge ? 39 : 0) << c.mur;
        b.glisse();
        EXPECT_EQ(b.dernierSon(), c.tombe ? 6 : c.bouge ? 39 : 0) << c.mur;
        EXPECT_EQ(b.bloc->getX(), c.bouge ? cx : 96) << c.d << " " << c.mur;
        EXPECT_EQ(b.bloc->getY(), c.bouge ? cy : 96) << c.d << " " << c.mur;
        EXPECT_EQ(b.bloc->getVie(), c.tombe ? 0 : 1) << c.mur;
    }
}

TEST(Caisse, ItSlidesTwoPixelsAFrameAndTakesNoPushMeanwhile) {
    Bloc b;
    EXPECT_EQ(b.jeu.pousse(96, 96, E), 1);
    std::vector<int> xs, reponses;
    for (int k = 0; k < 9; k++) {
        b.glisse(1);
        xs.push_back(b.bloc->getX());
        reponses.push_back(b.jeu.pousse(b.bloc->getX() + 2, 100, N));
    }
    // Refused while it slides; the first push once it rests is taken.
    EXPECT_EQ(reponses, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(xs, (std::vector<int>{98, 100, 102, 104, 106, 108, 110, 112, 112}));
}

TEST(Caisse, ABlockKeepsThirtyTwoPixelsFromTheScreensEdges) {
    const struct {
        int x, y;
        Direction d;
        bool bouge;
    } cas[] = {
        {96, 32, N, false}, {96, 48, N, true},   {32, 96, W, false},  {48, 96, W, true},
        {96, 208, S, false}, {96, 192, S, true}, {288, 96, E, false}, {272, 96, E, true},
    };
    for (const auto& c : cas) {
        Heros h;
        h.jeu.setPhg(0, 0);
        h.jeu.ajouteCaisse(5, c.x, c.y);
        Caisse* k = premiere(h.jeu);
        h.jeu.pousse(c.x + 1, c.y + 1, c.d);
        for (int f = 0; f < 8; f++)
            h.jeu.getCaisses()->draw(h.ecran);
        EXPECT_EQ(k->getX() != c.x || k->getY() != c.y, c.bouge) << c.x << " " << c.y;
    }
}

TEST(Caisse, OnlyALivingBlockUnderThePointIsPushed) {
    Bloc b;
    EXPECT_EQ(b.jeu.pousse(95, 100, E), 0);  // beside it
    EXPECT_EQ(b.jeu.pousse(112, 100, E), 0); // its square ends at 111
    b.cellule(80, 96, -1);
    b.jeu.pousse(100, 100, W);
    b.glisse();
    ASSERT_EQ(b.bloc->getVie(), 0);
    EXPECT_EQ(b.jeu.pousse(84, 100, W), 0); // fallen
}

TEST(Caisse, ABlockStopsWalkersUntilItFallsAndRoomEntryPutsItBack) {
    Bloc b;
    EXPECT_FALSE(b.jeu.isMarchable(100, 100, 1, 1, 0));
    EXPECT_TRUE(b.jeu.isMarchable(112, 100, 1, 1, 0));
    EXPECT_TRUE(b.jeu.isCaisse(90, 90, 7, 7));
    EXPECT_FALSE(b.jeu.isCaisse(90, 90, 6, 6));
    b.cellule(112, 96, -1);
    b.jeu.pousse(100, 100, E);
    b.glisse();
    EXPECT_EQ(b.bloc->getVie(), 0);
    EXPECT_TRUE(b.jeu.isMarchable(100, 100, 1, 1, 0));
    EXPECT_FALSE(b.jeu.isCaisse(112, 96, 16, 16));
    b.jeu.replace();
    EXPECT_EQ(b.bloc->getVie(), 1);
    EXPECT_EQ(b.bloc->getX(), 96);
    EXPECT_FALSE(b.jeu.isMarchable(100, 100, 1, 1, 0));
}

TEST(Caisse, TheHeroWalkingIntoABlockPushesIt) {
    Bloc b;
    b.place(96, 96 + 16 - 8, N); // his feet right below the block
    int f = 0;
    while (b.bloc->getY() == 96 && f < 400) {
        b.frame({SDLK_UP});
        b.glisse(1);
        f++;
    }
    EXPECT_LT(f, 400);
    b.glisse();
    EXPECT_EQ(b.bloc->getY(), 80);
    EXPECT_EQ(b.bloc->getX(), 96);
}

} // namespace
