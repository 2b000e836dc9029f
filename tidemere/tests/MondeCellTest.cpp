/*
 * Checks what Monde's grid holds after single-cell writes, after pits are dug and filled, after
 * the boat is placed and removed, and at the grid's borders. SetUp() prepares a 320 by 240 map of
 * ground tile 7 for zone 79 and starts the game on it, so each test begins from uniform floor. The
 * tests then write through Monde and read back by pixel position, mostly with sol() for the ground
 * and codes() for the walk codes. A cell is 16 pixels wide and holds one ground tile, one upper
 * tile, one content and four walk codes, one per 8-pixel quarter.
 */
#include "MondeTestSupport.h"

class MondeCells : public JeuFixture {
  protected:
    void SetUp() override {
        carte(79, carteUnie(320, 240, 7));
        demarre();
    }
    // Walk codes of the four quarters of cell (i, j).
    std::array<int, 4> codes(int i, int j) {
        // The order is upper left, upper right, lower left, lower right; the expected arrays below
        // rely on it.
        Monde* m = monde();
        return {m->murValue(16 * i, 16 * j), m->murValue(16 * i + 8, 16 * j),
                m->murValue(16 * i, 16 * j + 8), m->murValue(16 * i + 8, 16 * j + 8)};
    }
    int sol(int i, int j) { return monde()->motifValue(16 * i, 16 * j); }
};

TEST_F(MondeCells, SetValeurWithCode999KeepsTheWalkCodes) {
    Monde* m = monde();
    // setMurs() takes quarter indices, not pixels: (2, 2) is the upper left quarter of cell (1, 1)
    // and (3, 3) its lower right one, hence {5, 0, 0, 6}.
    m->setMurs(2, 2, 5);
    m->setMurs(3, 3, 6);
    m->setValeur(16, 16, 300, 999);
    EXPECT_EQ(sol(1, 1), 300);
    EXPECT_EQ(codes(1, 1), (std::array<int, 4>{5, 0, 0, 6}));
    // Any pixel of a cell addresses it: 17 / 16 and 31 / 16 are both 1. A code other than 999 goes
    // to all four quarters.
    m->setValeur(17, 31, 301, 3);
    EXPECT_EQ(sol(1, 1), 301);
    EXPECT_EQ(codes(1, 1), (std::array<int, 4>{3, 3, 3, 3}));
    m->setValeur(16, 16, 302, 40, 999, -1);
    EXPECT_EQ(m->motifAirValue(16, 16), 40);
    // An upper tile of -1 leaves the stored 40 in place, while the content is still written.
    m->setValeur(16, 16, 302, -1, 999, 12);
    EXPECT_EQ(m->motifAirValue(16, 16), 40);
    EXPECT_EQ(m->contenuValue(16, 16), 12);
}

TEST_F(MondeCells, ViderA3By3BlockInsideFloorGivesTheNineEdges) {
    Monde* m = monde();
    for (int i = 4; i < 7; i++)
        for (int j = 4; j < 7; j++)
            m->setValeur(16 * i, 16 * j, 5152, 0);
    m->vide(4, 4, 3, 3);
    const int attendu[3][3] = {{5113, 5114, 5115}, {5116, 5117, 5118}, {5119, 5120, 5121}};
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(sol(4 + i, 4 + j), attendu[j][i]) << i << "," << j;
            EXPECT_EQ(codes(4 + i, 4 + j), (std::array<int, 4>{-1, -1, -1, -1}));
        }
    EXPECT_EQ(sol(3, 3), 7);
    // The filled area is one cell wider than the pit on each side, to show that only pits turn
    // back into 5152 with walk code 0.
    m->rempli(3, 3, 5, 5);
    for (int i = 4; i < 7; i++)
        for (int j = 4; j < 7; j++) {
            EXPECT_EQ(sol(i, j), 5152);
            EXPECT_EQ(codes(i, j), (std::array<int, 4>{0, 0, 0, 0}));
        }
    EXPECT_EQ(sol(3, 3), 7); // floor around the pits is left alone
}

TEST_F(MondeCells, ViderASingleCellOrCornersPicksByTheDiagonals) {
    Monde* m = monde();
    m->setValeur(160, 160, 5152, 0);
    m->vide(10, 10, 1, 1);
    EXPECT_EQ(sol(10, 10), 5152); // floor on all four sides: no edge tile
    EXPECT_EQ(codes(10, 10), (std::array<int, 4>{-1, -1, -1, -1}));

    // A pit whose four sides are pits: the corners decide.
    struct Cas {
        // The flags name the diagonal neighbours that are floor. The second and third rows set
        // several at once, which fixes the precedence: down left wins over both upper corners, and
        // up right over up left.
        bool dr, dl, ur, ul;
        int tile;
    } cas[] = {{true, false, false, false, 5122},
               {false, true, true, true, 5123},
               {false, false, true, true, 5124},
               {false, false, false, true, 5125},
               {false, false, false, false, 5117}};
    for (const Cas& c : cas) {
        // Reloading wipes the pits and corners left by the previous case.
        m->chargeMap(79);
        for (int i = 1; i <= 3; i++)
            for (int j = 1; j <= 3; j++)
                m->setValeur(16 * i, 16 * j, 5152, -1);
        // Only the walk code of one quarter changes; the tile is 5152 in all nine cells. The
        // choice of edge therefore rests on walk codes, not on tiles.
        if (c.dr) m->setMurs(6, 6, 0);
        if (c.dl) m->setMurs(2, 6, 0);
        if (c.ur) m->setMurs(6, 2, 0);
        if (c.ul) m->setMurs(2, 2, 0);
        m->vide(2, 2, 1, 1);
        EXPECT_EQ(sol(2, 2), c.tile);
    }
}

TEST_F(MondeCells, BarqueAtUnknownStationUsesStationZero) {
    Monde* m = monde();
    m->chargeMap(5); // grid cleared, room larger than the station
    m->barque(7, true);
    const int x = 1888, y = 768;
    EXPECT_EQ(m->motifValue(x, y), 1650);
    EXPECT_EQ(m->motifValue(x + 16, y), 1651);
    EXPECT_EQ(m->motifValue(x, y + 16), 1652);
    EXPECT_EQ(m->motifValue(x + 16, y + 16), 1653);
    EXPECT_EQ(m->motifAirValue(x, y + 16), 1656);
    EXPECT_EQ(m->motifAirValue(x + 16, y + 16), 1657);
    EXPECT_EQ(m->motifAirValue(x, y), 0);
    // Rim on the sides and bottom; the two middle quarters of the top row stay open.
    for (int qy = 0; qy < 4; qy++)
        for (int qx = 0; qx < 4; qx++) {
            int attendu =
                (qy == 0 && (qx == 1 || qx == 2)) || (qy > 0 && qy < 3 && (qx == 1 || qx == 2)) ? 0
                                                                                                : 2;
            EXPECT_EQ(m->murValue(x + 8 * qx, y + 8 * qy), attendu) << qx << "," << qy;
        }
    // A negative station falls back to station zero as well, so the same four cells return to tile
    // 28 with no upper tile.
    m->barque(-3, false);
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(m->motifValue(x + 16 * (k % 2), y + 16 * (k / 2)), 28);
        EXPECT_EQ(m->motifAirValue(x + 16 * (k % 2), y + 16 * (k / 2)), 0);
        EXPECT_EQ(m->murValue(x + 8 * (k % 2), y + 8 * (k / 2)), 12);
    }
}

TEST_F(MondeCells, NegativeCoordinatesToMinus15AddressCellZeroAndOutsideIsEmpty) {
    Monde* m = monde();
    m->setValeur(0, 0, 123, 4, 5, 6);
    // Division truncates toward zero, so -15 / 16 is cell 0 and -16 / 16 is cell -1. Quarters
    // behave alike with 8: -7 is inside, -8 outside.
    EXPECT_EQ(m->motifValue(-15, -15), 123);
    EXPECT_EQ(m->motifAirValue(-1, 0), 4);
    EXPECT_EQ(m->contenuValue(0, -15), 6);
    EXPECT_EQ(m->murValue(-7, -7), 5);
    EXPECT_EQ(m->motifValue(-16, 0), 0);
    EXPECT_EQ(m->murValue(-8, 0), 0);
    EXPECT_EQ(m->motifValue(6400, 0), 0);
    EXPECT_EQ(m->murValue(0, 6400), 0);
    // Writes outside the grid are dropped, and pits at the edge probe nothing outside.
    m->setValeur(-16, 0, 1, 1);
    m->setValeur(6400, 6400, 1, 1, 1, 1);
    // setMap() takes cell indices and setMurs() quarter indices, so 400 and 800 both name the
    // first column past the grid.
    m->setMap(400, 0, 1);
    m->setAir(0, -1, 1);
    m->setMurs(800, 0, 1);
    m->setContenu(-1, -1, 1);
    for (int k = 0; k < 4; k++)
        m->setValeur(16 * (k % 2), 16 * (k / 2), 5152, 0);
    m->vide(-2, -2, 4, 4); // outside the grid counts as floor
    EXPECT_EQ(sol(0, 0), 5113);
    EXPECT_EQ(sol(1, 1), 5121);
    m->rempli(-5, -5, 500, 500);
    EXPECT_EQ(sol(0, 0), 5152);
}
