/*
 * Builds enemies by kind in a running test game, places the hero around them, and compares what
 * the getters report with expected values. A table of rows drives the check of the catalogue,
 * while the other tests set up one situation each: sight, wandering, shots, freezing, re-entry,
 * reinforcements, pits, the gauge and the room count. Enemies act either through a direct call on
 * one of them or through a draw of the list, which also runs their AI unless the game is stopped.
 * Player flags and map files have to be set before the enemies or the game that read them are
 * created.
 */
#include "Ennemi.h"
#include "EnnemiTestSupport.h"
#include "FakeClock.h"
#include "MondeTestSupport.h"
#include "Projectile.h"
#include "Random.h"
#include "Snipe.h"
#include "Statut.h"

#include <cmath>
#include <vector>

namespace {

// What the catalogue gives each kind: class (- none, B boss, M mini-boss, Z mini-boss
// in zone 46 only, G big, T trap), life, cell size, AI kind, force and drops.
struct Attendu {
    int kind;
    // A Z row expects all three class tests to be false in the table test, since isMiniBoss is
    // compared with M alone and the zone is not 46 there.
    char classe;
    int vie, w, h, ia, force;
    int objets[3];
};
// The sizes are those of the cell, not of the hit box: kind 1 is 16 by 26 here, while its hit box
// is 16 by 16 and starts 10 lower. A life or a height of 0 is a valid entry.
const Attendu ATTENDUS[] = {
    {1, '-', 3, 16, 26, 1, 2, {5, 6, 2}},
    {2, '-', 12, 21, 26, 1, 8, {6, 7, 4}},
    {3, '-', 2, 28, 17, 1, 1, {4, 1, 2}},
    {4, '-', 1, 16, 17, 1, 1, {4, 1, 2}},
    {5, '-', 3, 16, 26, 1, 2, {5, 7, 4}},
    {6, '-', 5, 16, 37, 3, 2, {5, 2, 4}},
    {7, '-', 1, 16, 16, 1, 1, {0, 1, 2}},
    {8, '-', 4, 16, 24, 1, 2, {2, 2, 3}},
    {9, '-', 3, 16, 24, 1, 2, {5, 4, 3}},
    {10, '-', 1, 16, 16, 2, 2, {5, 4, 3}},
    {11, '-', 1, 16, 21, 3, 8, {6, 2, 4}},
    {12, '-', 3, 17, 17, 1, 2, {2, 7, 4}},
    {13, '-', 5, 32, 15, 3, 6, {1, 2, 5}},
    {14, '-', 5, 41, 16, 1, 18, {6, 5, 3}},
    {15, '-', 10, 24, 31, 1, 12, {2, 3, 6}},
    {16, '-', 10, 16, 24, 2, 10, {6, 5, 4}},
    {17, '-', 1, 16, 16, 6, 1, {0, 0, 0}},
    {18, '-', 1, 16, 14, 3, 1, {4, 1, 2}},
    {19, 'G', 8, 64, 32, 1, 2, {0, 0, 0}},
    {20, '-', 1, 16, 16, 0, 0, {0, 0, 0}},
    {21, '-', 2, 16, 15, 1, 2, {5, 2, 4}},
    {22, '-', 2, 16, 23, 1, 2, {5, 2, 4}},
    {23, '-', 2, 26, 17, 1, 2, {5, 2, 4}},
    {24, 'G', 10, 32, 53, 1, 2, {0, 0, 0}},
    {25, '-', 7, 28, 30, 1, 3, {6, 3, 4}},
    {26, '-', 2, 14, 16, 3, 3, {3, 7, 4}},
    {27, '-', 3, 16, 17, 1, 2, {5, 7, 6}},
    {28, 'G', 10, 32, 38, 1, 3, {0, 0, 0}},
    {29, '-', 1, 16, 26, 1, 6, {2, 7, 8}},
    {30, '-', 3, 16, 24, 2, 6, {2, 4, 7}},
    {31, 'M', 60, 32, 32, 2, 20, {0, 0, 0}},
    {32, '-', 5, 16, 23, 1, 3, {7, 2, 3}},
    {33, '-', 10, 22, 25, 1, 6, {2, 7, 5}},
    {34, '-', 5, 24, 25, 1, 9, {5, 3, 3}},
    {35, 'G', 12, 32, 32, 1, 3, {0, 0, 0}},
    {36, '-', 1, 16, 16, 8, 0, {0, 0, 0}},
    {37, '-', 6, 16, 26, 1, 4, {6, 5, 3}},
    {38, '-', 15, 22, 25, 1, 8, {3, 7, 8}},
    {39, '-', 10, 24, 25, 1, 10, {3, 3, 3}},
    {40, 'G', 12, 54, 42, 1, 3, {0, 0, 0}},
    {41, '-', 9, 16, 24, 1, 6, {2, 5, 7}},
    {42, '-', 3, 26, 19, 1, 10, {7, 7, 8}},
    {43, 'G', 16, 32, 32, 1, 4, {0, 0, 0}},
    {44, '-', 9, 22, 26, 1, 8, {2, 5, 4}},
    {45, '-', 20, 66, 76, 1, 6, {0, 0, 0}},
    {46, '-', 6, 22, 27, 1, 10, {1, 7, 8}},
    {47, '-', 12, 22, 27, 1, 20, {2, 5, 6}},
    {48, '-', 18, 22, 27, 1, 30, {3, 4, 4}},
    {49, '-', 1, 16, 16, 8, 0, {0, 0, 0}},
    {50, 'B', 300, 52, 36, 1, 50, {0, 0, 0}},
    {51, 'T', 1, 24, 22, 7, 0, {0, 0, 0}},
    {52, '-', 100, 16, 17, 4, 2, {0, 0, 0}},
    {53, '-', 1, 14, 15, 1, 1, {1, 1, 7}},
    {54, '-', 2, 16, 17, 3, 2, {4, 4, 2}},
    {55, '-', 3, 22, 26, 1, 4, {4, 2, 5}},
    {56, '-', 6, 17, 17, 1, 3, {2, 7, 4}},
    {57, '-', 8, 48, 65, 2, 1, {0, 0, 0}},
    {58, '-', 0, 14, 15, 0, 0, {1, 1, 7}},
    {59, '-', 999, 16, 16, 0, 1, {0, 0, 0}},
    {60, '-', 12, 50, 66, 1, 1, {0, 0, 0}},
    {61, '-', 1, 128, 16, 6, 1, {0, 0, 0}},
    {62, '-', 10, 24, 37, 1, 4, {0, 0, 0}},
    {63, '-', 30, 58, 68, 1, 6, {0, 0, 0}},
    {64, '-', 10, 40, 36, 1, 4, {6, 2, 3}},
    {65, '-', 1, 16, 16, 8, 0, {0, 0, 0}},
    {66, '-', 50, 96, 0, 0, 8, {0, 0, 0}},
    {67, '-', 0, 8, 0, 7, 0, {0, 0, 0}},
    {68, '-', 0, 26, 0, 7, 8, {0, 0, 0}},
    {69, '-', 0, 26, 0, 7, 8, {0, 0, 0}},
    {70, '-', 1, 1, 272, 0, 0, {0, 0, 0}},
    {71, '-', 30, 52, 55, 1, 12, {0, 0, 0}},
    {72, '-', 1, 16, 26, 1, 10, {0, 0, 0}},
    {73, '-', 60, 104, 153, 0, 24, {0, 0, 0}},
    {74, '-', 90, 104, 153, 0, 24, {0, 0, 0}},
    {75, '-', 100, 19, 24, 1, 1, {0, 0, 0}},
    {76, 'M', 70, 60, 51, 1, 20, {0, 0, 0}},
    {77, '-', 10, 42, 30, 1, 12, {6, 2, 2}},
    {78, '-', 100, 15, 17, 4, 4, {0, 0, 0}},
    {79, '-', 1, 16, 21, 4, 0, {0, 0, 0}},
    {80, '-', 1, 24, 32, 4, 0, {0, 0, 0}},
    {81, 'T', 1, 15, 15, 4, 0, {0, 0, 0}},
    {82, '-', 1, 16, 21, 4, 0, {0, 0, 0}},
    {83, '-', 1, 7, 7, 4, 0, {0, 0, 0}},
    {84, '-', 5, 16, 17, 3, 6, {5, 6, 4}},
    {85, 'T', 1, 18, 14, 4, 0, {0, 0, 0}},
    {86, '-', 1, 16, 16, 2, 5, {5, 6, 3}},
    {87, '-', 7, 58, 24, 1, 10, {7, 7, 8}},
    {88, '-', 1, 16, 16, 0, 0, {0, 0, 0}},
    {89, 'B', 50, 20, 26, 1, 10, {0, 0, 0}},
    {90, '-', 1, 15, 22, 4, 0, {0, 0, 0}},
    {91, 'Z', 5, 22, 47, 4, 0, {5, 6, 0}},
    {92, 'B', 30, 121, 52, 4, 0, {0, 0, 0}},
    {93, 'M', 10, 32, 32, 0, 4, {0, 0, 0}},
    {94, 'B', 20, 32, 32, 0, 4, {0, 0, 0}},
    {95, 'M', 10, 20, 22, 0, 4, {0, 0, 0}},
    {96, '-', 1, 16, 16, 0, 0, {0, 0, 0}},
    {97, 'B', 200, 54, 64, 4, 4, {0, 0, 0}},
    {98, 'M', 14, 32, 32, 0, 4, {0, 0, 0}},
    {99, 'B', 70, 68, 95, 0, 4, {0, 0, 0}},
    {100, 'B', 1, 63, 31, 0, 4, {0, 0, 0}},
    {101, 'G', 5, 32, 32, 0, 0, {0, 0, 0}},
    {102, 'M', 20, 24, 21, 4, 3, {0, 0, 0}},
    {103, 'B', 40, 83, 83, 0, 0, {0, 0, 0}},
    {104, 'M', 400, 32, 31, 4, 8, {0, 0, 0}},
    {105, 'B', 21, 80, 80, 1, 12, {0, 0, 0}},
    {106, 'M', 1, 39, 48, 0, 1, {0, 0, 0}},
    {107, 'B', 120, 78, 1, 0, 0, {0, 0, 0}},
    {108, 'M', 40, 42, 35, 4, 8, {0, 0, 0}},
    {109, 'B', 60, 123, 1, 0, 8, {0, 0, 0}},
    {110, 'M', 15, 29, 32, 4, 8, {0, 0, 0}},
    {111, 'B', 40, 63, 48, 1, 12, {0, 0, 0}},
    {112, '-', 3, 14, 15, 1, 3, {2, 2, 6}},
    {113, 'M', 30, 28, 29, 4, 8, {0, 0, 0}},
    {114, '-', 1, 16, 32, 4, 8, {0, 0, 0}},
    {115, 'B', 100, 128, 1, 0, 0, {0, 0, 0}},
    {116, '-', 9, 78, 1, 0, 0, {0, 0, 0}},
    {117, '-', 9, 78, 1, 0, 0, {0, 0, 0}},
    {118, '-', 1, 14, 15, 1, 3, {5, 3, 3}},
    {119, '-', 18, 22, 27, 1, 30, {0, 0, 0}},
    {120, 'B', 60, 32, 32, 2, 20, {0, 0, 0}},
    {121, '-', 1, 16, 16, 4, 1, {4, 1, 1}},
    {122, '-', 1, 16, 32, 0, 8, {0, 0, 0}},
    {123, '-', 9, 22, 26, 1, 8, {0, 0, 1}},
    {124, '-', 999, 16, 16, 0, 1, {0, 0, 0}},
    {125, '-', 999, 16, 16, 0, 1, {0, 0, 0}},
    {126, '-', 1, 14, 15, 1, 1, {0, 0, 1}},
    {127, 'B', 10, 79, 63, 0, 0, {0, 0, 0}},
    {128, 'B', 200, 69, 70, 0, 30, {0, 0, 0}},
    {129, '-', 30, 16, 37, 3, 1, {0, 0, 0}},
    {130, '-', 20, 24, 31, 1, 1, {0, 0, 0}},
    {131, '-', 10, 16, 24, 2, 1, {0, 0, 0}},
    {132, '-', 5, 16, 26, 1, 1, {0, 0, 0}},
    {133, '-', 20, 24, 25, 1, 1, {0, 0, 0}},
    {134, '-', 20, 22, 26, 1, 1, {0, 0, 0}},
    {135, '-', 20, 24, 37, 1, 1, {0, 0, 0}},
    {136, '-', 30, 40, 36, 1, 1, {0, 0, 0}},
    {137, '-', 1, 16, 26, 1, 1, {0, 0, 0}},
    {138, '-', 20, 42, 30, 1, 1, {0, 0, 0}},
    {139, '-', 20, 22, 47, 4, 0, {0, 0, 0}},
    {140, '-', 1, 14, 15, 1, 1, {0, 0, 0}},
    {141, 'B', 500, 57, 128, 0, 0, {0, 0, 0}},
};

} // namespace

// Walks the whole table, keeping every enemy in the game's lists, so the drawing at the end meets
// all kinds together.
TEST_F(Ennemis, EveryKindIsBuiltFromItsRowDrawnAndDeleted) {
    // Has to come before the loop: without the flag, kind 119 is built with force 0 instead of the
    // 30 in its row.
    joueur()->setCoffre(10, 12, 1); // kind 119 as its row, armed and harmful
    for (const Attendu& a : ATTENDUS) {
        SCOPED_TRACE(a.kind);
        Ennemi* e = ajoute(a.kind);
        // Stops at once on a wrong kind, as the comparisons below would then be made against
        // another row.
        ASSERT_EQ(e->getEnnId(), a.kind);
        EXPECT_EQ(e->getVieMax(), a.vie);
        EXPECT_EQ(e->getVie(), a.vie);
        EXPECT_EQ(e->getW(), a.w);
        EXPECT_EQ(e->getH(), a.h);
        EXPECT_EQ(e->getTypeIA(), a.ia);
        EXPECT_EQ(e->getForce(), a.force);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(e->getObjets(i), a.objets[i]);
        EXPECT_EQ(e->isBoss(), a.classe == 'B');
        EXPECT_EQ(e->isMiniBoss(), a.classe == 'M');
        EXPECT_EQ(e->isBig(), a.classe == 'G');
        EXPECT_TRUE(e->hasImagePropre());
        EXPECT_NE(e->getZonesAttaque(), nullptr);
        EXPECT_NE(e->getZonesVulnerables(), nullptr);
        // A second of the same kind borrows the sheet.
        Ennemi* f = ajoute(a.kind, 140, 60);
        // The first enemy of a kind owns its image and the second holds the same pointer without
        // owning it, so only one of the two may free it.
        EXPECT_FALSE(f->hasImagePropre());
        EXPECT_EQ(f->getImage(), e->getImage());
    }
    // These are the kinds marked T; adding them to the trap list gives the drawing loop traps to
    // go through.
    for (int k : {51, 81, 85}) jeu->ajoutePiege(k, 60, 60, true);
    for (int i = 0; i < 3; i++) {
        jeu->getPiege()->drawSpecial(ecran.get());
        jeu->getEnnemi()->draw(ecran.get());
        jeu->getPiege()->draw(ecran.get());
        // 300 ms is longer than the common animation step of 240 ms, so the three rounds do not
        // all draw the same instant.
        fakeClock().advance(300);
    }
    jeu->videListes(); // the sanitizers watch the borrowed sheets here
    // One more draw with the lists emptied checks that nothing still relies on the deleted
    // enemies.
    jeu->draw(ecran.get());
}

TEST_F(Ennemis, ReactionsExceptionsAndOutOfRangeLookUps) {
    Ennemi* e = ajoute(16); // P, 12:2
    // A row holds a default reaction and exceptions written as index:value. Kind 16 answers its
    // default 1 at index 0 and the exception 2 at index 12; kind 111 answers 0 at index 4, which
    // it does not list.
    EXPECT_EQ(e->getEffet(0), 1);
    EXPECT_EQ(e->getEffet(12), 2);
    Ennemi* f = ajoute(111); // I, 0:2 1:2 5:1
    EXPECT_EQ(f->getEffet(0), 2);
    EXPECT_EQ(f->getEffet(1), 2);
    EXPECT_EQ(f->getEffet(5), 1);
    EXPECT_EQ(f->getEffet(4), 0);
    for (int k : {-1, 25, 1000}) EXPECT_EQ(f->getEffet(k), 0);
    // The drops have slots 0 to 2, so 3 is the first index past the end; it answers 0, as does a
    // negative one.
    for (int i : {-1, 3}) EXPECT_EQ(f->getObjets(i), 0);
    // Kinds outside the catalogue get only the common values.
    for (int k : {142, -3}) {
        Ennemi* g = ajoute(k);
        EXPECT_EQ(g->getTypeIA(), 0);
        EXPECT_EQ(g->getForce(), 0);
        EXPECT_EQ(g->getEffet(3), 2);
        EXPECT_EQ(g->getVanim(), 240);
    }
    jeu->getEnnemi()->draw(ecran.get());
}

TEST_F(Ennemis, BoxesOfTheBoxTable) {
    Ennemi* e = ajoute(45);
    std::vector<SDL_Rect> a;
    // The boxes form a linked list ended by null. They are copied into a vector so that their
    // number can be asserted before the third one is indexed.
    for (ZoneRect* z = e->getZonesAttaque(); z; z = z->getSuivant()) a.push_back(*z->getZone());
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[2].x, 50);
    EXPECT_EQ(a[2].y, 59);
    EXPECT_EQ(e->getZonesVulnerables()->getZone()->w, 48);
    Ennemi* f = ajoute(5); // attack boxes given, vulnerable box the whole cell
    EXPECT_EQ(f->getZonesVulnerables()->getZone()->h, 26);
    EXPECT_EQ(f->getZonesAttaque()->getSuivant()->getZone()->h, 13);
    EXPECT_EQ(f->getZoneBase()->getZone()->y, 10);
}

// Sight widens the hit box by 160 on all four sides, and the hero is seen only if his box overlaps
// the result by at least one pixel. Each pair of cases is one pixel apart, on either side of that
// limit.
TEST_F(Ennemis, SightIsAddedOnEverySideAndTouchingIsNotSeen) {
    Ennemi* e = ajoute(1, 100, 100); // hit box (100, 110, 16, 16), sight 160
    // This gives left -60, right 276, top -50 and bottom 286. With the hero at y = t - 24 = -74,
    // his 16-pixel box runs from -66 to -50 and only touches the top; one pixel lower he is seen.
    const int l = 100 - 160, r = 116 + 160, t = 110 - 160, b = 126 + 160;
    struct Cas {
        int hx, hy, vu;
    };
    const Cas cas[] = {
        {r, 100, 0},      {r - 1, 100, 1},  // right edge
        {l - 16, 100, 0}, {l - 15, 100, 1}, // left edge
        {100, t - 24, 0}, {100, t - 23, 1}, // top edge: the hero's box starts 8 lower
        {100, b - 8, 0},  {100, b - 9, 1},  // bottom edge
    };
    for (const Cas& c : cas) {
        heros(c.hx, c.hy);
        EXPECT_EQ(e->distance(), c.vu) << c.hx << "," << c.hy;
    }
}

TEST_F(Ennemis, AWandererThatCannotStepOnlyTurnsOnDrawsOneToFour) {
    // Kind 21 refuses every step off deep water: on dry ground it is stuck.
    Ennemi* e = ajoute(21, 100, 100);
    e->setTypeIA(4);
    // The same seed is used twice: first to record the draws, then to let deplace() consume them.
    // The comparison holds only while a stuck wanderer takes exactly one draw out of 100 per call;
    // an extra draw would shift all the later ones.
    seedRandom(7);
    std::vector<int> r;
    for (int i = 0; i < 3000; i++) r.push_back(randomScaled(100));
    seedRandom(7);
    // Indexed by the draw itself, so entry 0 is filler that is never read: 1 turns west, 2 east, 3
    // north and 4 south. Any other draw keeps the direction.
    const Direction tournes[5] = {S, W, E, N, S};
    Direction d = e->getDirection();
    int tours = 0;
    for (int i = 0; i < 3000; i++) {
        e->deplace();
        if (r[i] >= 1 && r[i] <= 4) {
            d = tournes[r[i]];
            tours++;
        }
        ASSERT_EQ(e->getDirection(), d) << "draw " << i;
    }
    // Without a turn among the 3000 draws, the direction check would pass without proving
    // anything.
    EXPECT_GT(tours, 0);
    EXPECT_EQ(e->getX(), 100);
    EXPECT_EQ(e->getY(), 100);
}

TEST_F(Ennemis, AWandererAgainstAWallStaysAgainstIt) {
    // Column 3 of cells is wall.
    carte(79, carteTexte(320, 240, [](int, int) { return 2; },
                         [](int i, int) { return i == 3 ? 1 : 0; }));
    // The game is started again so that it runs on the map just written; the hero is placed
    // afterwards.
    demarre();
    jeu->setText(false);
    place(200, 100);
    // Probes the wall's own square, x 48 to 63. If it counts as free there is nothing to stop the
    // wanderer, and the test would say nothing about walls.
    if (jeu->isNotFull(48, 100, 16, 16, 0, 0, 0)) GTEST_SKIP() << "walls are not read yet";
    Ennemi* e = ajoute(1, 64, 100); // hit box at x 64, the wall ends at 64
    e->setTypeIA(4);
    // Facing west puts the wall straight ahead from the first step.
    e->setDirection(W);
    for (int i = 0; i < 500; i++) {
        e->deplace();
        EXPECT_GE(e->getX(), 64);
    }
}

TEST_F(Ennemis, AimedShotsFlyAtFourOnTheAxesAndRootTwelveOnDiagonals) {
    struct Cas {
        double dx, dy, vx, vy;
    };
    // A diagonal shot has root 6 on each axis, about 2.449, so its speed is the root of 6 + 6 =
    // 12, about 3.464, a little under the 4 used on the axes. A target at no distance at all is
    // shot at downwards, which avoids a zero speed.
    const double d = std::sqrt(6.0);
    const Cas cas[] = {{10, 0, 4, 0},   {-300, 0, -4, 0}, {0, 7, 0, 4},  {0, -1, 0, -4},
                       {0, 0, 0, 4},    {20, 20, d, d},   {-5, 5, -d, d}, {-9, -9, -d, -d}};
    for (const Cas& c : cas) {
        double vx, vy;
        Ennemi::vitesseVisee(c.dx, c.dy, vx, vy);
        EXPECT_NEAR(vx, c.vx, 1e-9) << c.dx << "," << c.dy;
        EXPECT_NEAR(vy, c.vy, 1e-9) << c.dx << "," << c.dy;
    }
    double vx, vy;
    // A direction between axis and diagonal: its length is again root 12, but only the signs of
    // the two parts are checked, not how the speed is shared.
    Ennemi::vitesseVisee(30, -10, vx, vy);
    EXPECT_NEAR(std::hypot(vx, vy), 3.4641, 1e-4);
    EXPECT_GT(vx, 0);
    EXPECT_LT(vy, 0);
}

TEST_F(Ennemis, ShotsNeedSightExceptForTheStationShooters) {
    Ennemi* e = ajoute(65, 100, 100);
    heros(2000, 2000);
    e->snipe();
    EXPECT_EQ(jeu->getSnipe()->size(), 0);
    heros(110, 150);
    e->snipe();
    ASSERT_EQ(jeu->getSnipe()->size(), 1);
    EXPECT_EQ(static_cast<Snipe*>(jeu->getSnipe()->getLast())->getType(), 11);
    Ennemi* f = ajoute(96, 100, 100);
    heros(2000, 2000);
    f->snipe();
    // The last shot in the list was of type 11 before this call, so finding type 1 also proves
    // that a new shot was added with the hero out of sight.
    EXPECT_EQ(static_cast<Snipe*>(jeu->getSnipe()->getLast())->getType(), 1);
}

TEST_F(Ennemis, TheDrainHealsByDefence) {
    // The heal is force over defence: 6 / 2 = 3. With defence 8 the quotient is below one but
    // still heals 1, defence 0 doubles the force to 12 instead of dividing by it, and a force of 0
    // heals nothing.
    EXPECT_EQ(Ennemi::soinDrain(6, 2), 3);
    EXPECT_EQ(Ennemi::soinDrain(6, 8), 1);
    EXPECT_EQ(Ennemi::soinDrain(6, 0), 12);
    EXPECT_EQ(Ennemi::soinDrain(0, 3), 0);
    // Kind 63 deals damage type 20 with force 6, the force used in the examples above.
    Ennemi* e = ajoute(63);
    EXPECT_EQ(e->getTypeDegat(), 20);
    EXPECT_EQ(e->getForce(), 6);
}

TEST_F(Ennemis, AFreezeLastsDureeGelTimes40OverVanimSteps) {
    for (int duree : {60, 0}) {
        SCOPED_TRACE(duree);
        Ennemi* e = ajoute(1, 100, 60);
        heros(100, 100);
        e->setDureeGel(duree);
        e->gele();
        // Integer division, as for the freeze itself: 60 * 40 / 240 = 10. The counter starts at 1,
        // so reaching 10 takes 9 steps; a duration of 0 gives length 0 and still costs one step.
        const int longueur = duree * 40 / e->getVanim(); // 10 at 240 ms
        const int x = e->getX(), y = e->getY(), anim = e->getAnim();
        int pas = 0;
        // The limit of 100 keeps an enemy that never thaws from hanging the test.
        while (e->getGel() != 0 && pas < 100) {
            EXPECT_EQ(e->getGel(), pas + 1);
            // The this-> is required, because the local counter pas hides the fixture's method of
            // the same name.
            this->pas(e);
            pas++;
            // On the step that ends the freeze the enemy may already move, so its position is
            // compared only while the counter runs.
            if (e->getGel() != 0) {
                EXPECT_EQ(e->getX(), x);
                EXPECT_EQ(e->getY(), y);
                EXPECT_EQ(e->getAnim(), anim);
            }
        }
        // The counter ran from 1 until it reached the length (at least one step).
        EXPECT_EQ(pas, longueur > 1 ? longueur - 1 : 1);
        jeu->getEnnemi()->draw(ecran.get());
        EXPECT_NE(e->getY(), y); // thawed: it chases again
        // Deletes the enemy, so the next duration starts with an empty list and e must not be used
        // after this.
        jeu->videListes();
    }
}

TEST_F(Ennemis, InvincibleOrdinaryEnemiesWaitWhileBossesAct) {
    Ennemi* e = ajoute(1, 100, 40);
    Ennemi* m = ajoute(76, 180, 40); // mini-boss
    heros(100, 160);
    e->setInvincible(1);
    m->setInvincible(1);
    const int y = e->getY(), ym = m->getY(), anim = e->getAnim();
    // Two steps with the ordinary enemy held still. Nothing but pas(e) is called here, so the
    // mini-boss's move checked afterwards has to come from these same steps.
    for (int i = 0; i < 2; i++) {
        pas(e);
        EXPECT_EQ(e->getY(), y);
        EXPECT_EQ(e->getAnim(), anim);
    }
    EXPECT_NE(m->getY(), ym);
    pas(e); // counter 1, 2, 3, then past dureeInvincible
    EXPECT_EQ(e->getInvincible(), 0);
    // The third step cleared the counter; one more draw lets the enemy act again.
    jeu->getEnnemi()->draw(ecran.get());
    EXPECT_NE(e->getY(), y);
}

// revie() gives ordinary enemies their full life and starting place. Kind 65 and the boss stay
// dead.
TEST_F(Ennemis, ReEntryBringsBackOrdinaryEnemiesOnly) {
    Ennemi* ordinaire = ajoute(1, 100, 60);
    Ennemi* k65 = ajoute(65, 120, 60);
    Ennemi* boss = ajoute(92, 140, 60); // a boss without a life phase
    // Kind 27 is spared only at this place: here it keeps life 1 and its shifted x, 3992 + 5 =
    // 3997, while the one at (200, 60) is reset like any ordinary enemy.
    Ennemi* k27 = ajoute(27, 3992, 384);
    Ennemi* autre27 = ajoute(27, 200, 60);
    for (Ennemi* e : {ordinaire, k65, boss}) e->setVie(0);
    ordinaire->setX(30);
    for (Ennemi* e : {k27, autre27}) {
        e->setVie(1);
        e->setX(e->getX() + 5);
    }
    jeu->getEnnemi()->revie();
    EXPECT_EQ(ordinaire->getVie(), 3);
    EXPECT_EQ(ordinaire->getX(), 100);
    EXPECT_EQ(k65->getVie(), 0);
    EXPECT_EQ(boss->getVie(), 0);
    EXPECT_EQ(k27->getVie(), 1);
    EXPECT_EQ(k27->getX(), 3997);
    EXPECT_EQ(autre27->getVie(), 3);
    EXPECT_EQ(autre27->getX(), 200);
}

TEST_F(Ennemis, SwitchesKeepTheirStateThroughReEntry) {
    // Set before the enemies are added, since kind 88 reads it while being set up.
    joueur()->setPosRails(1); // kind 88 takes the rail state at each set-up
    Ennemi* s20 = ajoute(20);
    Ennemi* s88 = ajoute(88);
    Ennemi* autre = ajoute(1);
    jeu->getEnnemi()->permute(1);
    // Gives a non-switch a value of its own, to show that re-entry clears this slot to 0 for it
    // and keeps it for the switches.
    autre->setSpecial(1, 5);
    EXPECT_EQ(s20->getSpecial(1), 1);
    jeu->getEnnemi()->revie();
    EXPECT_EQ(s20->getSpecial(1), 1);
    EXPECT_EQ(s88->getSpecial(1), 1);
    EXPECT_EQ(autre->getSpecial(1), 0);
}

TEST_F(Ennemis, Kind91IsAMiniBossOnlyInZone46) {
    Ennemi* e = ajoute(91);
    EXPECT_EQ(e->isMiniBoss(), 0);
    // The zone changes after the enemy is built, so its class has to be worked out at each call
    // and not stored at construction.
    jeu->setZone(46);
    EXPECT_EQ(e->isMiniBoss(), 1);
    EXPECT_EQ(e->isBoss(), 0);
}

TEST_F(Ennemis, Kind119FollowsItsRespawnTableAndWaitsForItsFlag) {
    // Without the flag the enemy is harmless: force 0, reaction 0, no weapon. Its start (117, 525)
    // is in the respawn table, so replace() moves the start to (149, 613).
    Ennemi* e = ajoute(119, 117, 525);
    EXPECT_EQ(e->getForce(), 0);
    EXPECT_EQ(e->getEffet(0), 0);
    EXPECT_FALSE(e->hasArme());
    e->replace();
    EXPECT_EQ(e->getXDep(), 149);
    EXPECT_EQ(e->getYDep(), 613);
    // One pixel to the right there is no entry: the match is exact, and the start stays as it was.
    Ennemi* f = ajoute(119, 118, 525);
    f->replace();
    EXPECT_EQ(f->getXDep(), 118);
    EXPECT_EQ(f->getYDep(), 525);
    joueur()->setCoffre(10, 12, 1);
    // The flag is read at set-up, so init() is what arms the enemy; it also puts it at the start
    // that replace() changed.
    e->init();
    EXPECT_EQ(e->getForce(), 30);
    EXPECT_TRUE(e->hasArme());
    EXPECT_EQ(e->getX(), 149);
}

TEST_F(Ennemis, ReinforcementsRaiseTheFirstDeadFollowerOnly) {
    // The leader must be added first: the reinforcements are looked for among the enemies that
    // follow it in the list.
    Ennemi* chef = ajoute(57, 100, 40);
    std::vector<Ennemi*> suite;
    for (int i = 0; i < 4; i++) suite.push_back(ajoute(1, 60 + 20 * i, 150));
    chef->renfort();
    // With every follower alive, the call changes nothing.
    for (Ennemi* e : suite) EXPECT_EQ(e->getVie(), 3);
    suite[3]->setVie(0); // the fourth follower is out of reach
    chef->renfort();
    EXPECT_EQ(suite[3]->getVie(), 0);
    // Two are dead within reach, but one call raises one enemy: the first in list order. The
    // second stays dead until a later call.
    suite[1]->setVie(0);
    suite[2]->setVie(0);
    heros(50, 70);
    chef->renfort();
    // A raised follower comes back with 1 life, and its maximum drops from 3 to 1 as well. It
    // appears beside the hero, not at its own start: from (50, 70) to (52, 79).
    EXPECT_EQ(suite[1]->getVie(), 1);
    EXPECT_EQ(suite[1]->getVieMax(), 1);
    EXPECT_EQ(suite[1]->getX(), 52);
    EXPECT_EQ(suite[1]->getY(), 79);
    EXPECT_EQ(suite[1]->getSpecial(1), 240);
    EXPECT_EQ(suite[2]->getVie(), 0);
}

TEST_F(Ennemis, AFallIntoAPitKillsWalkersButNotFliers) {
    // Cells are 16 pixels, so the pit begins at 128 on both axes. The walker's hit box runs from y
    // 112 to 128 and touches the edge; a push south takes it over.
    carte(79, carteTexte(320, 240, [](int, int) { return 2; },
                         [](int i, int j) { return i >= 8 && j >= 8 ? -1 : 0; }));
    demarre();
    jeu->setText(false);
    place(20, 20);
    // Checks that the map really reports a pit there; otherwise nobody could fall and the test is
    // skipped.
    if (!jeu->isVide(128, 128, 16, 16)) GTEST_SKIP() << "pits are not read yet";
    Ennemi* marcheur = ajoute(1, 128, 102); // hit box 16 above the pit
    Ennemi* volant = ajoute(13, 121, 112);  // flies
    marcheur->pousse(S);
    volant->pousse(S);
    EXPECT_EQ(marcheur->getVie(), 0);
    EXPECT_GT(volant->getVie(), 0);
    // A fall counts as a kill of kind 1 for the player. The single projectile, with id 15, shows
    // that only the walker fell.
    EXPECT_EQ(joueur()->getEnnemi(1), 1);
    ASSERT_EQ(jeu->getProjectile()->size(), 1);
    EXPECT_EQ(static_cast<Projectile*>(jeu->getProjectile()->getLast())->getId(), 15);
}

TEST_F(Ennemis, TheWalkIsALoopAndEndsAtTheChain) {
    // An empty list draws nothing.
    fillSurface(ecran.get(), {1, 2, 3});
    jeu->getEnnemi()->draw(ecran.get());
    EXPECT_EQ(pixelAt(ecran.get(), 100, 100), (Rgb{1, 2, 3}));
    // A very long chain: one call per node would exhaust the stack.
    Ennemi tete(jeu.get(), 0, 0, 0, true);
    Listable* dernier = &tete;
    // Keeping a pointer to the last node makes each append immediate. With 300000 nodes, any of
    // the five calls below that recursed along the chain would fail here, so they have to loop.
    for (int i = 0; i < 300000; i++) {
        Ennemi* e = new Ennemi(jeu.get(), 0, 0, 0, true);
        dernier->setSuivant(e);
        dernier = e;
    }
    tete.draw(ecran.get());
    tete.drawSpecial(ecran.get());
    tete.revie();
    tete.testTapis();
    tete.permute(1);
}

TEST_F(Ennemis, ABodyIsDrawnAtItsPlaceFromItsCell) {
    fillSurface(ecran.get(), {0, 0, 0});
    ajoute(1, 100, 60);
    jeu->setStop(true); // no AI: it stays put
    jeu->getEnnemi()->draw(ecran.get());
    // Kind 1 is 16 wide, so at x 100 it covers columns 100 to 115: 108 falls inside and shows the
    // sheet's colour, 117 falls outside and stays black.
    EXPECT_EQ(pixelAt(ecran.get(), 108, 70), (Rgb{1, 80, 40}));
    EXPECT_EQ(pixelAt(ecran.get(), 117, 70), (Rgb{0, 0, 0}));
}

// A boss or mini-boss in the room writes its life and maximum to the gauge, even at life 0. Kind
// 100, though a boss, leaves the gauge alone, as do a boss outside the room and an ordinary enemy.
TEST_F(Ennemis, BossesAndMiniBossesInTheRoomSetTheGaugeAliveOrDead) {
    struct Cas {
        int kind, x, vie; // vie -1: as built
        bool regle;       // sets the gauge
        int val, max;
    } cas[] = {
        {50, 100, -1, true, 300, 300}, {50, 100, 120, true, 120, 300},
        {92, 100, 0, true, 0, 30},     {31, 100, -1, true, 60, 60},
        {100, 100, -1, false, 0, 0},   {50, 400, -1, false, 0, 0}, // beyond the room's right
        {1, 100, -1, false, 0, 0},
    };
    Statut* s = jeu->getStatut();
    jeu->setStop(true);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.kind * 1000 + c.x + c.vie);
        jeu->videListes();
        // Two different negative values that no case expects, so an untouched gauge can be told
        // from one set to 0.
        s->setValJauge(-7);
        s->setMaxJauge(-9);
        Ennemi* e = ajoute(c.kind, c.x, 60);
        // Zero must pass this test, since a dead boss is one of the cases; only -1 keeps the life
        // given at construction.
        if (c.vie >= 0) e->setVie(c.vie);
        jeu->getEnnemi()->draw(ecran.get());
        EXPECT_EQ(s->getValJauge(), c.regle ? c.val : -7);
        EXPECT_EQ(s->getMaxJauge(), c.regle ? c.max : -9);
    }
}

TEST_F(Ennemis, TheRoomCountLeavesOutTheDeadTheFarAndTheUncounted) {
    EXPECT_EQ(jeu->nbEnnemis(), 0);
    ajoute(1, 100, 60);
    ajoute(1, 310, 230); // a corner inside the room counts
    ajoute(1, 320, 60);  // touching the right edge from outside does not
    ajoute(1, 40, 60)->setVie(0);
    ajoute(17, 60, 60);
    Ennemi* k89 = ajoute(89, 150, 60);
    // Counted are the enemy at (100, 60), the one in the corner and kind 89. Kind 17 never counts,
    // and kind 89 drops out once its special 2 is set, which leaves 2.
    EXPECT_EQ(jeu->nbEnnemis(), 3);
    k89->setSpecial(2, 1);
    EXPECT_EQ(jeu->nbEnnemis(), 2);
}
