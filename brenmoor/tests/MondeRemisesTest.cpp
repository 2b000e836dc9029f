// What a room change puts back, the two-colour blocks a colour switch
// toggles, and the walk code of a raised block: it stops the hero, not what
// flies over it.
#include "BrenmoorTirs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Every cell of the grid by its ground tile, for the tiles asked.
std::map<int, int> compteTuiles(Monde* m, std::initializer_list<int> tuiles) {
    std::map<int, int> n;
    for (int t : tuiles)
        n[t] = 0;
    for (int i = 0; i < Monde::CELLS; i++)
        for (int j = 0; j < Monde::CELLS; j++) {
            const auto it = n.find(m->motifValue(16 * i, 16 * j));
            if (it != n.end()) it->second++;
        }
    return n;
}

// The walk code of every quarter of the cell, when all four agree; else 99.
int codeCellule(Monde* m, int c, int r) {
    const int v = m->murValue(16 * c, 16 * r);
    for (int q = 1; q < 4; q++)
        if (m->murValue(16 * c + 8 * (q % 2), 16 * r + 8 * (q / 2)) != v) return 99;
    return v;
}

struct Zone : JeuWorld {
    explicit Zone(int zone) {
        ecrans(zone, 1, 1);
        nouvellePartie();
        va(zone, 100, 100);
        setText(false);
    }
    void setText(bool b) { jeu.setText(b); }
};

} // namespace

TEST(MondeRemises, ColourBlocksToggleBetweenTwoLayouts) {
    struct Cas {
        int zone, temoinC, temoinR;
    } cas[] = {{7, 7, 42}, {19, 42, 65}, {21, 47, 49}, {25, 35, 34}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.zone);
        Zone w(k.zone);
        Monde* m = w.monde();
        const auto tuiles = {Monde::kBlocBBas, Monde::kBlocABas, Monde::kBlocBHaut,
                             Monde::kBlocAHaut};
        // Freshly loaded, the test cell is no raised A block: A comes up.
        m->permuteBlocs();
        EXPECT_EQ(m->motifValue(16 * k.temoinC, 16 * k.temoinR), Monde::kBlocAHaut);
        EXPECT_EQ(codeCellule(m, k.temoinC, k.temoinR), 2);
        const std::map<int, int> un = compteTuiles(m, tuiles);
        EXPECT_GT(un.at(Monde::kBlocAHaut), 0);
        EXPECT_EQ(un.at(Monde::kBlocABas) + un.at(Monde::kBlocBHaut), 0);
        EXPECT_EQ(un.at(Monde::kBlocBBas) > 0, k.zone != 7);
        m->permuteBlocs();
        EXPECT_EQ(m->motifValue(16 * k.temoinC, 16 * k.temoinR), Monde::kBlocABas);
        EXPECT_EQ(codeCellule(m, k.temoinC, k.temoinR), 0);
        const std::map<int, int> deux = compteTuiles(m, tuiles);
        EXPECT_EQ(deux.at(Monde::kBlocABas), un.at(Monde::kBlocAHaut));
        EXPECT_EQ(deux.at(Monde::kBlocBHaut), un.at(Monde::kBlocBBas));
        EXPECT_EQ(deux.at(Monde::kBlocAHaut) + deux.at(Monde::kBlocBBas), 0);
        m->permuteBlocs();
        EXPECT_EQ(compteTuiles(m, tuiles), un);
    }
}

TEST(MondeRemises, ZoneSevensToggleMovesOnlyItsFourBlocks) {
    Zone w(7);
    Monde* m = w.monde();
    m->permuteBlocs();
    EXPECT_EQ(compteTuiles(m, {Monde::kBlocAHaut}).at(Monde::kBlocAHaut), 4);
    for (int r = 42; r <= 45; r++) {
        EXPECT_EQ(m->motifValue(16 * 7, 16 * r), Monde::kBlocAHaut) << r;
        EXPECT_EQ(codeCellule(m, 7, r), 2) << r;
    }
}

TEST(MondeRemises, AZoneWithoutColourBlocksChangesNothing) {
    Zone w(15);
    Monde* m = w.monde();
    auto empreinte = [m] {
        unsigned long long h = 0;
        for (int i = 0; i < Monde::CELLS; i++)
            for (int j = 0; j < Monde::CELLS; j++)
                h = h * 31 + m->motifValue(16 * i, 16 * j) * 7 + codeCellule(m, i, j);
        return h;
    };
    const unsigned long long avant = empreinte();
    m->permuteBlocs();
    EXPECT_EQ(empreinte(), avant);
}

TEST(MondeRemises, EnteringAnyRoomPutsBackEveryResetCellOfTheZone) {
    struct Cas {
        int zone, tuile, code, cellules;
    } cas[] = {{16, 30, 1, 86}, {29, 30, 1, 6}, {29, 2324, 11, 1}, {27, 30, 1, 0}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.zone);
        Zone w(k.zone);
        Monde* m = w.monde();
        // Lifted away everywhere, then a room entered.
        for (int i = 0; i < Monde::CELLS; i++)
            for (int j = 0; j < Monde::CELLS; j++)
                if (m->motifValue(16 * i, 16 * j) == k.tuile) m->setValeur(16 * i, 16 * j, 0, 0);
        w.jeu.replace();
        EXPECT_EQ(compteTuiles(m, {k.tuile}).at(k.tuile), k.cellules);
    }
    // Zone 16's cells far from the room entered, with their walk code.
    Zone w(16);
    EXPECT_EQ(w.monde()->motifValue(16 * 277, 16 * 102), 30);
    EXPECT_EQ(codeCellule(w.monde(), 277, 102), 1);
}

TEST(MondeRemises, ZoneFifteensSwitchPuzzleReturnsToItsStart) {
    Zone w(15);
    Monde* m = w.monde();
    for (int c : {82, 97})
        for (int r : {17, 27})
            m->setValeur(16 * c, 16 * r, 31, 1);
    w.jeu.replace();
    EXPECT_EQ(m->motifValue(16 * 82, 16 * 17), 40);
    EXPECT_EQ(m->motifValue(16 * 97, 16 * 17), 40);
    EXPECT_EQ(m->motifValue(16 * 82, 16 * 27), 40);
    EXPECT_EQ(codeCellule(m, 82, 27), 0);
    EXPECT_EQ(m->motifValue(16 * 97, 16 * 27), 1004);
    EXPECT_EQ(codeCellule(m, 97, 27), 0);
}

// A band of raised blocks across the room: the hero may not step on it, an
// arrow and an aimed shot fly over it; a band of walls stops both.
TEST_F(TirsTest, RaisedColourBlocksStopTheHeroButNotWhatFlies) {
    struct Cas {
        int tuile, code;
        bool passe;
    } cas[] = {{Monde::kBlocAHaut, Monde::kCodeBlocLeve, true},
               {Monde::kBlocBHaut, Monde::kCodeBlocLeve, true},
               {213, 1, false}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.code);
        SetUp();
        for (int y = 0; y < 240; y += 16)
            w.monde()->setValeur(160, y, k.tuile, k.code);
        EXPECT_FALSE(w.jeu.isMarchable(164, 100, 0, 0, 0));
        EXPECT_FALSE(w.jeu.isMarchable(164, 100, 1, 1, 0));
        EXPECT_TRUE(w.jeu.isMarchable(150, 100, 0, 0, 0));
        Projectile* f = lance(1, E, 100, 96, 8);
        Snipe* s = tire(1, 100, 60, 4, 0);
        int loinF = 0, loinS = 0;
        for (int i = 0; i < 40; i++) {
            if (present(w.jeu.getProjectile(), f)) loinF = std::max(loinF, f->getX());
            if (present(w.jeu.getSnipe(), s) && s->getVie() == 1)
                loinS = std::max(loinS, s->getX());
            passe();
        }
        EXPECT_EQ(loinF > 176, k.passe) << loinF;
        EXPECT_EQ(loinS > 176, k.passe) << loinS;
        TearDown();
    }
}
