// The open forms of doors, cracked walls and floors, barriers and the song's
// tiles, written into a map of walls.
#include "BrenmoorJeu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A zone whose every cell is a wall (walk code 1) around the anchor.
struct Murs : JeuWorld {
    // The walls are written last, once the zone has been entered, over two 8-pixel quarters per
    // cell each way. A walk code other than 1 found afterwards is therefore the work of passage().
    explicit Murs(int zone) {
        ecrans(zone, 1, 1);
        nouvellePartie();
        va(zone, 100, 100);
        jeu.setText(false);
        for (int i = 0; i < 2 * Monde::CELLS; i++)
            for (int j = 0; j < 2 * Monde::CELLS; j++)
                monde()->setMurs(i, j, 1);
    }
    int sol(int i, int j) { return monde()->motifValue(16 * i, 16 * j); }
    int air(int i, int j) { return monde()->motifAirValue(16 * i, 16 * j); }
    int quart(int qi, int qj) { return monde()->murValue(8 * qi, 8 * qj); }
    // Every quarter of the block cleared, and its ring left as it was.
    void attendCouloir(int q0, int q1, int r0, int r1, int code) {
        // Bounds are inclusive and the ring is one quarter thick, so an opening too wide fails as
        // surely as one too narrow. Columns 201 to 202 by rows 61 to 63 reads 200 to 203 by 60 to
        // 64.
        for (int qi = q0 - 1; qi <= q1 + 1; qi++)
            for (int qj = r0 - 1; qj <= r1 + 1; qj++) {
                const bool dedans = qi >= q0 && qi <= q1 && qj >= r0 && qj <= r1;
                EXPECT_EQ(quart(qi, qj), dedans ? code : 1) << qi << "," << qj;
            }
    }
    // An order-sensitive hash of tiles, air, contents and walk codes, where unsigned overflow
    // simply wraps. It speaks only for cell columns 60 to 239 and rows 0 to 119, so callers must
    // anchor well inside them.
    unsigned long long empreinte() {
        unsigned long long h = 0;
        for (int i = 60; i < 240; i++)
            for (int j = 0; j < 120; j++)
                h = h * 31 + sol(i, j) * 7 + air(i, j) * 3 + monde()->contenuValue(16 * i, 16 * j);
        for (int i = 120; i < 480; i++)
            for (int j = 0; j < 240; j++)
                h = h * 31 + quart(i, j);
        return h;
    }
};

} // namespace

TEST(MondePassages, DungeonDoorsClearACorridorOfTheirZonesLength) {
    struct Cas {
        int zone, kind, sol0, air0;
        int avant; // quarters cleared before the opening's far side
    } cas[] = {
        {15, 0, 1198, 1226, 3}, {21, 0, 2369, 2414, 3}, {22, 0, 2560, 2564, 4},
        {28, 0, 3905, 3909, 4}, {16, 4, 1408, 1400, 3}, {27, 4, 3846, 3850, 4},
        {15, 1, 1209, 1241, 3}, {20, 3, 1419, 1425, 3}, {26, 1, 3519, 3525, 4},
        {25, 3, 3296, 3302, 4},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::to_string(k.zone) + " kind " + std::to_string(k.kind));
        Murs w(k.zone);
        const int i = 100, j = 30;
        w.monde()->passage(i, j, k.kind);
        if (k.kind == 0 || k.kind == 4) {
            EXPECT_EQ(w.sol(i, j - 2), k.sol0);
            EXPECT_EQ(w.air(i, j - 1), k.air0);
            // The corridor is two quarters wide and straddles cells i and i + 1. With avant at 3
            // it runs over quarter rows 57 to 63, with 4 it starts at 56.
            w.attendCouloir(2 * i + 1, 2 * i + 2, 2 * j - k.avant, 2 * j + 3, 0);
        } else {
            EXPECT_EQ(w.sol(i - 2, j), k.sol0);
            EXPECT_EQ(w.air(i - 1, j + 1), k.air0);
            // The same corridor laid on its side: with avant at 3, quarter columns 197 to 203, and
            // rows 62 to 63, which are the whole of cell row 31.
            w.attendCouloir(2 * i - k.avant, 2 * i + 3, 2 * j + 2, 2 * j + 3, 0);
        }
    }
}

TEST(MondePassages, ACrackedFloorCollapsesIntoAHoleOfFourCells) {
    Murs w(17);
    w.monde()->passage(50, 20, 8);
    EXPECT_EQ(w.sol(50, 20), 1650);
    EXPECT_EQ(w.sol(51, 20), 1652);
    EXPECT_EQ(w.sol(50, 21), 1656);
    EXPECT_EQ(w.sol(51, 21), 1658);
    // The hole takes walk code -1, not the 0 of an open passage, over all sixteen quarters of its
    // four cells.
    w.attendCouloir(100, 103, 40, 43, -1);
}

TEST(MondePassages, SomeDungeonsSwitchTileSetsByColumn) {
    // Kind 1 starts two columns left of its anchor, so in zone 22 anchors 161 and 162 start at
    // columns 159 and 160, the same boundary kind 0 shows. In zone 26 kind 1 still has its first
    // set at column 200.
    struct Cas {
        int zone, kind, i, sol;
    } cas[] = {
        {22, 0, 159, 2560}, {22, 0, 160, 2692}, {22, 1, 161, 2573}, {22, 1, 162, 2705},
        {26, 0, 179, 3506}, {26, 0, 180, 3681}, {26, 1, 200, 3519},
    };
    for (const Cas& k : cas) {
        Murs w(k.zone);
        w.monde()->passage(k.i, 30, k.kind);
        EXPECT_EQ(k.kind == 0 ? w.sol(k.i, 28) : w.sol(k.i - 2, 30), k.sol)
            << k.zone << " kind " << k.kind << " at column " << k.i;
    }
}

TEST(MondePassages, KindsAZoneDoesNotListChangeNothingAndOpeningTwiceIsOpeningOnce) {
    struct Cas {
        int zone, kind;
    } cas[] = {{15, 3}, {15, 4}, {15, 8}, {21, 3}, {19, 4}, {27, 3},
               {30, 0}, {44, 1}, {46, 0}, {71, 8}, {3, 5},  {3, 8}};
    for (const Cas& k : cas) {
        Murs w(k.zone);
        const unsigned long long avant = w.empreinte();
        w.monde()->passage(100, 30, k.kind);
        EXPECT_EQ(w.empreinte(), avant) << k.zone << " kind " << k.kind;
    }
    // One place can be opened twice: zone 23's corrections list the door at 169, 15 a second time
    // once its flag is set.
    for (int zone : {3, 18, 45}) {
        Murs w(zone);
        w.monde()->passage(100, 30, zone == 18 ? 8 : 0);
        const unsigned long long une = w.empreinte();
        w.monde()->passage(100, 30, zone == 18 ? 8 : 0);
        EXPECT_EQ(w.empreinte(), une) << zone;
    }
}

TEST(MondePassages, OutdoorPatchesAndZoneFortyFive) {
    {
        // A door keeps the top quarter row of its upper cells.
        Murs w(3);
        w.monde()->passage(100, 30, 1);
        EXPECT_EQ(w.sol(100, 31), 792);
        EXPECT_EQ(w.sol(101, 30), 535);
        // Cell row 30 covers quarter rows 60 and 61; clearing starts at 61, and the ring check
        // proves 60 is still wall.
        w.attendCouloir(201, 202, 61, 63, 0);
    }
    {
        Murs w(5);
        w.monde()->passage(100, 30, 3);
        // The two end posts stay and the four cells between lose their air tiles. Only the upper
        // quarter row of those four cells, columns 202 to 209, becomes walkable.
        const std::vector<int> rang = {2018, 0, 0, 0, 0, 2019};
        for (int k = 0; k < 6; k++)
            EXPECT_EQ(w.air(100 + k, 30), rang[k]) << k;
        for (int qi = 202; qi <= 209; qi++)
            EXPECT_EQ(w.quart(qi, 60), 0) << qi;
        EXPECT_EQ(w.quart(201, 60), 1);
        EXPECT_EQ(w.quart(210, 60), 1);
        EXPECT_EQ(w.quart(204, 61), 1);
    }
    {
        Murs w(7);
        // Contents and air are filled beforehand so that the zeros read below can only come from
        // the patch erasing them.
        w.monde()->setContenu(100, 30, 9);
        w.monde()->setAir(100, 29, 5);
        w.monde()->passage(100, 30, 4);
        EXPECT_EQ(w.sol(100, 30), 158);
        EXPECT_EQ(w.sol(101, 30), 159);
        EXPECT_EQ(w.air(100, 29), 0);
        EXPECT_EQ(w.monde()->contenuValue(1600, 480), 0);
        w.attendCouloir(200, 203, 60, 61, 0);
    }
    // Zone 45 writes one patch whatever the kind, and its first cell is the anchor itself, not two
    // cells before it.
    for (int kind : {0, 3, 8}) {
        Murs w(45);
        w.monde()->passage(10, 5, kind);
        EXPECT_EQ(w.sol(10, 5), 1402);
        EXPECT_EQ(w.sol(11, 6), 1405);
        EXPECT_EQ(w.air(11, 5), 1407);
        w.attendCouloir(21, 22, 10, 13, 0);
    }
}

// Anchored on the grid's first or last cells, a patch writes what lies inside.
TEST(MondePassages, APatchAtTheGridsEdgeWritesOnlyInside) {
    Murs w(16);
    // Kind 0 begins two rows above its anchor, here outside the grid, so the first row that can be
    // read is the anchor's own.
    w.monde()->passage(0, 0, 0);
    EXPECT_EQ(w.sol(0, 0), 1402);
    EXPECT_EQ(w.quart(1, 0), 0);
    w.monde()->passage(Monde::CELLS - 1, Monde::CELLS - 1, 1);
    EXPECT_EQ(w.sol(Monde::CELLS - 3, Monde::CELLS - 1), 1419);
    // Opened over the kind 0 patch already there, the new one replaces its ground tile, 1402
    // becoming 1412.
    w.monde()->passage(0, 0, 1);
    EXPECT_EQ(w.sol(0, 0), 1412);
}
