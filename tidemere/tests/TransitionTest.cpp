/*
 * Moves the hero between rooms and zones in each of the game's ways, then checks frame counts,
 * landing places, camera, enemies and drawn pixels. The fixtures write the map files with carte(),
 * start the game with demarre() and only then place the hero. A test starts one transition through
 * monde(), may draw some frames by hand to look at the middle, and lets joue() run the rest.
 * joue() returns the frames it played itself, so frames drawn by hand before it have to be added
 * to its result.
 */
#include "Ennemi.h"
#include "MondeTestSupport.h"
#include "Texte.h"

class Transition : public JeuFixture {
  protected:
    // Hides the fixture's va() so that a zone that failed to load is reported here. A failed
    // ASSERT leaves only this helper; the calling test still goes on.
    void va(int zone, int x, int y) {
        JeuFixture::va(zone, x, y);
        ASSERT_EQ(jeu->getZone(), zone);
    }
};

TEST_F(Transition, RoomScrollTakesItsFramesAndCarriesTheHero) {
    // The frame counts are one more than the camera's steps of 8 pixels: 320 / 8 + 1 = 41 across
    // and 240 / 8 + 1 = 31 down. The hero's move carries him just over the border: 615 + 28 = 643
    // lies in the room that starts at 640.
    struct Cas {
        Direction dir;
        int x, y; // hero at the start
        int frames;
        int dx, dy;   // hero's total move
        int cdx, cdy; // camera's move
        int room[4];  // room rectangle at the end
    } cas[] = {
        {E, 615, 300, 41, 28, 0, 320, 0, {640, 240, 960, 480}},
        {W, 330, 300, 41, -28, 0, -320, 0, {0, 240, 320, 480}},
        {S, 400, 460, 31, 0, 36, 0, 240, {320, 480, 640, 720}},
        {N, 400, 250, 31, 0, -44, 0, -240, {320, 0, 640, 240}},
    };
    // 960 by 720 pixels make three by three rooms of 320 by 240. All four cases start in the
    // middle room, so there is a neighbour on each side.
    carte(79, carteUnie(960, 720, 2));
    demarre();
    for (const Cas& c : cas) {
        place(c.x, c.y);
        jeu->scrolling();
        // Read after scrolling() has set the camera for the new place, so the later checks compare
        // the camera's move and not what the previous case left.
        const int cx = jeu->getPhg(0), cy = jeu->getPhg(1);
        monde()->transitSalle(c.dir);
        EXPECT_TRUE(jeu->getStop());
        EXPECT_EQ(joue(), c.frames) << c.dir;
        EXPECT_FALSE(jeu->getStop());
        EXPECT_EQ(joueur()->getX(), c.x + c.dx) << c.dir;
        EXPECT_EQ(joueur()->getY(), c.y + c.dy) << c.dir;
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(monde()->regionValue(i), c.room[i]) << c.dir;
        EXPECT_EQ(jeu->getPhg(0), cx + c.cdx) << c.dir;
        EXPECT_EQ(jeu->getPhg(1), cy + c.cdy) << c.dir;
    }
}

// No frame is played here: the rectangle is already the new one when transitSalle() returns. The
// hero at 700, 300 stands in the room from 640, 240, so the room above starts at 640, 0.
TEST_F(Transition, RoomScrollUpMovesTheRoomOneScreenWhateverTheHeroX) {
    carte(79, carteUnie(960, 720, 2));
    demarre();
    place(700, 300);
    monde()->transitSalle(N);
    EXPECT_EQ(monde()->regionValue(0), 640);
    EXPECT_EQ(monde()->regionValue(1), 0);
    EXPECT_EQ(monde()->regionValue(2), 960);
    EXPECT_EQ(monde()->regionValue(3), 240);
}

class ZoneScroll : public Transition {
  protected:
    void SetUp() override {
        // The tests on this fixture compare pixels with couleurTuile(), so the tile sheet is
        // written as well; Wipe checks only a black pixel and does without.
        ecritPlanche(dir);
        carte(79, carteUnie(320, 240, 2));
        carte(7, carteUnie(640, 480, 2));
        carte(8, carteUnie(640, 480, 3));
        demarre();
        va(7, 612, 300);
        // Counted before the extra enemy is added. That enemy ensures the list is not empty, so a
        // size of 0 later proves that the transition cleared it.
        peuple = jeu->getEnnemi()->size();
        jeu->ajouteEnnemi(3, 40, 40, false);
    }
    int peuple = 0; // zone 7's own enemies
};

TEST_F(ZoneScroll, HeroCrossesTheEastEdgeAndLandsInTheNextZoneWithItsMapDrawn) {
    jeu->scrolling();
    ASSERT_EQ(jeu->getPhg(0), 320);
    monde()->transitZone(8, 2, 0, E);
    EXPECT_TRUE(jeu->getTransition());
    EXPECT_EQ(jeu->getEnnemi()->size(), 0); // emptied at the start
    for (int k = 0; k < 20; k++)
        jeu->draw(ecran.get());
    // Half way (camera 152 into the strip) the old map shows on the left, the new on the right.
    EXPECT_EQ(pixelAt(ecran.get(), 4, 100), couleurTuile(2, 12));
    // The second argument is the column inside a 16 pixel tile. On the right, 152 + 300 = 452 lies
    // 132 into the new map, and 132 % 16 = 4; on the left, 152 + 4 = 156 gives 12.
    EXPECT_EQ(pixelAt(ecran.get(), 300, 100), couleurTuile(3, 4));
    EXPECT_EQ(jeu->getZone(), 7);
    EXPECT_EQ(joue() + 20, 41);
    EXPECT_EQ(jeu->getZone(), 8);
    // Subtracting the old zone's width turns the old x into the new zone's; with the 28 pixels of
    // carry the hero lands at 0.
    EXPECT_EQ(joueur()->getX(), 612 - 640 + 28);
    EXPECT_EQ(joueur()->getY(), 300);
    EXPECT_FALSE(jeu->getStop());
    jeu->draw(ecran.get());
    EXPECT_EQ(pixelAt(ecran.get(), 4, 100), couleurTuile(3, 4));
    EXPECT_EQ(pixelAt(ecran.get(), 300, 200), couleurTuile(3, 12));
    EXPECT_EQ(monde()->regionValue(2), 640);
}

// The vertical carry differs from that of a room scroll: 32 down and 36 up here, against 36 and 44
// there. Going north, 4 + 480 - 36 = 448.
TEST_F(ZoneScroll, EachDirectionTakesItsFramesAndPlacesTheHeroInTheNewZone) {
    struct Cas {
        int zone, dx, dy;
        Direction dir;
        int x, y; // hero before, in zone 7 (640 by 480)
        int frames;
        int nx, ny; // hero after, in the new zone
    } cas[] = {
        {8, 2, 0, E, 612, 300, 41, 612 - 640 + 28, 300},
        {5, -2, 0, W, 4, 300, 41, 4 + 640 - 28, 300},
        {12, 0, 2, S, 300, 460, 31, 300, 460 - 480 + 32},
        {2, 0, -2, N, 300, 4, 31, 300, 4 + 480 - 36},
    };
    for (const Cas& c : cas) {
        carte(c.zone, carteUnie(640, 480, 3));
        va(7, c.x, c.y);
        jeu->scrolling();
        monde()->transitZone(c.zone, c.dx, c.dy, c.dir);
        EXPECT_EQ(joue(), c.frames) << c.dir;
        EXPECT_EQ(jeu->getZone(), c.zone);
        EXPECT_EQ(joueur()->getX(), c.nx) << c.dir;
        EXPECT_EQ(joueur()->getY(), c.ny) << c.dir;
        EXPECT_EQ(monde()->motifValue(0, 0), 3) << c.dir; // the strip is gone
    }
}

// The refusal moves the hero back 4 pixels, from 612 to 608, turns him round and opens a text. He
// is set to face E first so that the turn to W can be seen.
TEST_F(ZoneScroll, RefusedWhileTheHeroIsInAnimation26Or27) {
    joueur()->setTypeAnim(26);
    joueur()->setDirection(E);
    monde()->transitZone(8, 2, 0, E);
    EXPECT_FALSE(jeu->getTransition());
    EXPECT_EQ(jeu->getZone(), 7);
    EXPECT_EQ(joueur()->getX(), 608);
    EXPECT_EQ(joueur()->getDirection(), W);
    EXPECT_TRUE(jeu->getText());
    EXPECT_EQ(jeu->getTexte()->getId(), 254);
    EXPECT_EQ(jeu->getEnnemi()->size(), peuple + 1);
}

class Wipe : public Transition {
  protected:
    void SetUp() override {
        carte(79, carteUnie(320, 240, 2));
        carte(80, carteUnie(320, 240, 3));
        demarre();
        place(150, 100);
        jeu->ajouteEnnemi(3, 40, 40, false);
    }
};

TEST_F(Wipe, PlaceChangesWhenTheCircleHasClosed) {
    monde()->transitFull(80, 60, 70, S);
    EXPECT_EQ(jeu->getEnnemi()->size(), 0);
    // The change falls exactly on frame 32: after 31 draws the old zone and place still hold.
    // Another 32 frames open the circle, 64 in all.
    for (int k = 0; k < 31; k++)
        jeu->draw(ecran.get());
    EXPECT_EQ(jeu->getZone(), 79);
    EXPECT_EQ(joueur()->getX(), 150);
    jeu->draw(ecran.get());
    EXPECT_EQ(jeu->getZone(), 80);
    EXPECT_EQ(joueur()->getX(), 60);
    EXPECT_EQ(joueur()->getY(), 70);
    EXPECT_EQ(joueur()->getDirection(), S);
    // The closed circle covers everything.
    EXPECT_EQ(pixelAt(ecran.get(), 160, 120), (Rgb{0, 0, 0}));
    EXPECT_EQ(joue(), 32);
    EXPECT_FALSE(jeu->getStop());
}

TEST_F(Wipe, IntoTheSameZoneKeepsTheActorsAndShowsTheFloorLabel) {
    monde()->transitFull(79, 60, 70, -1);
    EXPECT_EQ(jeu->getEnnemi()->size(), 1);
    // The counter is set at once but does not run during the wipe: after its 64 frames, one more
    // draw takes it from 100 to 99.
    EXPECT_EQ(monde()->getEtageCompteur(), 100);
    EXPECT_EQ(joue(), 64);
    EXPECT_EQ(jeu->getEnnemi()->size(), 1);
    EXPECT_EQ(joueur()->getX(), 60);
    jeu->draw(ecran.get());
    EXPECT_EQ(monde()->getEtageCompteur(), 99);
}

class EraFade : public Transition {
  protected:
    void SetUp() override {
        ecritPlanche(dir);
        carte(79, carteUnie(320, 240, 2));
        carte(7, carteUnie(640, 480, 2));
        carte(22, carteUnie(640, 480, 3));
        demarre();
        va(7, 300, 200);
        joueur()->saveEmpl();
        peuple = jeu->getEnnemi()->size();
        jeu->ajouteEnnemi(3, 40, 40, false);
        // These values differ from the uniform 2 of the map file, so finding them again after the
        // return proves that the changed map was restored, not read afresh.
        monde()->setValeur(0, 0, 5, 6, 7, 8);
    }
    int peuple = 0; // zone 7's own enemies
};

TEST_F(EraFade, IntoTheNextEraLastsFiftyFrames) {
    monde()->transitTemps(22, 300, 200, -1);
    EXPECT_TRUE(jeu->getStop());
    EXPECT_FALSE(jeu->getTransition());
    EXPECT_EQ(jeu->getEnnemi()->size(), 0); // moved into the snapshot
    EXPECT_EQ(joue(), 50);
    EXPECT_EQ(jeu->getZone(), 22);
    EXPECT_FALSE(jeu->getStop());
    EXPECT_EQ(monde()->motifValue(0, 0), 3);
    jeu->draw(ecran.get());
    // Camera x 148 plus screen x 100 is 248, which is column 8 of its tile.
    EXPECT_EQ(pixelAt(ecran.get(), 100, 100), couleurTuile(3, (148 + 100) % 16));
}

TEST_F(EraFade, IntoAPseudoZoneFallsBackAndRestoresEverything) {
    const int xDep = joueur()->getXDep(), yDep = joueur()->getYDep();
    monde()->transitTemps(-1, 300, 200, -1);
    jeu->draw(ecran.get());
    EXPECT_EQ(jeu->getZone(), -1);
    // With the frame drawn above this makes 100, two fades of 50: one into zone -1 and one back to
    // zone 7.
    EXPECT_EQ(joue(), 49 + 50);
    EXPECT_EQ(jeu->getZone(), 7);
    EXPECT_EQ(jeu->getEnnemi()->size(), peuple + 1);
    EXPECT_EQ(monde()->motifValue(0, 0), 5);
    EXPECT_EQ(monde()->motifAirValue(0, 0), 6);
    EXPECT_EQ(monde()->murValue(8, 8), 7);
    EXPECT_EQ(monde()->contenuValue(0, 0), 8);
    EXPECT_EQ(joueur()->getX(), 300);
    EXPECT_EQ(joueur()->getXDep(), xDep);
    EXPECT_EQ(joueur()->getYDep(), yDep);
    EXPECT_FALSE(jeu->getStop());
}
