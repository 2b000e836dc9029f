/*
 * Draws the world onto an off-screen surface and compares single pixels with the colours expected
 * there. Each test writes the pictures and maps it needs, starts the game, and calls drawSol() for
 * the ground and drawAir() for what lies above it, with phg as the camera's left and top. Time
 * comes from a fake clock that moves only when a test advances it. drawSol() steps the animation
 * after it has drawn the ground, so a drawAir() that follows already uses the new step.
 */
#include "Clock.h"
#include "FakeClock.h"
#include "MondeTestSupport.h"
#include "Pnj.h"

#include <cstdlib>

class MondeDraw : public JeuFixture {
  protected:
    void SetUp() override { ecritPlanche(dir); }
    // The colour depends on the tile and the pixel column inside it, not on the row, so one pixel
    // reveals both the tile and its horizontal offset.
    Rgb tuile(int k, int px) { return couleurTuile(k, px); }
    void image(const std::string& nom, int w, int h, Rgb c) {
        dir.write("data/images/" + nom + ".keep", std::string()); // makes the folder
        writeBmp((dir.path() + "/data/images/" + nom).c_str(), w, h, c);
    }
    // Zone titles open texts; these tests look at the world alone.
    void va(int zone, int x = 100, int y = 100) {
        // This hides the base class's va(), so the calls in these tests also close the text that
        // would otherwise lie over the picture.
        JeuFixture::va(zone, x, y);
        jeu->setText(false);
    }
};

TEST_F(MondeDraw, CameraAtX5DrawsAFirstColumn11PixelsWideAnd21Columns) {
    // Tiles differ along a row and the rows repeat every five, so a wrong column or a neighbouring
    // row changes the colour.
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
    // The first column covers x 0 to 10 and nineteen full ones reach 11 + 19 * 16 = 315. The 21st,
    // map column 20 with tile 22, has the last five pixels.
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
    // A colour laid down first tells an untouched pixel from a drawn one.
    fillSurface(ecran.get(), {9, 9, 9});
    monde()->drawSol(ecran.get(), phg);
    const Rgb fond = {9, 9, 9};
    EXPECT_EQ(pixelAt(ecran.get(), 3, 3), fond);
    EXPECT_EQ(pixelAt(ecran.get(), 19, 3), fond);
    EXPECT_EQ(pixelAt(ecran.get(), 35, 3), fond); // sheet 2 did not load
}

TEST_F(MondeDraw, UpperLayerDrawsAboveWithItsOwnAnimation) {
    // The first list holds upper tiles as column, row, value: 760 in cell (1, 0) and -5 in cell
    // (2, 0).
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
    // The wait must exceed 120 ms: at exactly 120 nothing steps, and one more millisecond does it.
    fakeClock().advance(120);
    EXPECT_EQ(dessine(), tuile(128, 8)); // not more than 120 ms yet
    EXPECT_EQ(monde()->getAnim(), 0);
    fakeClock().advance(1);
    EXPECT_EQ(dessine(), tuile(128, 8)); // steps after drawing
    EXPECT_EQ(monde()->getAnim(), 1);
    // No time has passed since the step, so this draw shows step 1 without making another.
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

    // The game is still stopped here; the transition alone lets the step go from 2 to 3.
    jeu->setTransition(true); // a transition keeps the tiles moving
    fakeClock().advance(121);
    dessine();
    EXPECT_EQ(monde()->getAnim(), 3);
    // Sixty steps are one full turn, so 3 comes back to 3.
    for (int k = 0; k < 60; k++) {
        fakeClock().advance(121);
        dessine();
    }
    EXPECT_EQ(monde()->getAnim(), 3); // wraps at 60
}

TEST_F(MondeDraw, TorchCountdownRunsWhileDrawnAndNotStopped) {
    // The last list holds contents: cell (2, 2) starts at 3. Each ground draw takes one off,
    // whatever the clock says, so two draws leave 1.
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
    // The first of these draws reaches 0 and the other two show that the count does not go below
    // it.
    for (int k = 0; k < 3; k++)
        monde()->drawSol(ecran.get(), phg);
    EXPECT_EQ(monde()->contenuValue(32, 32), 0);
}

TEST_F(MondeDraw, WeatherAndTintOverlaysByZoneProgressAndEra) {
    image("motifs/neige1.png", 320, 240, {200, 0, 0});
    image("motifs/neige2.png", 320, 240, {201, 0, 0});
    image("motifs/pluie1.png", 320, 240, {0, 200, 0});
    carte(79, carteUnie(320, 240, 2));
    struct Cas {
        // Pairs such as zone 3 at progress 37 and 38, or zone 17 at 34 and 35, stand on either
        // side of the progress where an overlay ends.
        int zone, avancement;
        Rgb vu; // {0, 0, 0}: the ground with the blue tint
    } cas[] = {{3, 37, {200, 0, 0}},  {9, 0, {200, 0, 0}},  {3, 38, tuile(2, 4)},
               {40, 50, {0, 200, 0}}, {17, 31, {0, 0, 0}},  {17, 34, {0, 0, 0}},
               {17, 35, tuile(2, 4)}, {2, 32, tuile(2, 4)}, {80, 32, tuile(2, 4)}};
    for (const Cas& c : cas) {
        carte(c.zone, carteUnie(320, 240, 2));
        demarre();
        joueur()->setAvancement(c.avancement);
        va(c.zone);
        int phg[2] = {0, 0};
        monde()->drawSol(ecran.get(), phg);
        monde()->drawAir(ecran.get(), phg);
        Rgb p = pixelAt(ecran.get(), 4, 50);
        // Black is only a marker for the tint. An even mix with blue gives half the ground's red
        // and about 255 / 2 = 128 of blue, within one step of rounding.
        if (c.vu == Rgb{0, 0, 0}) { // half the ground, half blue
            EXPECT_NEAR(p.r, tuile(2, 4).r / 2, 1) << c.zone << " " << c.avancement;
            EXPECT_NEAR(p.b, 128, 1) << c.zone << " " << c.avancement;
        } else {
            EXPECT_EQ(p, c.vu) << c.zone << " " << c.avancement;
        }
    }
    // Snow and rain follow the animation step.
    carte(3, carteUnie(320, 240, 2));
    demarre();
    va(3);
    int phg[2] = {0, 0};
    // The loop above never advanced the clock, so it saw the first snow picture; this wait brings
    // up the second.
    fakeClock().advance(121);
    monde()->drawSol(ecran.get(), phg); // steps to 1 after the ground
    monde()->drawAir(ecran.get(), phg);
    EXPECT_EQ(pixelAt(ecran.get(), 4, 50), (Rgb{201, 0, 0}));
}

// A forest picture whose red and green tell the source column and row.
static void ecritForet(const TempDataDir& dir, const char* nom, uint8_t bleu) {
    // The size is the 320 by 240 screen plus 256 each way, so an offset wrapped to 0 to 255 always
    // leaves a full screen of picture.
    SurfacePtr s = makeScreen(576, 496);
    for (int x = 0; x < 576; x++)
        for (int y = 0; y < 496; y++) {
            SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
            SDL_FillRect(s.get(), &r, SDL_MapRGB(s->format, x % 256, y % 256, bleu));
        }
    // The content is BMP even though the callers pass names ending in .png.
    SDL_SaveBMP(s.get(), (dir.path() + "/data/images/motifs/" + nom).c_str());
}

// Blending is the library's: allow one step of rounding.
static ::testing::AssertionResult proche(Rgb vu, int r, int g, int b) {
    if (std::abs(vu.r - r) <= 1 && std::abs(vu.g - g) <= 1 && std::abs(vu.b - b) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int(vu.r) << ", " << int(vu.g) << ", " << int(vu.b) << ") instead of (" << r
           << ", " << g << ", " << b << ")";
}

TEST_F(MondeDraw, ForestShadeFollowsTheCameraAndFadesAcrossAZoneScroll) {
    ecritForet(dir, "foret.png", 20);
    ecritForet(dir, "foret2.png", 30);
    ecritForet(dir, "foret3.png", 10);
    for (int z : {5, 6, 21, 36})
        carte(z, carteUnie(1280, 960, 7500)); // no ground drawn: black shows the shade alone
    demarre();
    const Rgb noir = {0, 0, 0};
    // Clears to black and draws the upper layer alone, so the pixel at (10, 5) is the shade's
    // source pixel dimmed by its alpha.
    auto air = [&](int cx, int cy) {
        int phg[2] = {cx, cy};
        fillSurface(ecran.get(), noir);
        monde()->drawAir(ecran.get(), phg);
        return pixelAt(ecran.get(), 10, 5);
    };
    // Alpha 128 over black halves every channel.
    va(6);
    // The shade moves at half the camera's speed: (60, 35) halved by the alpha gives 30 and 17.
    // The blue of 5 is half of 10, which shows that zone 6 uses foret3.png.
    EXPECT_TRUE(proche(air(100, 60), 30, 17, 5)); // source (50 + 10, 30 + 5)
    EXPECT_TRUE(proche(air(600, 540), 27, 9, 5)); // (300, 270) wraps to (44, 14)
    va(21);
    EXPECT_TRUE(proche(air(100, 60), 30, 17, 10));
    va(36);
    const Rgb d0 = air(100, 60); // drift + camera
    // Here the camera counts in full: the source is (110, 65), halved to 55 and 32.
    EXPECT_TRUE(proche(d0, 55, 32, 15));
    for (int k = 0; k < 39; k++)
        air(100, 60);
    // This is the fortieth frame after d0: 20 pixels of drift, halved by the alpha to 10 on red
    // and green.
    EXPECT_TRUE(proche(air(100, 60), d0.r + 10, d0.g + 10, 15)); // half a pixel a frame

    // Leaving zone 6: drawn at the offset stored before the scroll, fading from 127.
    va(6, 300, 200);
    // This draw stores the offset (50, 30). The scroll must go on using it although the camera is
    // moved next and the later draw passes (0, 0), so the source stays (60, 35).
    air(100, 60);
    jeu->setPhg(320, 240);
    monde()->transitZone(5, 4, 0, E);
    for (int k = 0; k < 20; k++)
        monde()->defilTransit(ecran.get());
    // 168 * 128 / 328 is 65 in whole numbers, so the alpha is 64, about half of the starting 127.
    int a = 168 * 128 / 328 - 1; // transX 168 after 20 steps
    EXPECT_TRUE(proche(air(0, 0), (60 * a) / 255, (35 * a) / 255, (10 * a) / 255));
    // Entering zone 6: from alpha 0, at the arrival camera (newX - 152, newY - 104) / 2.
    carte(5, carteUnie(1280, 960, 7500));
    va(5, 1270, 500);
    jeu->setPhg(960, 400);
    monde()->transitZone(6, -4, 0, E);
    // At the very start of the scroll the incoming shade has alpha 0 and leaves the black
    // untouched.
    EXPECT_EQ(air(0, 0), noir);
    const int nx = (jeu->getNewX() - 152) / 2, ny = (jeu->getNewY() - 104) / 2;
    for (int k = 0; k < 20; k++)
        monde()->defilTransit(ecran.get());
    // The fade now runs upward: 128 - 65 = 63.
    a = 128 - 168 * 128 / 328;
    EXPECT_TRUE(
        proche(air(0, 0), ((nx + 10) % 256 * a) / 255, ((ny + 5) % 256 * a) / 255, (10 * a) / 255));
}

// The forest picture is let go at a change of zone and read again when drawn;
// it keeps the see-through the scroll into its zone left (128 - 3), however
// often the hero leaves and comes back.
TEST_F(MondeDraw, ForestKeepsTheFadeOfTheScrollAcrossZoneChanges) {
    ecritForet(dir, "foret3.png", 10);
    for (int z : {5, 6})
        carte(z, carteUnie(1280, 960, 7500));
    demarre();
    auto rouge = [&](int cx) {
        int phg[2] = {cx, 0};
        fillSurface(ecran.get(), {0, 0, 0});
        monde()->drawAir(ecran.get(), phg);
        return pixelAt(ecran.get(), 10, 5).r;
    };
    va(6);
    // The camera is set for a bright source column, since three steps of alpha would vanish in a
    // dark one. Alpha 128 gives 125 and alpha 125 gives 122, so even with a tolerance of 1 the two
    // results cannot be confused.
    EXPECT_NEAR(rouge(480), 250 * 128 / 255, 1); // source column 240 + 10
    va(5, 1270, 500);
    jeu->setPhg(960, 400);
    monde()->transitZone(6, -4, 0, E);
    while (jeu->getTransition()) {
        // The returned colour is ignored; the draw is there so that the shade is shown at each
        // step of the scroll. The final 125 matches a transX of 8 in the fade formula, as 8 * 128
        // / 328 is 3.
        rouge(0);
        monde()->defilTransit(ecran.get());
    }
    // The checks below mean nothing if the scroll ended elsewhere, so this one stops the test.
    ASSERT_EQ(jeu->getZone(), 6);
    EXPECT_NEAR(rouge(480), 250 * 125 / 255, 1);
    va(5);
    va(6);
    EXPECT_NEAR(rouge(480), 250 * 125 / 255, 1);
}

TEST_F(MondeDraw, FloorLabelShowsAfterAWipeWithinAZoneExceptOutdoorsAndTwoRooms) {
    image("menu/level.png", 32, 48, {0, 200, 0});
    carte(79, carteUnie(320, 240, 2));
    struct Cas {
        // Zones 46 and 53 appear twice with one coordinate changed, because there the label
        // depends on where in the zone the hero stands.
        int zone, x, y;
        bool label;
    } cas[] = {{80, 100, 100, true},  {7, 100, 100, false},    {46, 5500, 100, false},
               {46, 5000, 100, true}, {53, 2900, 1250, false}, {53, 2900, 1000, true}};
    for (const Cas& c : cas) {
        demarre();
        va(c.zone, c.x, c.y);
        // The target is the zone the hero is already in, which makes this a wipe within a zone.
        monde()->transitFull(c.zone, c.x, c.y, -1);
        while (jeu->getTransition())
            jeu->draw(ecran.get());
        jeu->setText(false);
        // One more draw after the wipe shows the label; the counter then reads 99, or 0 where no
        // label is due.
        jeu->draw(ecran.get());
        EXPECT_EQ(pixelAt(ecran.get(), 300, 8) == (Rgb{0, 200, 0}), c.label) << c.zone;
        EXPECT_EQ(monde()->getEtageCompteur(), c.label ? 99 : 0) << c.zone;
    }
}

TEST_F(MondeDraw, CoffeeMachineRunsTwentyThreeStepsThenFreesTheHero) {
    ecritPlanche(dir, 5);
    carte(79, carteUnie(320, 240, 2));
    demarre();
    jeu->ajoutePnj(1, 0, 0, 0, S);
    // The added character is reached as the successor of the list's head.
    Pnj* barman = jeu->getPnj()->getSuivant();
    monde()->animCafe();
    EXPECT_TRUE(joueur()->getImmo());
    int phg[2] = {0, 0};
    int vus[24] = {};
    for (int s = 0; s < 24; s++) {
        monde()->drawSol(ecran.get(), phg);
        monde()->drawAir(ecran.get(), phg);
        // Stored by animation step rather than by loop turn, so the last two entries can be
        // checked by step after the loop.
        vus[monde()->getAnim()] = monde()->motifAirValue(13 * 16, 5 * 16);
        // The first pictures from sheet 5 at (496, 256), then from (464, 256).
        const Rgb attendu = tuile(monde()->getAnim() < 11 ? 671 : 669, 3);
        // (496, 256) is column 31 of row 16 in the sheet, and 16 * 40 + 31 = 671; (464, 256) is
        // column 29, hence 669. Step 23 is left out because the hero is freed there.
        if (monde()->getAnim() < 23) {
            EXPECT_EQ(pixelAt(ecran.get(), 208 + 3, 80), attendu) << s;
            EXPECT_TRUE(joueur()->getImmo()) << s;
        }
        fakeClock().advance(121);
    }
    EXPECT_EQ(vus[22], 4671);
    EXPECT_EQ(vus[23], 4672);
    EXPECT_FALSE(joueur()->getImmo());
    EXPECT_EQ(barman->getAnimmax(), 7);
}

TEST_F(MondeDraw, EraPicturesGoddessRoomAndBackgroundsTakeTheScreen) {
    image("motifs/jurassic.png", 320, 240, {10, 20, 30});
    image("motifs/apocalypse.png", 320, 240, {40, 50, 60});
    image("motifs/deesses.png", 320, 240, {70, 80, 90});
    image("motifs/fond.png", 320, 240, {100, 110, 120});
    image("motifs/fond2.png", 320, 240, {130, 140, 150});
    // With no ground drawn, whatever shows at the sampled pixel is the background or the black
    // laid down first.
    carte(79, carteUnie(320, 240, 7500)); // tiles that draw nothing
    demarre();
    struct Cas {
        int zone, x, y;
        Rgb vu;
        // The era pictures and the goddess room hold the animation still, while the ordinary
        // backgrounds let it step. Zone 56 shows both, depending on the hero's y.
        bool pas; // the animation steps
    } cas[] = {{-1, 100, 100, {10, 20, 30}, false},   {-2, 100, 100, {40, 50, 60}, false},
               {0, 100, 100, {40, 50, 60}, false},    {56, 2600, 1000, {70, 80, 90}, false},
               {56, 2600, 100, {0, 0, 0}, true},      {45, 100, 100, {100, 110, 120}, true},
               {15, 100, 100, {130, 140, 150}, true}, {53, 100, 100, {130, 140, 150}, true},
               {14, 100, 100, {0, 0, 0}, true}};
    for (const Cas& c : cas) {
        // Only the zone number changes; no map is loaded, so the empty-looking ground of zone 79
        // serves every case.
        jeu->setZone(c.zone);
        place(c.x, c.y);
        jeu->setStop(false);
        const int avant = monde()->getAnim();
        // Enough time for a step in each case, so an unchanged step is due to the zone and not to
        // the clock.
        fakeClock().advance(121);
        int phg[2] = {0, 0};
        fillSurface(ecran.get(), {0, 0, 0});
        monde()->drawSol(ecran.get(), phg);
        EXPECT_EQ(pixelAt(ecran.get(), 200, 150), c.vu) << c.zone;
        EXPECT_EQ(monde()->getAnim() != avant, c.pas) << c.zone;
    }
}
