#include "MondeTestSupport.h"

namespace {

struct Lu {
    std::unique_ptr<Monde::Layers> l{new Monde::Layers()};
    int largeur = -7, hauteur = -7;
};

Lu lit(const std::string& texte) {
    Lu r;
    std::istringstream in(texte);
    Monde::litCarte(in, *r.l, r.largeur, r.hauteur);
    return r;
}

} // namespace

TEST(MondeMapReader, CellRecordsAreColumnMajorWithQuartersInOrder) {
    Lu r = lit("32 16  5 1 2 3 4  6 5 6 7 8  1  1 0 77  1  0 0 55");
    EXPECT_EQ(r.largeur, 32);
    EXPECT_EQ(r.hauteur, 16);
    EXPECT_EQ(r.l->motif.get(0, 0), 5);
    EXPECT_EQ(r.l->motif.get(1, 0), 6);
    const int quarts[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int q = 0; q < 4; q++) {
        EXPECT_EQ(r.l->mur.get(quarts[q][0], quarts[q][1]), 1 + q);
        EXPECT_EQ(r.l->mur.get(2 + quarts[q][0], quarts[q][1]), 5 + q);
    }
    EXPECT_EQ(r.l->air.get(1, 0), 77);
    EXPECT_EQ(r.l->air.get(0, 0), 0);
    EXPECT_EQ(r.l->contenu.get(0, 0), 55);
}

TEST(MondeMapReader, ScreenSizedMapHasTwentyByFifteenRecords) {
    auto sol = [](int i, int j) { return 100 * i + j; };
    for (int w : {320, 330}) {
        Lu r = lit(carteTexte(w, 240, sol, nullptr, {{4, 9, 321}}, {{19, 14, 1200}}));
        EXPECT_EQ(r.largeur, w);
        EXPECT_EQ(r.l->motif.get(3, 7), 307) << w;
        EXPECT_EQ(r.l->motif.get(19, 14), 1914) << w;
        EXPECT_EQ(r.l->motif.get(20, 0), 0) << w;
        EXPECT_EQ(r.l->motif.get(0, 15), 0) << w;
        // The counts right after the 1,500 record numbers are read as counts.
        EXPECT_EQ(r.l->air.get(4, 9), 321) << w;
        EXPECT_EQ(r.l->contenu.get(19, 14), 1200) << w;
    }
}

TEST(MondeMapReader, HostileFilesAreClippedAndStopAtTheFirstBadNumber) {
    { // Sizes beyond the grid are clamped; the short file just ends the read.
        Lu r = lit("100000 99999 7 1 1 1 1");
        EXPECT_EQ(r.largeur, 6400);
        EXPECT_EQ(r.hauteur, 6400);
        EXPECT_EQ(r.l->motif.get(0, 0), 7);
    }
    { // Negative sizes read no records.
        Lu r = lit("-320 -16 0 0");
        EXPECT_EQ(r.largeur, 0);
        EXPECT_EQ(r.hauteur, 0);
    }
    { // Entries outside the grid are skipped, the others land.
        Lu r = lit("16 16 5 0 0 0 0  4 400 0 9 -1 0 9 0 -1 9 399 399 8  1 0 400 3");
        EXPECT_EQ(r.l->air.get(399, 399), 8);
        EXPECT_EQ(r.l->air.get(0, 0), 0);
        EXPECT_EQ(r.l->contenu.get(0, 0), 0);
    }
    { // Truncated inside a record: what was read stands.
        Lu r = lit("32 16 5 1 2");
        EXPECT_EQ(r.l->motif.get(0, 0), 5);
        EXPECT_EQ(r.l->mur.get(0, 0), 1);
        EXPECT_EQ(r.l->mur.get(1, 0), 2);
        EXPECT_EQ(r.l->mur.get(0, 1), 0);
    }
    { // Garbage stops the read there.
        Lu r = lit("32 16 5 1 2 x 4 6 1 1 1 1 0 0");
        EXPECT_EQ(r.l->mur.get(1, 0), 2);
        EXPECT_EQ(r.l->mur.get(0, 1), 0);
        EXPECT_EQ(r.l->motif.get(1, 0), 0);
    }
    { // A huge count over a short file ends at the end of the file.
        Lu r = lit("16 16 1 0 0 0 0 2000000000 1 1");
        EXPECT_EQ(r.l->air.get(1, 1), 0);
    }
    { // No size at all keeps the previous ones.
        Lu r = lit("abc");
        EXPECT_EQ(r.largeur, -7);
        EXPECT_EQ(r.hauteur, -7);
    }
}

// A layer holds only the loaded map's part, but a place written anywhere in the
// capacity reads back, outside the capacity reads empty, and a copy (the era
// snapshot) reads the same everywhere.
TEST(MondeMapReader, LayersKeepEveryPlaceWrittenWithinTheCapacity) {
    Lu r = lit("32 16  5 1 2 3 4  6 5 6 7 8  0  0");
    Monde::Grid& g = r.l->motif;
    g.set(399, 399, 9);
    g.set(2, 300, 8);
    g.set(400, 0, 7);
    g.set(0, -1, 7);
    g.set(350, 2, 0);
    const struct {
        int i, j, v;
    } cases[] = {{0, 0, 5}, {1, 0, 6}, {399, 399, 9}, {2, 300, 8}, {398, 399, 0}, {1, 300, 0},
                 {400, 0, 0}, {0, -1, 0}, {350, 2, 0}, {-1, 0, 0}};
    Monde::Layers copie = *r.l;
    for (const auto& c : cases) {
        EXPECT_EQ(g.get(c.i, c.j), c.v) << c.i << "," << c.j;
        EXPECT_EQ(copie.motif.get(c.i, c.j), c.v) << c.i << "," << c.j;
    }
    EXPECT_EQ(copie.mur.get(3, 1), 8);
    r.l->clear();
    EXPECT_EQ(g.get(0, 0), 0);
    EXPECT_EQ(g.get(399, 399), 0);
    EXPECT_EQ(r.l->mur.get(3, 1), 0);
    EXPECT_EQ(copie.motif.get(399, 399), 9);
}

class MondeChargeMap : public JeuFixture {};

TEST_F(MondeChargeMap, ZoneFileLoadsAndMissingFileClearsButKeepsTheSize) {
    carte(79, carteTexte(
                  640, 480, [](int i, int j) { return i + j; }, [](int, int) { return 1; },
                  {{2, 3, 44}}, {{5, 6, 66}}));
    demarre();
    Monde* m = monde();
    EXPECT_EQ(m->getLargeur(), 640);
    EXPECT_EQ(m->getHauteur(), 480);
    EXPECT_EQ(m->motifValue(16 * 7, 16 * 9), 16);
    EXPECT_EQ(m->murValue(8, 8), 1);
    EXPECT_EQ(m->motifAirValue(32, 48), 44);
    EXPECT_EQ(m->contenuValue(80, 96), 66);

    testing::internal::CaptureStderr();
    m->chargeMap(79);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    m->setUtile(3);
    testing::internal::CaptureStderr();
    m->chargeMap(5); // no such file
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "missing map: data/map/carte5.map\n");
    EXPECT_EQ(m->getLargeur(), 640);
    EXPECT_EQ(m->getHauteur(), 480);
    EXPECT_EQ(m->getUtile(), 0);
    EXPECT_EQ(m->motifValue(16 * 7, 16 * 9), 0);
    EXPECT_EQ(m->murValue(8, 8), 0);
    EXPECT_EQ(m->motifAirValue(32, 48), 0);
    EXPECT_EQ(m->contenuValue(80, 96), 0);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(m->regionValue(i), 0);
}
