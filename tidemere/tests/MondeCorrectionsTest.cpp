// A freshly read map rewritten by the hero's progress: the rows of each zone
// against the flag that drives them, and no rewriting of a map never read.
#include "MondeTestSupport.h"

#include <functional>

namespace {

const int SOL = 7;

// The ground tile of a cell and its four walk codes.
struct Cellule {
    int sol, murs[4];
};

} // namespace

class Corrections : public JeuFixture {
  protected:
    void SetUp() override {
        carte(79, carteUnie(320, 240, 2));
        // Zone 18's right column differs from the rest, row by row.
        carte(18, carteTexte(
                      1280, 1440, [](int i, int j) { return i == 79 ? 100 + j : SOL; },
                      [](int i, int) { return i == 79 ? 3 : 0; }));
        carte(45, carteTexte(2240, 960, [](int i, int j) { return 200 + i + 1000 * (j % 7); }));
        for (int zone : {4, 22, 26, 37, 44})
            carte(zone, carteUnie(2240, 960, SOL));
        for (int zone : {61, 66, 89, 111, 127, 137})
            carte(zone, carteTexte(
                            320, 1200, [](int i, int j) { return 10 * i + j; },
                            [](int i, int j) { return (i + j) % 3; }));
        carte(68, carteTexte(
                      1600, 720, [](int i, int j) { return 10 * i + j; },
                      [](int i, int j) { return (i + j) % 3; }));
        carte(154, carteUnie(1280, 480, SOL));
        demarre();
    }
    // The zone entered afresh on the hero's state.
    void entre(int zone, const std::function<void(Joueur*)>& etat, int x = 100, int y = 100) {
        demarre();
        etat(joueur());
        va(zone, x, y);
    }
    int sol(int i, int j) { return monde()->motifValue(i * 16, j * 16); }
    int air(int i, int j) { return monde()->motifAirValue(i * 16, j * 16); }
    int mur(int hi, int hj) { return monde()->murValue(hi * 8, hj * 8); }
    int contenu(int i, int j) { return monde()->contenuValue(i * 16, j * 16); }
    Cellule cellule(int i, int j) {
        return Cellule{sol(i, j),
                       {mur(2 * i, 2 * j), mur(2 * i + 1, 2 * j), mur(2 * i, 2 * j + 1),
                        mur(2 * i + 1, 2 * j + 1)}};
    }
    void attendCoffre(int i, int j, bool ouvert, int c) {
        EXPECT_EQ(sol(i, j), ouvert ? 304 : 303) << i << "," << j;
        EXPECT_EQ(cellule(i, j).murs[3], 1);
        EXPECT_EQ(contenu(i, j), ouvert ? 0 : c);
    }
};

TEST_F(Corrections, AMissingMapIsNotCorrected) {
    // Zone 61's chest is opened on every read of its map...
    va(61);
    EXPECT_EQ(sol(10, 7), 304);
    // ...as is zone 71's, but there is no map of zone 71: the grid stays cleared.
    monde()->chargeMap(71);
    EXPECT_EQ(sol(10, 7), 0);
    EXPECT_EQ(mur(20, 14), 0);
}

TEST_F(Corrections, OutdoorRowsFollowTheirFlags) {
    // A new game paves the camp of zone 4; its clearing leaves the map as read.
    entre(4, [](Joueur*) {});
    EXPECT_EQ(sol(32, 22), 4386);
    EXPECT_EQ(sol(19, 40), 4386);
    EXPECT_EQ(sol(19, 35), SOL); // the gap in the side columns
    EXPECT_EQ(sol(39, 36), 1408);
    EXPECT_EQ(sol(41, 38), 1415);
    entre(4, [](Joueur* j) { j->setCoffre(15, 2, 1); });
    EXPECT_EQ(sol(32, 22), SOL);

    // The bridge of zone 22: once the cogwheel is handed over, outside the night.
    struct Pont {
        int troc, avance;
        bool pont;
    } ponts[] = {{-1, 0, false}, {0, 30, true}, {0, 31, false}, {0, 34, false}, {0, 35, true}};
    for (const Pont& p : ponts) {
        SCOPED_TRACE(p.avance);
        entre(22, [&](Joueur* j) {
            if (p.troc == 0) j->setTroc(12, 0);
            j->setAvancement(p.avance);
        });
        EXPECT_EQ(sol(24, 15), p.pont ? 4638 : SOL);
        EXPECT_EQ(sol(27, 22), p.pont ? 4639 : SOL);
        EXPECT_EQ(sol(31, 18), p.pont ? 4640 : SOL);
        EXPECT_EQ(mur(48, 30), p.pont ? 1 : 0);
        EXPECT_EQ(mur(49, 30), 0);
        EXPECT_EQ(mur(63, 45), p.pont ? 1 : 0);
    }

    // Zone 18 closes its way with its own column at progress 31 and 32 only.
    for (int avance : {30, 31, 32, 33}) {
        SCOPED_TRACE(avance);
        entre(18, [&](Joueur* j) { j->setAvancement(avance); });
        const bool ferme = avance == 31 || avance == 32;
        EXPECT_EQ(sol(66, 0), ferme ? 105 : SOL);
        EXPECT_EQ(sol(68, 5), ferme ? 110 : SOL);
        EXPECT_EQ(cellule(67, 3).murs[2], ferme ? 3 : 0);
        EXPECT_EQ(sol(66, 6), SOL);
    }

    // The boat lies at its last berth until the flippers are found.
    entre(26, [](Joueur*) {});
    EXPECT_EQ(sol(118, 48), 1650);
    entre(26, [](Joueur* j) { j->trouveObjet(7, 1); });
    EXPECT_EQ(sol(118, 48), SOL);

    // Zone 37's passage once opened.
    entre(37, [](Joueur* j) { j->setCoffre(15, 3, 1); });
    EXPECT_EQ(sol(88, 8), 999);
    EXPECT_EQ(air(88, 9), 1576);
    EXPECT_EQ(air(88, 10), 1573);
    EXPECT_EQ(sol(88, 11), 1572);

    // Zone 44's platform needs the three arrows and a fourth bottle.
    entre(44, [](Joueur* j) {
        for (int o : {21, 22, 23})
            j->trouveObjet(o, 1);
    });
    EXPECT_EQ(sol(31, 29), SOL);
    entre(44, [](Joueur* j) {
        for (int o : {21, 22, 23})
            j->trouveObjet(o, 1);
        j->setBouteille(3, 1);
    });
    EXPECT_EQ(sol(31, 29), 1848);
    EXPECT_EQ(sol(35, 33), 1852);
    EXPECT_EQ(sol(38, 38), 1856);
    EXPECT_EQ(mur(62, 58), 2);
    EXPECT_EQ(mur(62, 60), 6);
    EXPECT_EQ(mur(77, 75), 5);
    EXPECT_EQ(mur(77, 77), 2);
    EXPECT_EQ(mur(70, 66), 0);

    // Zone 45's barrier stands until every gem is found.
    entre(45, [](Joueur*) {});
    EXPECT_EQ(sol(108, 4), 200 + 110 + 4000);
    EXPECT_EQ(sol(109, 4), 200 + 107 + 4000);
    EXPECT_EQ(sol(110, 5), 200 + 112 + 5000);
    EXPECT_EQ(sol(107, 6), 999);
    EXPECT_EQ(air(110, 6), 200 + 105 + 6000);
    EXPECT_EQ(mur(217, 0), 1);
    EXPECT_EQ(mur(218, 15), 1);
    entre(45, [](Joueur* j) {
        for (int g = 0; g < 200; g++)
            j->trouveGemme(g);
    });
    EXPECT_EQ(sol(108, 4), 200 + 108 + 4000);
}

TEST_F(Corrections, CavesAndInteriorsFollowTheirFlags) {
    // Each chest of zone 66 by its own flag.
    entre(66, [](Joueur* j) { j->setCoffre(15, 8, 1); });
    attendCoffre(9, 2, false, 334);
    attendCoffre(12, 2, true, 0);
    attendCoffre(15, 2, false, 336);

    // The chest game of zone 89: opened once played, paid chests otherwise.
    for (int joue : {0, 1, 2}) {
        SCOPED_TRACE(joue);
        entre(89, [&](Joueur* j) {
            if (joue == 1) j->setCoeur(28);
            if (joue == 2) j->trouveGemme(161);
        });
        for (int i : {6, 8, 10})
            for (int k : {6, 8, 10}) {
                EXPECT_EQ(sol(i, k), joue ? 304 : 303);
                EXPECT_EQ(contenu(i, k), joue ? 0 : 436);
                EXPECT_EQ(mur(2 * i + 1, 2 * k), 1);
            }
    }

    // The mine: rails turned, and the cart that waited at the top sent back.
    entre(68, [](Joueur* j) {
        j->setAvancement(19);
        j->setPosWagon(1);
    });
    EXPECT_EQ(joueur()->getPosWagon(), 0);
    EXPECT_EQ(sol(41, 9), 41 * 10 + 9);
    entre(68, [](Joueur* j) {
        j->setAvancement(18);
        j->setPosWagon(1);
        j->setCoffre(15, 11, 1);
    });
    EXPECT_EQ(joueur()->getPosWagon(), 1);
    EXPECT_EQ(sol(7, 11), 1005);

    // Teleport pads past 86 defeated kinds (kind 58 does not count).
    entre(111, [](Joueur* j) {
        for (int k = 1; k <= 87; k++)
            j->setEnnemi(k);
    });
    EXPECT_EQ(sol(9, 5), 95);
    entre(111, [](Joueur* j) {
        for (int k = 1; k <= 88; k++)
            j->setEnnemi(k);
    });
    EXPECT_EQ(sol(9, 5), 3417);
    EXPECT_EQ(sol(10, 5), 3417);

    // Zone 127's statue once the three chains reached their stages.
    entre(127, [](Joueur* j) {
        j->trouveObjet(17, 3);
        j->trouveObjet(18, 4);
        j->trouveObjet(19, 4);
    });
    EXPECT_EQ(sol(9, 8), 4679);
    EXPECT_EQ(mur(18, 14), 0);
    EXPECT_EQ(mur(18, 15), 1);

    // Zone 137's block stays put only while the wounded knights wait.
    auto quete = [](Joueur* j) {
        for (int c : {0, 1, 2})
            j->setCristal(c);
        j->trouveObjet(20, 6);
    };
    entre(137, quete);
    EXPECT_EQ(sol(12, 67), 120 + 67);
    EXPECT_EQ(sol(9, 67), 90 + 67);
    attendCoffre(10, 7, false, 198);
    entre(137, [&](Joueur* j) {
        quete(j);
        j->setCristal(3);
    });
    EXPECT_EQ(sol(9, 67), 120 + 67);
    EXPECT_EQ(cellule(9, 68).murs[0], (12 + 68) % 3);
    EXPECT_EQ(sol(12, 67), 4004);
    EXPECT_EQ(mur(24, 134), 0);
    attendCoffre(10, 7, true, 0);
}

// Zone 51's star switch changes the floors live (a load without its flag
// leaves them as read); the load with its flag set changes them alike.
TEST_F(Corrections, TheStarSwitchsFloorsComeBackOnTheLoadWithItsFlag) {
    const int W = 300, H = 75, EX = 130, EY = 22;
    // Holes and floor in a checkerboard, so every rectangle has both.
    auto etoile = [=](int i, int j) { return i == EX && j == EY; };
    carte(51, carteTexte(
                  W * 16, H * 16,
                  [=](int i, int j) { return etoile(i, j) ? 5154 : (i + j) % 2 ? 5152 : 5117; },
                  [=](int i, int j) { return etoile(i, j) || (i + j) % 2 ? 0 : -1; }));
    auto cellules = [&] {
        std::vector<int> v;
        for (int i = 0; i < W; i++)
            for (int j = 0; j < H; j++) {
                const Cellule c = cellule(i, j);
                v.push_back(c.sol);
                v.insert(v.end(), c.murs, c.murs + 4);
            }
        return v;
    };
    entre(51, [](Joueur*) {});
    const std::vector<int> lu = cellules();
    jeu->testInterrupteurEtoile(EX * 16 + 8, EY * 16 + 8);
    EXPECT_EQ(joueur()->getCoffre(5, 7), 1);
    std::vector<int> vu = cellules();
    // The switch itself is no floor: a load shows it raised again.
    const size_t k = (EX * H + EY) * 5;
    EXPECT_EQ(vu[k], 5153);
    vu[k] = lu[k];
    int changees = 0;
    for (size_t n = 0; n < lu.size(); n++)
        changees += lu[n] != vu[n];
    EXPECT_GT(changees, 500);
    entre(51, [](Joueur* j) { j->setCoffre(5, 7, 1); });
    EXPECT_EQ(cellules(), vu);
}

TEST_F(Corrections, ThePrisonGatesShutBehindAHeroPastTheirLine) {
    for (int x : {960, 961}) {
        SCOPED_TRACE(x);
        entre(
            154, [](Joueur*) {}, x, 360);
        const bool ferme = x > 960;
        EXPECT_EQ(sol(54, 8), ferme ? 2638 : SOL);
        EXPECT_EQ(sol(54, 23), ferme ? 2638 : SOL);
        EXPECT_EQ(sol(40, 6), ferme ? 2720 : SOL);
        EXPECT_EQ(sol(41, 8), ferme ? 2725 : SOL);
        EXPECT_EQ(sol(41, 23), ferme ? 2725 : SOL);
        EXPECT_EQ(mur(81, 12), ferme ? 1 : 0);
        EXPECT_EQ(mur(82, 47), ferme ? 1 : 0);
    }
}

TEST_F(Corrections, LoadingTwiceGivesTheSameMap) {
    for (int zone : {4, 18, 22, 26, 45, 66, 68, 89, 137, 154}) {
        SCOPED_TRACE(zone);
        entre(zone, [](Joueur* j) {
            j->setAvancement(31);
            j->setTroc(12, 0);
        });
        std::vector<int> avant;
        for (int i = 0; i < 140; i++)
            for (int j = 0; j < 75; j++)
                avant.push_back(sol(i, j) * 7 + mur(2 * i, 2 * j) + 31 * contenu(i, j));
        jeu->videListes();
        monde()->changeZone(zone);
        std::vector<int> apres;
        for (int i = 0; i < 140; i++)
            for (int j = 0; j < 75; j++)
                apres.push_back(sol(i, j) * 7 + mur(2 * i, 2 * j) + 31 * contenu(i, j));
        EXPECT_EQ(avant, apres);
    }
}
