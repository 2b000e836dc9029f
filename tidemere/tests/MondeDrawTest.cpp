#include "Clock.h"
#include "FakeClock.h"
#include "MondeTestSupport.h"

class MondeDraw : public JeuFixture {
  protected:
    void SetUp() override { ecritPlanche(dir); }
    Rgb tuile(int k, int px) { return couleurTuile(k, px); }
};

TEST_F(MondeDraw, CameraAtX5DrawsAFirstColumn11PixelsWideAnd21Columns) {
    carte(79, carteTexte(640, 480, [](int i, int j) { return 2 + i + 40 * (j % 5); }));
    demarre();
    int phg[2] = {5, 3};
    fillSurface(ecran.get(), {9, 9, 9});
    monde()->drawSol(ecran.get(), phg);
    SDL_Surface* s = ecran.get();
    EXPECT_EQ(pixelAt(s, 0, 0), tuile(2, 5));
    EXPECT_EQ(pixelAt(s, 10, 0), tuile(2, 15));
    EXPECT_EQ(pixelAt(s, 11, 0), tuile(3, 0));
    EXPECT_EQ(pixelAt(s, 26, 0), tuile(3, 15));
    EXPECT_EQ(pixelAt(s, 315, 0), tuile(22, 0));
    EXPECT_EQ(pixelAt(s, 319, 0), tuile(22, 4));
    // The first row is 13 high: y 13 is the next cell row.
    EXPECT_EQ(pixelAt(s, 0, 12), tuile(2, 5));
    EXPECT_EQ(pixelAt(s, 0, 13), tuile(42, 5));
    EXPECT_EQ(pixelAt(s, 0, 239), tuile(2, 5)); // row 15
}

TEST_F(MondeDraw, TilesOfMissingSheetsDrawNothing) {
    carte(79,
          carteTexte(320, 240, [](int i, int) { return i == 0 ? 7500 : (i == 1 ? -4 : 2500); }));
    demarre();
    int phg[2] = {0, 0};
    fillSurface(ecran.get(), {9, 9, 9});
    monde()->drawSol(ecran.get(), phg);
    const Rgb fond = {9, 9, 9};
    EXPECT_EQ(pixelAt(ecran.get(), 3, 3), fond);
    EXPECT_EQ(pixelAt(ecran.get(), 19, 3), fond);
    EXPECT_EQ(pixelAt(ecran.get(), 35, 3), fond); // sheet 2 did not load
}

TEST_F(MondeDraw, UpperLayerDrawsAboveWithItsOwnAnimation) {
    carte(79, carteTexte(320, 240, [](int, int) { return 2; }, nullptr, {{1, 0, 760}, {2, 0, -5}}));
    demarre();
    int phg[2] = {0, 0};
    monde()->drawSol(ecran.get(), phg);
    monde()->drawAir(ecran.get(), phg);
    EXPECT_EQ(pixelAt(ecran.get(), 20, 4), tuile(763, 4)); // step 0 of 760
    EXPECT_EQ(pixelAt(ecran.get(), 36, 4), tuile(2, 4));   // negative upper value: none
}

TEST_F(MondeDraw, AnimatedTilesStepEvery120MsFreezeWhileStoppedAndGoOnInTransitions) {
    carte(79, carteUnie(320, 240, 1));
    demarre();
    int phg[2] = {0, 0};
    auto dessine = [&]() {
        monde()->drawSol(ecran.get(), phg);
        return pixelAt(ecran.get(), 40, 40);
    };
    EXPECT_EQ(dessine(), tuile(128, 8)); // step 0
    fakeClock().advance(120);
    EXPECT_EQ(dessine(), tuile(128, 8)); // not more than 120 ms yet
    EXPECT_EQ(monde()->getAnim(), 0);
    fakeClock().advance(1);
    EXPECT_EQ(dessine(), tuile(128, 8)); // steps after drawing
    EXPECT_EQ(monde()->getAnim(), 1);
    EXPECT_EQ(dessine(), tuile(1, 8));
    fakeClock().advance(121);
    dessine();
    EXPECT_EQ(dessine(), tuile(129, 8)); // step 2

    jeu->setStop(true);
    for (int k = 0; k < 5; k++) {
        fakeClock().advance(200);
        dessine();
    }
    EXPECT_EQ(monde()->getAnim(), 2);

    jeu->setTransition(true); // a transition keeps the tiles moving
    fakeClock().advance(121);
    dessine();
    EXPECT_EQ(monde()->getAnim(), 3);
    for (int k = 0; k < 60; k++) {
        fakeClock().advance(121);
        dessine();
    }
    EXPECT_EQ(monde()->getAnim(), 3); // wraps at 60
}

TEST_F(MondeDraw, TorchCountdownRunsWhileDrawnAndNotStopped) {
    carte(79, carteTexte(320, 240, [](int, int) { return 1000; }, nullptr, {}, {{2, 2, 3}}));
    demarre();
    int phg[2] = {0, 0};
    monde()->drawSol(ecran.get(), phg);
    monde()->drawSol(ecran.get(), phg);
    EXPECT_EQ(monde()->contenuValue(32, 32), 1);
    jeu->setStop(true);
    monde()->drawSol(ecran.get(), phg);
    EXPECT_EQ(monde()->contenuValue(32, 32), 1);
    jeu->setStop(false);
    for (int k = 0; k < 3; k++)
        monde()->drawSol(ecran.get(), phg);
    EXPECT_EQ(monde()->contenuValue(32, 32), 0);
}
