// The enemy mechanics both programs share: sight, the wander draw, aimed
// velocity, the step's counters and the sheet layouts.
#include "EnnemiKit.h"

#include <gtest/gtest.h>

// A zone that only touches the body does not count. With sight 0, a hero at x 84 ends at 100 and
// is unseen, while x 85 overlaps by one pixel. Sight 30 grows the box to 70 .. 146 on both axes,
// so x 50, ending at 66, misses and x 55, ending at 71, is seen.
TEST(EnnemiKit, SightIsTheHerosBodyAgainstTheGrownHitBox) {
    struct Cas {
        int heroX, heroY, portee;
        bool voit;
    };
    // A 16 by 16 box at (100, 100); the hero's body is x .. x + 16, y + 8 .. y + 24.
    const Cas cas[] = {
        {100, 92, 0, true},  {84, 92, 0, false},  {85, 92, 0, true},   {116, 92, 0, false},
        {115, 92, 0, true},  {100, 76, 0, false}, {100, 77, 0, true},  {100, 108, 0, false},
        {100, 107, 0, true}, {50, 92, 30, false}, {55, 92, 30, true},  {100, 140, 30, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(voitHeros(100, 100, 16, 16, c.portee, c.heroX, c.heroY), c.voit)
            << c.heroX << ", " << c.heroY << " sight " << c.portee;
}

TEST(EnnemiKit, TheWanderDraw) {
    struct Cas {
        int r, avant, apres, dx, dy;
    };
    // Draws 1 to 4 turn the enemy to direction 2, 3, 0 or 1 and walk it one pixel. Draws 5 and 8
    // stand still with the direction kept. The remaining rows walk on in the current direction.
    const Cas cas[] = {{1, 1, 2, -1, 0}, {2, 1, 3, 1, 0},  {3, 1, 0, 0, -1}, {4, 0, 1, 0, 1},
                       {5, 2, 2, 0, 0},  {8, 3, 3, 0, 0},  {0, 2, 2, -1, 0}, {9, 3, 3, 1, 0},
                       {99, 0, 0, 0, -1}, {50, 1, 1, 0, 1}};
    for (const Cas& c : cas) {
        // The 7s match no expected move, so an output left unwritten fails the row.
        int d = c.avant, dx = 7, dy = 7;
        pasErrance(c.r, d, dx, dy);
        EXPECT_EQ(d, c.apres) << "r " << c.r;
        EXPECT_EQ(dx, c.dx) << "r " << c.r;
        EXPECT_EQ(dy, c.dy) << "r " << c.r;
    }
}

TEST(EnnemiKit, AimedShotsFlyAtTheRootOf12ClampedTo4) {
    struct Cas {
        double dx, dy, vx, vy;
    };
    // Off the axes the squares of both speeds add up to 12 in the ratio of the distances: (1, 3)
    // gives 1.2 + 10.8. Straight along an axis the speed is 4.
    const Cas cas[] = {{0, 50, 0, 4},  {0, -50, 0, -4}, {30, 0, 4, 0}, {-30, 0, -4, 0},
                       {10, 10, 2.449, 2.449}, {-10, 10, -2.449, 2.449},
                       // 3 / 1 and 1 / 3 divided as real numbers, not integers
                       {1, 3, 1.095, 3.286}, {-3, 4, -2.078, 2.771}};
    for (const Cas& c : cas) {
        double vx = 0, vy = 0;
        vitesseVisee(c.dx, c.dy, vx, vy);
        EXPECT_NEAR(vx, c.vx, 1e-3) << c.dx << ", " << c.dy;
        EXPECT_NEAR(vy, c.vy, 1e-3) << c.dx << ", " << c.dy;
    }
}

// For length 60 at 240 the limit is 10, so 9 steps to 0; at 120 it is 20, so 18 still becomes 19.
// A vanim of 0 gives 0.
TEST(EnnemiKit, TheStepsCounters) {
    struct Cas {
        int gel, dureeGel, vanim, apres;
    };
    // A freeze ends once its count reaches or passes dureeGel * 40 / vanim.
    const Cas cas[] = {{0, 60, 240, 0}, {1, 60, 240, 2}, {9, 60, 240, 0}, {19, 60, 120, 0},
                       {18, 60, 120, 19}, {1, 0, 240, 0}, {1, 0, 120, 0}, {5, 60, 0, 0}};
    for (const Cas& c : cas)
        EXPECT_EQ(gelSuivant(c.gel, c.dureeGel, c.vanim), c.apres)
            << c.gel << " of " << c.dureeGel << " at " << c.vanim;
    // Zero stays at rest, and a count already at its limit falls back to 0.
    EXPECT_EQ(invincibleSuivant(0, 3), 0);
    EXPECT_EQ(invincibleSuivant(1, 3), 2);
    EXPECT_EQ(invincibleSuivant(3, 3), 0);
    EXPECT_EQ(invincibleSuivant(5, 5), 0);
    // Force is divided by defence, doubled when there is none, and kept to at least 1 unless the
    // force itself is 0.
    EXPECT_EQ(degatsContre(6, 2), 3);
    EXPECT_EQ(degatsContre(6, 0), 12);
    EXPECT_EQ(degatsContre(1, 2), 1);
    EXPECT_EQ(degatsContre(0, 2), 0);
}

// Layout 0 puts directions in columns and frames in rows, layout 1 uses frames as columns of one
// row, layout 2 has columns for directions 2 and 3 only, and layout 3 stays on the first cell.
TEST(EnnemiKit, SheetLayouts) {
    struct Cas {
        int disposition, direction, frame, sx, sy;
    };
    // Cells of 20 by 30.
    const Cas cas[] = {{0, 0, 0, 0, 0},  {0, 3, 2, 60, 60}, {1, 3, 2, 40, 0}, {2, 3, 1, 20, 30},
                       {2, 2, 1, 0, 30}, {3, 3, 5, 0, 0}};
    for (const Cas& c : cas) {
        int sx = -1, sy = -1;
        sourceDisposition(c.disposition, c.direction, c.frame, 20, 30, sx, sy);
        EXPECT_EQ(sx, c.sx) << "layout " << c.disposition;
        EXPECT_EQ(sy, c.sy) << "layout " << c.disposition;
    }
    // The flag picks the axis. A positive distance faces W or N, and a vertical distance of 0
    // falls to S.
    EXPECT_EQ(faceVers(5, 1, true), W);
    EXPECT_EQ(faceVers(-5, 1, true), E);
    EXPECT_EQ(faceVers(5, 1, false), N);
    EXPECT_EQ(faceVers(5, 0, false), S);
}
