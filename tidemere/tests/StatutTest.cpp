/*
 * Checks the status bar by asking, for single screen pixels, which sheet and which point of it
 * they were drawn from. The fixture writes coded sheets for this and starts the game on a plain
 * map. Each test sets values on the hero or the bar, draws, and compares source points; a sheet
 * number of 0 means that nothing was drawn there. Digits are read back as text, with a star added
 * when they show the highlight of a full value. The boss gauge also moves as it is drawn, so there
 * the number of draws matters.
 */
#include "Statut.h"
#include "FakeClock.h"
#include "FeuillesTestSupport.h"
#include "Joueur.h"
#include "MondeTestSupport.h"

class Barre : public JeuFixture {
  protected:
    // Sheets and map are written before demarre, so that the game starts with them.
    void SetUp() override {
        ecritFeuillesCodees(dir);
        carte(79, carteUnie(320, 240, 2));
        demarre();
        jeu->setStop(false);
    }
    Statut* statut() { return jeu->getStatut(); }
    // The plain fill wipes the last frame; without it, old digits or icons would still be found
    // where this draw left nothing.
    void dessine() {
        fillSurface(ecran.get(), {1, 2, 3});
        statut()->draw(ecran.get());
    }
    std::string nombre(int x, int y, int n) { return nombreA(ecran.get(), x, y, n); }
};

TEST_F(Barre, NumbersShowTheirLargestValueAndHighlightAtTheMaximum) {
    // The digit count is held between 1 and 3: 0 gives "8" and 7 gives "008". A value too large
    // shows as all nines, a negative one as zeros. The highlight compares the value before it is
    // cut, so 1000 of 1000 gives "999*"; a maximum of -1 here means no highlight.
    struct Cas {
        int val, max, nb;
        const char* vu;
    } cas[] = {{5, -1, 1, "5"},    {7, 7, 2, "07*"},  {42, 99, 3, "042"}, {1234, -1, 3, "999"},
               {123, -1, 2, "99"}, {-7, -1, 2, "00"}, {10, -1, 1, "9"},   {1000, 1000, 3, "999*"},
               {8, -1, 0, "8"},    {8, -1, 7, "008"}};
    for (const Cas& c : cas) {
        fillSurface(ecran.get(), {1, 2, 3});
        statut()->drawNombre(ecran.get(), c.val, c.max, 40, 100, c.nb);
        std::string vu = c.vu;
        // The star is no digit cell: for "07*" two digits are read.
        EXPECT_EQ(nombre(40, 100, int(vu.size()) - (vu.back() == '*' ? 1 : 0)), vu) << c.val;
        // Looks at the cell just after the last digit, 8 pixels a digit: x = 56 for two digits, 64
        // when 7 is cut to three.
        EXPECT_EQ(sourceA(ecran.get(),
                          40 + 8 * (c.nb <= 1  ? 1
                                    : c.nb > 3 ? 3
                                               : c.nb),
                          100)
                      .feuille,
                  0)
            << "one digit too many for " << c.val;
    }
    statut()->drawSeparateur(ecran.get(), 0, 0, 1);
    Source s = sourceA(ecran.get(), 0, 0);
    EXPECT_EQ(s.feuille, CHIFFRES);
    EXPECT_EQ(s.x, 40);
    EXPECT_EQ(s.y, 16);
}

TEST_F(Barre, PurseDigitsByCapacity) {
    // Zone 79 lies in era 1: the rubies.
    joueur()->setRubisMax(99);
    // The capacity, not the amount, sets the number of digits: 42 of 99 is "42" from x = 125,
    // while 42 of 100 becomes "042" from x = 121, half a digit further left.
    joueur()->setRubis(42);
    dessine();
    EXPECT_EQ(nombre(125, 20, 2), "42");
    EXPECT_EQ(sourceA(ecran.get(), 121, 20).feuille, 0);
    Source icone = sourceA(ecran.get(), 129, 10);
    EXPECT_EQ(icone.feuille, STATUT);
    EXPECT_EQ(icone.x, 52);

    joueur()->setRubisMax(100);
    dessine();
    EXPECT_EQ(nombre(121, 20, 3), "042");
    joueur()->setRubis(100);
    dessine();
    EXPECT_EQ(nombre(121, 20, 3), "100*");

    // A purse of capacity 0 shows neither icon nor digits.
    joueur()->setRubisMax(0);
    dessine();
    EXPECT_FALSE(montre(ecran.get(), 121, 10, 24, 18, STATUT) ||
                 montre(ecran.get(), 121, 10, 24, 18, CHIFFRES));

    jeu->setZone(5); // era 0: the coins
    joueur()->setPieceMax(500);
    joueur()->setPiece(500);
    dessine();
    EXPECT_EQ(nombre(121, 20, 3), "500*");
    EXPECT_EQ(sourceA(ecran.get(), 129, 10).y, 18); // the coin icon (52, 18)
}

TEST_F(Barre, KeysMoveLeftFromTen) {
    // Zone 46 is the first dungeon, so its keys are stored under index 0.
    jeu->setZone(46);
    // One digit stands at x = 89; from 10 on a second one is added on its left, at 81, and 5000 is
    // cut to 99.
    for (int n : {0, 9, 10, 12, 5000}) {
        joueur()->setCle(0, 3, n);
        dessine();
        if (n < 10) {
            EXPECT_EQ(nombre(89, 20, 1), std::to_string(n));
            EXPECT_EQ(sourceA(ecran.get(), 81, 20).feuille, 0);
        } else {
            EXPECT_EQ(nombre(81, 20, 2), n > 99 ? "99" : std::to_string(n)) << n;
        }
    }
    jeu->setZone(79); // not a dungeon: no keys
    dessine();
    EXPECT_FALSE(montre(ecran.get(), 81, 10, 16, 18, STATUT) ||
                 montre(ecran.get(), 81, 10, 16, 18, CHIFFRES));
}

TEST_F(Barre, StopwatchCountsDownThenGoesOff) {
    // The clock is set before initTimeC, which takes 5000 as the start. The display is 21 less the
    // whole seconds gone: 999 ms still shows 21, 20999 ms shows 01.
    fakeClock().set(5000);
    joueur()->initTimeC();
    joueur()->setTempsVisible(true);
    struct Pas {
        uint32_t t;
        const char* vu;
    } pas[] = {{0, "21"}, {999, "21"}, {1000, "20"}, {20999, "01"}, {21000, "00"}, {21001, "00"}};
    for (const Pas& p : pas) {
        fakeClock().set(5000 + p.t);
        ASSERT_TRUE(joueur()->isTempsVisible()) << p.t;
        dessine();
        EXPECT_EQ(nombre(296, 224, 2), p.vu) << p.t;
    }
    // The draw at 21001 ms still shows 00 but switches the stopwatch off, so only the next draw is
    // without it.
    EXPECT_FALSE(joueur()->isTempsVisible());
    dessine();
    EXPECT_FALSE(montre(ecran.get(), 280, 224, 32, 10, CHIFFRES));
}

TEST_F(Barre, BossGaugeSlidesInAndTreatsMaximumZeroAsOne) {
    statut()->setJauge(true);
    // Counting a maximum of 0 as 1 avoids a division by zero and makes a value of 1 a full gauge.
    statut()->setMaxJauge(0);
    statut()->setValJauge(1);
    // The gauge rises a pixel a draw; fifty draws are enough to bring it to rest.
    for (int i = 0; i < 50; i++)
        dessine();
    Source cadre = sourceA(ecran.get(), 110, 220);
    EXPECT_EQ(cadre.feuille, STATUT);
    EXPECT_EQ(cadre.x, 100);
    EXPECT_EQ(cadre.y, 45);
    EXPECT_EQ(sourceA(ecran.get(), 115, 220).x, 5); // full: 90 pixels from (5, 45)
    EXPECT_EQ(sourceA(ecran.get(), 204, 220).x, 94);

    statut()->setMaxJauge(10);
    statut()->setValJauge(50); // above the maximum: cut to it
    dessine();
    EXPECT_EQ(sourceA(ecran.get(), 115, 220).x, 5);
    statut()->setValJauge(5);
    dessine();
    // Half of 90 is 45 pixels, on screen 115 to 159. They are the right end of the strip, so the
    // first comes from 5 + 45 = 50.
    EXPECT_EQ(sourceA(ecran.get(), 115, 220).x, 50);
    EXPECT_EQ(sourceA(ecran.get(), 160, 220).x, 150); // the frame beyond the fill

    jeu->setStop(true); // paused: the gauge stays in place
    statut()->setJauge(false);
    dessine();
    EXPECT_EQ(sourceA(ecran.get(), 110, 220).feuille, STATUT);
    jeu->setStop(false);
    dessine();
    EXPECT_EQ(sourceA(ecran.get(), 110, 221).y, 45); // one pixel lower
}

// The gauge slides one pixel a running frame: stopped with a text open counts
// as running, stopped without one freezes it.
TEST_F(Barre, BossGaugeMovesWhileATextIsOpenAndFreezesOtherwiseWhenStopped) {
    statut()->setJauge(true);
    statut()->setValJauge(5);
    for (int i = 0; i < 50; i++)
        dessine();
    statut()->setJauge(false); // now it sinks out of sight
    // The frame rests with its top row at 220 and sinks from there. Only the third entry, stopped
    // without a text, keeps the row of the one before.
    const struct {
        bool stop, texte;
        int ligne; // where the frame's top row is after this frame
    } pas[] = {{false, false, 221}, {true, true, 222}, {true, false, 222}, {true, true, 223}};
    for (const auto& p : pas) {
        jeu->setText(p.texte);
        jeu->setStop(p.stop);
        dessine();
        EXPECT_EQ(sourceA(ecran.get(), 110, p.ligne).y, 45) << p.ligne;
        // With the row above empty, the row found is really the top one.
        EXPECT_NE(sourceA(ecran.get(), 110, p.ligne - 1).feuille, STATUT) << p.ligne;
    }
}

TEST_F(Barre, GaugeOffAndHiddenDrawsNothing) {
    // A value alone does not bring the gauge up; setJauge does.
    statut()->setValJauge(5);
    dessine();
    EXPECT_FALSE(montre(ecran.get(), 100, 200, 120, 40, STATUT));
}

TEST_F(Barre, HeartsMagicAndSelectedItem) {
    // Life counts in half hearts: 40 makes twenty hearts in two rows of ten, and 3 fills one and a
    // half. Hearts are 8 pixels apart, so the last of a row is 9 * 8 = 72 to the right of the
    // first.
    joueur()->setVieMax(40);
    joueur()->setVie(3);
    dessine();
    EXPECT_EQ(sourceA(ecran.get(), 233, 19).x, 141);      // full
    EXPECT_EQ(sourceA(ecran.get(), 241, 19).x, 149);      // half
    EXPECT_EQ(sourceA(ecran.get(), 249, 19).x, 157);      // empty
    EXPECT_EQ(sourceA(ecran.get(), 233 + 72, 27).x, 157); // the twentieth heart
    EXPECT_EQ(sourceA(ecran.get(), 233, 35).feuille, 0);  // no third row

    joueur()->trouveObjet(5, 1); // the lantern shows the gauge
    joueur()->setMagieMax(64);
    joueur()->setMagie(20);
    dessine();
    // h = 20 / (64 / 32) = 10: the fill's top 10 rows, up from y 50.
    EXPECT_EQ(sourceA(ecran.get(), 14, 40).x, 124);
    EXPECT_EQ(sourceA(ecran.get(), 14, 40).y, 8);
    EXPECT_EQ(sourceA(ecran.get(), 14, 49).y, 17);
    EXPECT_EQ(sourceA(ecran.get(), 14, 39).x, 4);   // the frame above the fill
    EXPECT_EQ(sourceA(ecran.get(), 10, 10).x, 186); // the mark of the larger gauge

    // A bottle and a trade good share this slot; emptying the bottle brings out the good, drawn
    // from its own sheet.
    joueur()->setBouteille(3, 1);
    joueur()->trouveObjet(20, 2);
    joueur()->setObjet(15);
    dessine();
    Source icone = sourceA(ecran.get(), 30, 18);
    EXPECT_EQ(icone.feuille, INVENTAIRE); // the bottle wins over the good
    EXPECT_EQ(icone.y, 68);
    joueur()->setBouteille(3, 0);
    dessine();
    EXPECT_EQ(sourceA(ecran.get(), 30, 18).feuille, TROC);

    joueur()->trouveObjet(15, 1000); // a tampered rod: nothing from beyond the sheet
    joueur()->setObjet(10);
    dessine();
    EXPECT_FALSE(montre(ecran.get(), 30, 18, 16, 17, INVENTAIRE));
}
