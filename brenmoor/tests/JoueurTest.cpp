#include "Joueur.h"
#include "BrenmoorWorld.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct Hero : BrenmoorWorld {
    Hero() : BrenmoorWorld(false) {}
    Joueur h{&jeu, 1};
};

} // namespace

TEST(JoueurVael, DamageFillsTheGaugeAndTransformsBeforeLifeDrops) {
    Hero w;
    Joueur& h = w.h;
    h.setVaeljauge(3);
    h.setVie(3);
    EXPECT_EQ(h.getVaeljauge(), 5);
    EXPECT_TRUE(h.getVael());
    EXPECT_EQ(h.getVie(), 3);
    // Damage in demon form leaves the gauge alone.
    h.setVie(2);
    EXPECT_EQ(h.getVaeljauge(), 5);
    // Each kill drains it; the last one ends the form, and the kind counts.
    for (int k = 1; k <= 5; k++) {
        EXPECT_TRUE(h.getVael()) << k;
        h.setEnnemi(k);
    }
    EXPECT_FALSE(h.getVael());
    EXPECT_EQ(h.getVaeljauge(), 0);
    EXPECT_EQ(h.nbEnnemis(), 5);
}

TEST(JoueurVael, TheGaugeSetterAndTheCrystals) {
    Hero w;
    Joueur& h = w.h;
    struct Cas {
        int n, jauge;
        bool vael;
    };
    for (Cas c : {Cas{-4, 0, false}, Cas{9, 5, true}, Cas{2, 2, true}, Cas{0, 0, false}}) {
        h.setVaeljauge(c.n);
        EXPECT_EQ(h.getVaeljauge(), c.jauge) << c.n;
        EXPECT_EQ(h.getVael(), c.vael) << c.n;
    }
    h.setVaeljauge(5);
    ASSERT_TRUE(h.getVael());
    // Each crystal empties the gauge and ends the form; the fifth lifts the curse.
    const int maxima[] = {10, 15, 20, 25, 30};
    for (int i = 0; i < 5; i++) {
        h.setCristal(i);
        EXPECT_EQ(h.getVaelmax(), maxima[i]);
        EXPECT_EQ(h.getVaelarlen(), i < 4) << i;
        EXPECT_FALSE(h.getVael());
        EXPECT_EQ(h.getVaeljauge(), 0);
    }
    EXPECT_EQ(h.nbCristaux(), 5);
    // With the curse lifted neither damage nor kills touch the gauge.
    h.setVie(1);
    h.setEnnemi(3);
    EXPECT_EQ(h.getVaeljauge(), 0);
    EXPECT_FALSE(h.getVael());
}

TEST(JoueurVael, DefenceAndForceInDemonForm) {
    Hero w;
    Joueur& h = w.h;
    h.setVael(true);
    h.calculDef();
    EXPECT_EQ(h.getDefense(), 0); // shield 0, tunic 1
    EXPECT_EQ(h.getForce(), 0);
    h.setEpee(2);
    h.setBouclier(1);
    EXPECT_EQ(h.getDefense(), 0);
    EXPECT_EQ(h.getForce(), 3);
    h.setVael(false);
    EXPECT_EQ(h.getDefense(), 1);
    EXPECT_EQ(h.getForce(), 2);
}

TEST(Joueur, HeartsAndPieces) {
    Hero w;
    Joueur& h = w.h;
    h.setCoeur(0);
    EXPECT_EQ(h.getVieMax(), 8);
    EXPECT_EQ(h.getBoostVie(), 2);
    for (int piece = 1; piece <= 16; piece++) {
        int avant = h.getVieMax();
        h.setCoeur(12 + piece);
        EXPECT_EQ(h.getVieMax(), avant + (piece % 4 == 0 ? 2 : 0)) << piece;
    }
    EXPECT_EQ(h.nbQuarts(), 16);
    for (int i = 1; i <= 12; i++)
        h.setCoeur(i);
    EXPECT_EQ(h.getVieMax(), 40);
}

TEST(Joueur, PayingForDefeatedKinds) {
    Hero w;
    Joueur& h = w.h;
    for (int k : {1, 2, 3, 4, 58})
        h.setEnnemi(k);
    EXPECT_EQ(h.getSolde(), 120); // kind 58 does not count
    // The purse takes 20 of them.
    h.setRubis(979);
    h.paye();
    EXPECT_EQ(h.getBoostRubis(), 20);
    EXPECT_EQ(h.getSolde(), 100);
    // 990 gems, 20 pending and 100 owed: the purse overflows by 11.
    h.setRubis(990);
    h.paye();
    EXPECT_EQ(h.getBoostRubis(), 9);
    EXPECT_EQ(h.getSolde(), 111);
}

TEST(Joueur, LimitsOfTheAmounts) {
    Hero w;
    Joueur& h = w.h;
    h.setVieMax(99);
    EXPECT_EQ(h.getVieMax(), 40);
    h.setMagieMax(10);
    EXPECT_EQ(h.getMagieMax(), 32);
    EXPECT_EQ(h.getMagie(), 32);
    h.setMagie(-5);
    EXPECT_EQ(h.getMagie(), 0);
    h.setFleche(31);
    EXPECT_EQ(h.getFleche(), 30);
    h.setBombeMax(2000);
    EXPECT_EQ(h.getBombeMax(), 999);
    h.setRubis(-1);
    EXPECT_EQ(h.getRubis(), 0);
    h.mortel();
    EXPECT_EQ(h.getVie(), 0);
    EXPECT_EQ(h.getTypeAnim(), 24);
    EXPECT_EQ(h.getCle(), 0); // zone 29 has no keys
    h.setExplore(13, 20, 0);
    EXPECT_EQ(h.getExplore(13, 20, 0), 0);
}
