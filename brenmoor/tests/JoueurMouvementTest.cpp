// The hero's animation types and update step, walking and running, ice, the
// slides round corners, swimming, drowning and falling.
#include "HerosFixture.h"

#include "JoueurTables.h"

#include <gtest/gtest.h>

namespace {

// A row with restart frame -1 starts at 0, plays once and falls back to idle. Otherwise the
// restart frame is also the first one: type 1 starts at 1, runs to 16 and returns to 1.
struct LigneType {
    int type;
    int retour, dernier; // the restart frame (-1: once) and the last frame
};

// The types that run their frames without an outcome of their own.
const LigneType TYPES[] = {
    {0, 0, 0},  {1, 1, 16},  {2, -1, 4},  {3, -1, 30}, {4, 0, 11}, {5, -1, 4},
    {8, -1, 4}, {9, -1, 4},  {11, -1, 4}, {13, -1, 8}, {15, 0, 5}, {16, -1, 8},
    {18, 0, 0}, {19, 0, 11}, {20, -1, 9}, {21, -1, 2}, {24, 0, 0},
};

} // namespace

TEST(JoueurAnimation, EachTypeStartsOnItsFrameAndRunsToItsLast) {
    for (const LigneType& t : TYPES) {
        SCOPED_TRACE(t.type);
        Heros w;
        Joueur* j = w.heros();
        // Types 2 and 3 leave the frames untouched without a sword, so every row gets one.
        j->setEpee(1);
        j->setTypeAnim(t.type);
        EXPECT_EQ(j->getAnim(), t.retour < 0 ? 0 : t.retour);
        EXPECT_EQ(j->getAnimDebut(), t.retour);
        const int debut = t.retour < 0 ? 0 : t.retour;
        if (t.type == 3) {
            // The spin steps on every frame, not on the clock.
            for (int k = 0; k < t.dernier; k++)
                j->anime();
        } else {
            // The number of steps is the distance from the first frame to the last: 16 - 1 = 15
            // for type 1, 4 - 0 = 4 for type 2.
            w.pas(t.dernier - debut);
        }
        EXPECT_EQ(j->getTypeAnim(), t.type);
        EXPECT_EQ(j->getAnim(), t.dernier);
        // One step beyond the last frame shows which kind of type it is: a loop restarts, a
        // one-shot ends.
        w.pas();
        if (t.retour < 0) {
            EXPECT_EQ(j->getTypeAnim(), 0) << "a one-shot type ends in the idle pose";
        } else {
            EXPECT_EQ(j->getTypeAnim(), t.type);
            EXPECT_EQ(j->getAnim(), t.retour);
        }
    }
}

// Type 1 starts on frame 1, so three steps bring it to 4. Without a sword, the change to type 2
// sets the type but does not reset the frame, which is why 4 is still there.
TEST(JoueurAnimation, TheStrokeAndTheSpinNeedASword) {
    Heros w;
    Joueur* j = w.heros();
    j->setTypeAnim(1);
    w.pas(3);
    j->setTypeAnim(2);
    EXPECT_EQ(j->getTypeAnim(), 2);
    EXPECT_EQ(j->getAnim(), 4) << "frames untouched";
}

TEST(JoueurAnimation, AStepComesOnlyAfterMoreThan40Milliseconds) {
    Heros w;
    Joueur* j = w.heros();
    j->setTypeAnim(1);
    w.pas(); // the step clock now
    const int a = j->getAnim();
    int steps = 0;
    // The frame must move only once more than 40 ms have gone by. At 20 ms a frame, 40 is not
    // enough and 60 is, so six frames (120 ms) give steps at 60 and at 120.
    for (int f = 0; f < 6; f++) {
        fakeClock().advance(20);
        j->anime();
        // The expected frame is the start plus the steps counted so far, so a difference means
        // that one more step has just happened.
        if (j->getAnim() != a + steps) steps++;
    }
    EXPECT_EQ(steps, 2) << "at 20 ms frames, every third frame";
    // Type 5 starts on frame 0, and the stopped game must hold it there although the clock goes on
    // through three steps.
    j->setTypeAnim(5);
    w.jeu.setStop(true);
    w.pas(3);
    EXPECT_EQ(j->getAnim(), 0) << "no step while the game is stopped";
}

TEST(JoueurAnimation, HurtDropsTheChargeAndTheRabbitForm) {
    Heros w;
    Joueur* j = w.heros();
    j->setEpee(1);
    j->chargeSpin();
    j->setLapin();
    EXPECT_TRUE(j->isLapin());
    j->setTypeAnim(20);
    EXPECT_EQ(j->getCharge(), 0);
    EXPECT_FALSE(j->isLapin());
    // The hurt type also starts the invincibility counter, at 1.
    EXPECT_EQ(j->getInvincible(), 1);
}

TEST(JoueurAnimation, AUselessPotionIsRefusedWithText407) {
    Heros w;
    Joueur* j = w.heros();
    j->setBouteille(0, 4);
    j->setObjet(9);
    j->setTypeAnim(13);
    EXPECT_EQ(w.texte(), 407);
    EXPECT_EQ(j->getTypeAnim(), 0);
    // The refusal left a text open. It is closed before the second try, which differs from the
    // first only in the missing magic.
    w.jeu.setText(false);
    j->setMagie(10);
    j->setTypeAnim(13);
    EXPECT_EQ(j->getTypeAnim(), 13) << "full life only: drunk for the magic";
    w.pas(6);
    // The bottle goes from 4 to 1 at this step. Magic is paid out little by little from the boost,
    // so only the sum is fixed: 10 in hand and 22 to come make 32.
    EXPECT_EQ(j->hasBouteille(0), 1);
    EXPECT_EQ(j->getMagie() + j->getBoostMagie(), 32) << "the refill pays out from that step";
}

TEST(JoueurAnimation, TheChargeRisesAfterTheStrokeAndRingsAt20) {
    Heros w;
    Joueur* j = w.heros();
    j->setEpee(1);
    j->setTypeAnim(2);
    j->chargeSpin();
    // Four steps reach the stroke's last frame, 4, with the type still 2, and the charge stays at
    // the 1 that chargeSpin() gave it.
    w.pas(4);
    EXPECT_EQ(j->getCharge(), 1) << "no rise during the stroke";
    w.pas(); // the stroke ends
    EXPECT_EQ(j->getTypeAnim(), 0);
    // From 1 to 20 takes 19 rises. The step that ended the stroke gave the first, and these 18
    // give the rest.
    w.pas(18);
    EXPECT_EQ(j->getCharge(), 20);
    EXPECT_EQ(w.dernierSon(), 23);
    // Three more steps raise the charge by only one, since it stops at 21.
    w.pas(3);
    EXPECT_EQ(j->getCharge(), 21);
}

// ---------------------------------------------------------------- walking

TEST(JoueurMarche, ArrowsWalkTwoPixelsABootedRunFourBackOnTheGrid) {
    struct Cas {
        const char* nom;
        int x0;
        bool bottes, shift;
        // A run moves 4 pixels only from a multiple of 4. From 162 the first frame moves 2, to
        // 164, and the second then moves the full 4.
        int dx1, dx2; // the first and the second frame
    };
    const Cas cas[] = {
        {"walk", 160, false, false, 2, 2},
        {"shift without boots", 160, false, true, 2, 2},
        {"run", 160, true, true, 4, 4},
        {"run off the grid", 162, true, true, 2, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Heros w(2, c.x0, 160);
        Joueur* j = w.heros();
        // Object 10 is the pair of boots. Shift has no effect without it, as the second case
        // shows.
        if (c.bottes) j->trouveObjet(10, 1);
        // Braced lists cannot be the branches of a conditional expression, so both key sets are
        // named first and one is chosen below.
        std::initializer_list<int> k1 = {SDLK_RIGHT}, k2 = {SDLK_RIGHT, SDLK_LSHIFT};
        w.frame(c.shift ? k2 : k1);
        EXPECT_EQ(j->getX(), c.x0 + c.dx1);
        w.frame(c.shift ? k2 : k1);
        EXPECT_EQ(j->getX(), c.x0 + c.dx1 + c.dx2);
        EXPECT_EQ(j->getDirection(), E);
        EXPECT_EQ(j->getTypeAnim(), 1);
        w.frame();
        EXPECT_EQ(j->getTypeAnim(), 0);
    }
}

TEST(JoueurMarche, AWallStopsTheHeroAndTheLookAroundComesBack) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    // Two solid quarters right above the hit box (y + 8): no corner to slide round.
    w.mur(160, 160);
    w.mur(168, 160);
    for (int f = 0; f < 5; f++)
        w.frame({SDLK_UP});
    EXPECT_EQ(j->getY(), 160);
    EXPECT_EQ(j->getX(), 160);
    // With control held, the arrow moves the view and not the walk. Forty frames are enough to
    // bring it to -64.
    for (int f = 0; f < 40; f++)
        w.frame({SDLK_LCTRL, SDLK_LEFT});
    EXPECT_EQ(w.jeu.getVueHorz(), -64);
    // An ordinary walking frame brings the view back by 4, from -64 to -60, and not all at once.
    w.frame({SDLK_DOWN});
    EXPECT_EQ(w.jeu.getVueHorz(), -60);
}

// A straight move blocked by one solid cell slides the hero round its corner.
TEST(JoueurMarche, CornerSlidesByFacing) {
    struct Cas {
        int key;
        int murX, murY; // a solid cell
        // The slide replaces the blocked move: 2 pixels sideways, away from the wall, and none
        // forward. A wall at (168, 160) covers x 168 to 175, the right half of the box, so going
        // up turns into 2 pixels to the left.
        int dx, dy;     // the hero's move after one frame
    };
    // Hero at (160, 160): hit box (160, 168) to (175, 183).
    const Cas cas[] = {
        {SDLK_UP, 168, 160, -2, 0},    // wall over the right part: slides left
        {SDLK_UP, 160, 160, 2, 0},     // over the left part: slides right
        {SDLK_DOWN, 168, 184, -2, 0},  // below the right part
        {SDLK_DOWN, 160, 184, 2, 0},   // below the left part
        {SDLK_LEFT, 152, 176, 0, -2},  // left of the lower part: slides up
        {SDLK_LEFT, 152, 168, 0, 2},   // left of the upper part: slides down
        {SDLK_RIGHT, 176, 176, 0, -2}, // right of the lower part
        {SDLK_RIGHT, 176, 168, 0, 2},  // right of the upper part
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.murX << "," << c.murY);
        Heros w(2, 160, 160);
        Joueur* j = w.heros();
        const Direction face[] = {N, S, W, E};
        const int keys[] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
        // The two arrays run in parallel, so the key's place gives the facing. The hero is turned
        // beforehand, and the single frame tested is then a straight move the way he already
        // looks.
        for (int k = 0; k < 4; k++)
            if (keys[k] == c.key) j->setDirection(face[k]);
        // One solid quarter-aligned 8 by 8 block at the probe.
        w.mur(c.murX, c.murY);
        w.frame({c.key});
        EXPECT_EQ(j->getX() - 160, c.dx);
        EXPECT_EQ(j->getY() - 160, c.dy);
    }
}

// Each of these walls alone gives a slide in the table above: the first to the left when going up,
// the second upwards when going right. With both keys down neither slide may happen, and he stays
// exactly in place.
TEST(JoueurMarche, ABlockedDiagonalNeverSlides) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    j->setDirection(N);
    w.mur(168, 160);
    w.mur(176, 176);
    w.frame({SDLK_UP, SDLK_RIGHT});
    EXPECT_EQ(j->getX(), 160);
    EXPECT_EQ(j->getY(), 160);
}

TEST(JoueurMarche, IceCarriesTheHeroOnAfterTheArrowsAreUp) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    // The ice is a band over the whole width, from y 128 to 207, laid in blocks of 8, so the hero
    // cannot leave it while he slides.
    for (int x = 0; x < 640; x += 8)
        for (int y = 128; y < 208; y += 8)
            w.mur(x, y, 13);
    for (int f = 0; f < 10; f++)
        w.frame({SDLK_RIGHT});
    const int x = j->getX();
    // Ten frames at 2 pixels give 160 + 20 = 180: ice does not change the walking speed while the
    // arrow is held.
    EXPECT_EQ(x, 180);
    w.frame();
    w.frame();
    EXPECT_GT(j->getX(), x) << "the momentum slides him on";
    // Forty frames without a key let the momentum die out. One more frame must then leave x
    // unchanged.
    for (int f = 0; f < 40; f++)
        w.frame();
    const int arret = j->getX();
    w.frame();
    EXPECT_EQ(j->getX(), arret) << "and runs out";
}

// --------------------------------------------------------- water and holes

TEST(JoueurEau, DeepWaterSwimsWithFlippersAndDrownsWithout) {
    Heros w;
    Joueur* j = w.heros();
    j->bigPlouf();
    EXPECT_EQ(j->getTypeAnim(), 14);
    Heros n;
    // Deep water all round: on dry ground the swim would end.
    for (int x : {144, 160})
        for (int y : {160, 176})
            n.cellule(x, y, 12);
    // Object 7 is the pair of flippers. It alone decides whether bigPlouf() gives type 15,
    // swimming, or type 14, drowning.
    n.heros()->trouveObjet(7, 1);
    n.heros()->bigPlouf();
    EXPECT_EQ(n.heros()->getTypeAnim(), 15);
    // An arrow turns floating (15) into a swimming stroke (4), and the next frame without a key
    // returns to floating.
    n.frame({SDLK_LEFT});
    EXPECT_EQ(n.heros()->getTypeAnim(), 4);
    n.frame();
    EXPECT_EQ(n.heros()->getTypeAnim(), 15);
}

TEST(JoueurEau, TheDrownedHeroComesBackEightPlacesBackOrAtHisEntry) {
    for (bool bouche : {false, true}) {
        SCOPED_TRACE(bouche);
        Heros w(2, 160, 160);
        Joueur* j = w.heros();
        // Ten moves take x from 160 to 180. Entry 0 of the history is the place before the last
        // move, 178, and each further entry lies 2 pixels back, so entry 7 is 178 - 14 = 164.
        for (int f = 0; f < 10; f++)
            w.frame({SDLK_RIGHT});
        EXPECT_EQ(j->getHistX(7), 164) << "entry 7: the position before the eighth last move";
        // The hit box starts 8 pixels below y, so a solid cell at (164, 168) fills the place he
        // would return to. He is then put back at his entry, x 160.
        if (bouche) w.cellule(164, 168, 1);
        j->bigPlouf();
        const int vie = j->getVie();
        // Seventeen steps play the drowning to its end, where one point of life is taken and the
        // hero is moved.
        w.pas(17);
        EXPECT_EQ(j->getVie(), vie - 1);
        EXPECT_EQ(j->getX(), bouche ? 160 : 164);
        EXPECT_EQ(j->getTypeAnim(), 0);
    }
}

TEST(JoueurChute, AHoleLeadsBelowOrHurts) {
    struct Cas {
        int zone, x, y;
        bool dessous;
        int nx, ny; // the target when it leads below
    };
    // The outcome depends on the zone and on the place in it: zone 17 leads below from x 200 but
    // hurts at 1700. The target is a shift within the same zone, such as 200 + 1920 = 2120 in zone
    // 17, or 200 + 960 and 1000 + 1280 in zone 18.
    const Cas cas[] = {
        {17, 200, 100, true, 2120, 100},  {17, 1700, 100, false, 0, 0},
        {18, 200, 100, true, 1160, 100},  {18, 1000, 100, true, 2280, 100},
        {24, 200, 100, true, 1800, 100},  {28, 200, 100, true, 1800, 100},
        {25, 1400, 100, true, 120, 1060}, {30, 200, 100, false, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.zone << " at " << c.x);
        Heros w(c.zone, c.x, c.y, 3200, 960);
        Joueur* j = w.heros();
        const int vie = j->getVie();
        j->setTypeAnim(23);
        w.pas(18);
        // A fall that leads below costs no life. It only hides the hero and asks the game for a
        // transition, so the target is read from the game and not from the hero's position.
        if (c.dessous) {
            EXPECT_TRUE(j->isCache());
            EXPECT_TRUE(w.jeu.getTransition());
            EXPECT_EQ(w.jeu.getNewZone(), c.zone);
            EXPECT_EQ(w.jeu.getNewX(), c.nx);
            EXPECT_EQ(w.jeu.getNewY(), c.ny);
            EXPECT_EQ(j->getVie(), vie);
        } else {
            EXPECT_FALSE(j->isCache());
            EXPECT_EQ(j->getVie(), vie - 4) << "defence 0";
            EXPECT_EQ(j->getX(), c.x) << "back at the entry";
        }
    }
}

TEST(JoueurChute, Zone23AtTop720GivesTheRoomsEntry) {
    // Zone 23's room of left 0 and top 720: the screen (0, 720).
    Heros w(23, 40, 760, 3200, 1200);
    Joueur* j = w.heros();
    // The case holds only for the room whose top is 720 and whose left is below 960, so the region
    // is checked before the fall.
    ASSERT_EQ(w.region().y1, 720);
    ASSERT_LT(w.region().x1, 960);
    // The hero is moved away from his entry (40, 760). Otherwise a target equal to his current
    // position would look the same as the entry.
    j->setX(100);
    j->setY(800);
    j->setTypeAnim(23);
    w.pas(18);
    EXPECT_TRUE(w.jeu.getTransition());
    EXPECT_EQ(w.jeu.getNewX(), 40);
    EXPECT_EQ(w.jeu.getNewY(), 760);
}

TEST(JoueurChute, DefenceLowersTheFallsHurt) {
    Heros w(17, 1700, 100, 3200, 960);
    Joueur* j = w.heros();
    j->setBouclier(2);
    j->setTunique(2); // defence 2 + 2 - 1 = 3
    // calculDef() works the defence out from the shield and the tunic, so it comes after both are
    // set.
    j->calculDef();
    ASSERT_EQ(j->getDefense(), 3);
    const int vie = j->getVie();
    j->setTypeAnim(23);
    w.pas(18);
    // The fall's hurt of 4 is lowered by the defence: 4 - 3 = 1.
    EXPECT_EQ(j->getVie(), vie - 1);
}
