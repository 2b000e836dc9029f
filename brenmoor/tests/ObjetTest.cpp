// The pickups: what each kind gives, the small keys' flags by place, the
// chain's walk and room entry, hidden pickups and the sizes of the large ones.
#include "ActeursFixture.h"

#include "FakeClock.h"

#include <gtest/gtest.h>

namespace {

// What the hero holds that pickups change; a boostVie of -1 is not looked at
// (a heart entry refills as the hero's own rules say).
struct Etat {
    // The field order is also the order of the expected values in the tables: {11, 10, 3, 0, 0}
    // means 11 gems, 10 arrows, 3 bombs, then no pending life and no pending magic.
    int rubis, fleche, bombe, boostVie, boostMagie;
    bool operator==(const Etat& o) const {
        return rubis == o.rubis && fleche == o.fleche && bombe == o.bombe &&
               (boostVie < 0 || o.boostVie < 0 || boostVie == o.boostVie) &&
               boostMagie == o.boostMagie;
    }
};

// The braces fill Etat by position and all five values are int, so a getter out of order would
// still compile and compare the wrong counts.
Etat etat(Joueur* j) {
    return {j->getRubis(), j->getFleche(), j->getBombe(), j->getBoostVie(), j->getBoostMagie()};
}

// GoogleTest finds this operator through Etat's namespace and prints a failed comparison as
// 11/10/3/0/0 rather than as raw bytes.
std::ostream& operator<<(std::ostream& o, const Etat& e) {
    return o << e.rubis << "/" << e.fleche << "/" << e.bombe << "/" << e.boostVie << "/"
             << e.boostMagie;
}

} // namespace

// Kinds 11 and 13 have no row because their effect depends on the zone or the room; they get tests
// of their own below.
TEST(Objet, EachKindGivesItsAmountSoundAndText) {
    // From 10 gems, 10 arrows, 3 bombs, nothing pending, magic limit 32.
    struct Cas {
        int kind;
        Etat apres;
        int son;   // the last sound asked for
        int texte; // the text opened, 0 none
    } cas[] = {
        {1, {11, 10, 3, 0, 0}, 14, 0},   {2, {15, 10, 3, 0, 0}, 14, 0},
        {3, {30, 10, 3, 0, 0}, 14, 0},   {4, {10, 10, 3, 2, 0}, -1, 0},
        {5, {10, 15, 3, 0, 0}, 13, 0},   {6, {10, 10, 4, 0, 0}, 13, 0},
        {7, {10, 10, 3, 0, 4}, 13, 0},   {8, {10, 10, 3, 0, 8}, 37, 0},
        {9, {10, 10, 3, -1, 0}, 19, 3},   {10, {10, 10, 3, 0, 0}, 19, 131},
        {12, {10, 10, 3, -1, 0}, 19, 260}, {14, {10, 10, 3, 0, 0}, 19, 195},
        {15, {10, 10, 3, 0, 0}, 19, 151}, {16, {10, 10, 3, -1, 0}, 19, 136},
    };
    for (const Cas& c : cas) {
        ActeursWorld w;
        Joueur* j = w.heros();
        j->setRubis(10);
        j->setFleche(10);
        j->setBombe(3);
        // Two points below the maximum keep kind 4 on its healing path, with 2 pending. At full
        // life the same heart asks for sound 15, as the next test checks.
        j->setVie(j->getVieMax() - 2);
        j->setMagie(0);
        Objet* o = w.objet(c.kind, 100, 100, 20);
        o->ramasse();
        // Zero life is the mark of a taken pickup. The object stays in the chain until the next
        // frame, so it can still be read here.
        EXPECT_EQ(o->getVie(), 0) << c.kind;
        EXPECT_EQ(etat(j), c.apres) << c.kind;
        EXPECT_EQ(w.son(), c.son) << c.kind;
        EXPECT_EQ(w.texte(), c.texte) << c.kind;
    }
}

TEST(Objet, HeartsAndJarsAnswerToAFullHero) {
    ActeursWorld w;
    Joueur* j = w.heros();
    // The start value tells adding from overwriting: 4 pending plus 2 for each heart gives 8,
    // while a plain assignment would leave 2.
    j->setBoostVie(4);
    w.objet(4)->ramasse();
    w.objet(4)->ramasse();
    EXPECT_EQ(j->getBoostVie(), 8) << "two hearts in one frame add to what is pending";

    ActeursWorld plein;
    plein.heros()->setVie(plein.heros()->getVieMax());
    plein.objet(4)->ramasse();
    EXPECT_EQ(plein.son(), 15);
    // Full magic changes only the sound of kind 8, from 37 in the table above to 13; the 8 points
    // are still put in boostMagie.
    plein.heros()->setMagie(plein.heros()->getMagieMax());
    plein.objet(8)->ramasse();
    EXPECT_EQ(plein.son(), 13);
    EXPECT_EQ(plein.heros()->getBoostMagie(), 8);
}

TEST(Objet, HeartsPiecesAndVesselsSetTheirEntries) {
    ActeursWorld w(17, 13, 8);
    Joueur* j = w.heros();
    // For kind 9 the fourth argument chooses the heart entry, here 21. Kinds 16 and 12 below are
    // given none and still set entries 2 and 7.
    w.objet(9, 100, 100, 21)->ramasse();
    EXPECT_NE(j->getCoeur(21), 0);
    w.objet(16)->ramasse();
    EXPECT_NE(j->getCoeur(2), 0) << "zone 17's vessel";
    w.objet(12)->ramasse();
    EXPECT_NE(j->getCoeur(7), 0) << "the second sword brings a vessel";
}

TEST(Objet, ACrystalCountsOnlyInItsZones) {
    struct Cas {
        int zone, cristal; // -1 none
    } cas[] = {{15, 0}, {17, 1}, {19, 2}, {21, 3}, {22, 4}, {16, -1}, {29, -1}};
    for (const Cas& c : cas) {
        ActeursWorld w(c.zone, 13, 8);
        Objet* o = w.objet(11);
        o->ramasse();
        // The crystal is used up in every zone of the table, even in 16 and 29 where no entry is
        // set.
        EXPECT_EQ(o->getVie(), 0) << c.zone;
        // All five entries are read, so a wrong extra one fails too. With cristal at -1 the
        // comparison is false for each i, which demands that none be set.
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(w.heros()->hasCristal(i), i == c.cristal) << c.zone << " crystal " << i;
        EXPECT_EQ(w.texte() == 137, c.cristal >= 0) << c.zone;
    }
}

TEST(Objet, ASmallKeySetsTheFlagOfItsRoom) {
    struct Cas {
        int zone, cols, rows, x, y; // where the hero stands
        // In each row with a flag the group is the zone less 15, as 20 gives 5 and 28 gives 13.
        // The last row is a room of zone 16 that opens the text but sets nothing.
        int groupe, drapeau;        // -1: no flag
    } cas[] = {
        {16, 14, 7, 1920 + 100, 240 + 100, 1, 28}, {16, 14, 7, 4480 + 100, 960 + 100, 1, 29},
        {20, 13, 6, 100, 720 + 100, 5, 1},         {20, 13, 6, 3520 + 100, 960 + 100, 5, 14},
        {20, 13, 6, 1920 + 100, 1200 + 100, 5, 10}, {23, 13, 5, 700, 500, 8, 16},
        {28, 15, 10, 1500, 1000, 13, 8},          {16, 14, 7, 100, 100, -1, -1},
    };
    for (const Cas& c : cas) {
        ActeursWorld w(c.zone, c.cols, c.rows);
        // The hero has to be moved before the key is taken: the key is made with the same default
        // arguments in every row, so only his zone and place can select the flag.
        w.va(c.zone, c.x, c.y);
        w.objet(13)->ramasse();
        EXPECT_EQ(w.texte(), 135) << c.zone << " " << c.x;
        const int d = c.zone - 15;
        int poses = 0;
        for (int g = 0; g <= 14; g++)
            for (int f = 0; f <= 34; f++)
                if (w.heros()->getCoffre(g, f)) {
                    poses++;
                    EXPECT_EQ(g, c.groupe) << c.zone << " " << c.x;
                    EXPECT_EQ(f, c.drapeau) << c.zone << " " << c.x;
                }
        // The checks inside the loops run only for flags that are set, so this count is what
        // catches a missing flag or a second one.
        EXPECT_EQ(poses, c.groupe >= 0 ? 1 : 0) << c.zone << " " << c.x << " " << d;
    }
}

TEST(Objet, CountsAreCutByTheHerosLimits) {
    ActeursWorld w;
    Joueur* j = w.heros();
    // Kind 3 is worth 20 gems, so it would overshoot by 17; the 5 arrows overshoot by 4 and the
    // bomb by 1. Each count must stop exactly at its maximum.
    j->setRubis(j->getRubisMax() - 3);
    j->setFleche(j->getFlecheMax() - 1);
    j->setBombe(j->getBombeMax());
    w.objet(3)->ramasse();
    w.objet(5)->ramasse();
    w.objet(6)->ramasse();
    EXPECT_EQ(j->getRubis(), j->getRubisMax());
    EXPECT_EQ(j->getFleche(), j->getFlecheMax());
    EXPECT_EQ(j->getBombe(), j->getBombeMax());
}

TEST(Objet, TheHeroTakesWhatHisBoxTouches) {
    // A pickup at (100, 100), 16 by 17; the box must reach 2 pixels into it
    // (4 more at the box's foot).
    struct Cas {
        // The rows stand on both sides of each limit. A 16 wide box at x 87 ends at 103 and takes
        // the pickup, at 86 it ends at 102 and does not; from the right, 113 takes and 114 does
        // not.
        int x, y, w, h;
        bool pris;
    } cas[] = {
        {90, 91, 16, 16, true},    {87, 100, 16, 16, true},  {86, 100, 16, 16, false},
        {114, 100, 16, 16, false}, {113, 100, 16, 16, true}, {100, 91, 16, 16, true},
        {100, 90, 16, 16, false},  {100, 115, 16, 16, false}, {100, 114, 16, 16, true},
    };
    for (const Cas& c : cas) {
        ActeursWorld w;
        Objet* o = w.objet(1);
        w.jeu.testRamasse(c.x, c.y, c.w, c.h);
        EXPECT_EQ(o->getVie() == 0, c.pris) << c.x << "," << c.y;
    }
}

TEST(Objet, ATakenPickupLeavesTheChainAtTheNextFrame) {
    ActeursWorld w;
    w.objet(1, 40, 40);
    Objet* b = w.objet(6, 80, 40);
    w.objet(5, 120, 40);
    b->ramasse();
    EXPECT_EQ(w.jeu.getObjets()->size(), 3);
    w.frames(1);
    EXPECT_EQ(w.jeu.getObjets()->size(), 2);
    // The list head is not counted by size(), so two steps from it reach the second pickup. Kind 5
    // there shows that the link closed over the removed one and kept the order.
    EXPECT_EQ(w.jeu.getObjets()->getSuivant()->getSuivant()->getType(), 5);
}

TEST(Objet, RoomEntryKeepsOnlyThePersistentOnes) {
    ActeursWorld w;
    w.objet(1, 40, 40, 0, 0);
    // The fifth argument, 1 here and 0 for the other two, is what lets a pickup outlive replace().
    Objet* garde = w.objet(9, 80, 40, 14, 1);
    w.objet(2, 120, 40, 0, 0);
    garde->ramasse();
    w.jeu.replace();
    ASSERT_EQ(w.jeu.getObjets()->size(), 1);
    EXPECT_EQ(w.jeu.getObjets()->getSuivant(), garde) << "kept, taken or not";
}

TEST(Objet, HiddenUnderTiles30To39ItNeitherShowsNorAnimatesButCanBeTaken) {
    // 29 and 40 are the nearest values outside the hiding range, 30 and 39 its two ends.
    for (int tuile : {29, 30, 39, 40}) {
        ActeursWorld w;
        w.monde()->setValeur(100, 100, tuile, 0);
        Objet* o = w.objet(1, 96, 96); // centre (104, 104)
        fakeClock().advance(121);
        w.frames(1);
        const bool cache = tuile >= 30 && tuile <= 39;
        EXPECT_EQ(o->getAnim(), cache ? 0 : 1) << tuile;
        w.jeu.testRamasse(96, 96, 16, 16);
        EXPECT_EQ(o->getVie(), 0) << tuile;
    }
}

TEST(Objet, AnimatedKindsCycleTheirFramesEvenWhileStopped) {
    ActeursWorld w;
    Objet* gemme = w.objet(2, 40, 40);
    Objet* cristal = w.objet(11, 80, 40);
    Objet* coeur = w.objet(4, 120, 40);
    // getAnimMax() is the index of the last frame, not a count: 2 gives three frames, hence f % 3
    // below, and 7 gives eight. Nine rounds take both past their return to 0.
    EXPECT_EQ(gemme->getAnimMax(), 2);
    EXPECT_EQ(cristal->getAnimMax(), 7);
    EXPECT_EQ(coeur->getAnimMax(), 0);
    w.jeu.setStop(true);
    for (int f = 1; f <= 9; f++) {
        fakeClock().advance(121);
        w.frames(1);
        EXPECT_EQ(gemme->getAnim(), f % 3);
        EXPECT_EQ(cristal->getAnim(), f % 8);
        EXPECT_EQ(coeur->getAnim(), 0);
    }
}

TEST(Objet, TheLargePickupsTakeTheirSizeOnceDrawn) {
    struct Cas {
        int kind, w, h;
    } cas[] = {{12, 16, 22}, {14, 26, 25}, {1, 16, 17}};
    for (const Cas& c : cas) {
        ActeursWorld w;
        Objet* o = w.objet(c.kind, 40, 40);
        // Before the first frame every kind still has the common 16 by 17; kinds 12 and 14 change
        // only when drawn, and kind 1 keeps it.
        EXPECT_EQ(o->getW(), 16);
        EXPECT_EQ(o->getH(), 17);
        w.frames(1);
        EXPECT_EQ(o->getW(), c.w) << c.kind;
        EXPECT_EQ(o->getH(), c.h) << c.kind;
    }
}
