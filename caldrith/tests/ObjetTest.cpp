// The pickups: their pictures and sizes by kind, what taking each kind gives
// the hero, and which pickups outlast a room entry.
#include "CaldrithFeuilles.h"
#include "FakeClock.h"
#include "HerosFixture.h"
#include "Objet.h"
#include "ObjetKinds.h"
#include "Texte.h"

#include <gtest/gtest.h>

namespace {

// The pickup the test laid last: the end of the game's list, after the
// zone's own.
Objet* premier(Jeu& jeu) {
    // The list starts with a head that is no pickup, so the walk begins at its successor and gives
    // null when nothing follows. A taken pickup stays linked until the next draw, which lets the
    // tests read its life of 0 through here.
    Objet* o = jeu.getObjets()->getSuivant();
    while (o && o->getSuivant())
        o = o->getSuivant();
    return o;
}

// Takes a pickup of that kind lying under the hero's feet.
void ramasseSousLui(Heros& h, int kind, int index = 0) {
    // The rectangle given to testRamasse is the hero's lower body at his starting place, so the
    // pickup lies squarely on it.
    h.jeu.ajouteObjet(kind, 160, 168, index, 0);
    h.jeu.testRamasse(160, 168, 16, 16);
}

TEST(Objet, EveryKindsPictureAndSizeOnTheObjectsSheet) {
    const struct {
        int kind, x, y, w, h, animMax;
    } cas[] = {
        {1, 0, 17, 16, 17, 2},    {2, 48, 17, 16, 17, 2},  {3, 0, 34, 16, 17, 2},
        {4, 48, 34, 16, 17, 0},   {5, 64, 34, 16, 17, 0},  {6, 0, 0, 16, 17, 0},
        {7, 80, 34, 16, 17, 0},   {8, 96, 34, 16, 17, 0},  {9, 80, 0, 16, 17, 0},
        {10, 96, 17, 16, 17, 0},  {11, 112, 0, 16, 17, 0}, {12, 160, 0, 16, 22, 0},
        {13, 32, 0, 16, 17, 0},   {14, 166, 26, 26, 25, 0}, {15, 144, 34, 16, 17, 0},
    };
    // Ties the table above to the game's own: a kind added there fails here until it has a row.
    ASSERT_EQ(genresObjet().count, 15);
    CaldrithFeuilles f;
    for (const auto& c : cas) {
        f.jeu.videListes();
        f.jeu.ajouteObjet(c.kind, 100, 60, 0, 0);
        Objet* o = premier(f.jeu);
        EXPECT_EQ(o->getAnimMax(), c.animMax) << c.kind;
        // The size is set by the first draw and not when the pickup is laid. Kinds 12 and 14
        // differ from the default, so they show the change best.
        EXPECT_EQ(o->getW(), 16) << c.kind; // 16 by 17 until drawn
        EXPECT_EQ(o->getH(), 17) << c.kind;
        f.efface();
        f.jeu.getObjets()->draw(f.ecran.get());
        EXPECT_EQ(o->getW(), c.w) << c.kind;
        EXPECT_EQ(o->getH(), c.h) << c.kind;
        const Source s = f.a(100, 60);
        EXPECT_EQ(s.feuille, OBJETS) << c.kind;
        EXPECT_EQ(s.x, c.x) << c.kind;
        EXPECT_EQ(s.y, c.y) << c.kind;
        // The checks above read a single pixel's source; this one covers the whole w by h picture.
        EXPECT_TRUE(f.montre(100, 60, c.w, c.h, OBJETS)) << c.kind;
    }
}

// The draw paints the current frame before it steps, so 48 appears twice: the second draw still
// paints it, then moves on. The frames are 16 apart, 48, 64 and 80, and the fifth draw is back at
// 48.
TEST(Objet, MoneySparklesThroughThreeFramesEvenWhileTheGameIsStopped) {
    CaldrithFeuilles f;
    f.jeu.ajouteObjet(2, 100, 60, 0, 0);
    f.jeu.setStop(true);
    // A frame is drawn, then the clock moves it on.
    const int attendus[] = {48, 48, 64, 80, 48};
    for (int x : attendus) {
        f.efface();
        f.jeu.getObjets()->draw(f.ecran.get());
        EXPECT_EQ(f.a(100, 60).x, x);
        fakeClock().advance(121);
    }
}

// One and the same pickup is drawn at both bow levels, so its picture must be chosen at each draw
// and not fixed when it was laid.
TEST(Objet, ArrowsShowTheSilverArrowOnceTheBowIsAtLevel5) {
    CaldrithFeuilles f;
    f.jeu.ajouteObjet(5, 100, 60, 0, 0);
    for (int arc : {1, 5}) {
        f.joueur->trouveObjet(0, arc);
        f.efface();
        f.jeu.getObjets()->draw(f.ecran.get());
        EXPECT_EQ(f.a(100, 60).x, arc == 5 ? 208 : 64);
        EXPECT_EQ(f.a(100, 60).y, arc == 5 ? 17 : 34);
    }
}

// Height tells whether the pickup was drawn: kind 12 goes from 17 to 22 at its first draw, so 17
// means it was skipped. Tiles 29 and 40 test both ends of the range.
TEST(Objet, AGroundTileOf30To39HidesAPickupUntilItChanges) {
    for (int tuile : {29, 30, 35, 39, 40}) {
        Heros h(2, 2, {{6, 4, tuile, 0, 0, 0}});
        h.jeu.ajouteObjet(12, 96, 64, 0, 0); // its middle in cell (6, 4)
        h.jeu.getObjets()->draw(h.ecran);
        const bool cache = tuile >= 30 && tuile <= 39;
        EXPECT_EQ(premier(h.jeu)->getH(), cache ? 17 : 22) << tuile;
    }
}

// Gains are cut at the limit, not refused: 95 rubis and 20 more stop at 99, and 28 arrows and 5
// more stop at 30. A pickup is used up even when it adds nothing, as with a bomb taken at 10 of
// 10.
TEST(Objet, TakingTheCommonKindsFillsTheHeroUpToHisLimits) {
    const struct {
        int kind;
        int rubis, fleches, bombes; // before
        int rubisApres, flechesApres, bombesApres;
        int boostVie, boostMagie;
        int son;
    } cas[] = {
        {1, 10, 0, 0, 11, 0, 0, 0, 0, 14},  {2, 10, 0, 0, 15, 0, 0, 0, 0, 14},
        {3, 10, 0, 0, 30, 0, 0, 0, 0, 14},  {3, 95, 0, 0, 99, 0, 0, 0, 0, 14}, // the purse's limit
        {5, 0, 3, 0, 0, 8, 0, 0, 0, 13},    {5, 0, 28, 0, 0, 30, 0, 0, 0, 13}, // the quiver's
        {6, 0, 0, 4, 0, 0, 5, 0, 0, 13},    {6, 0, 0, 10, 0, 0, 10, 0, 0, 13}, // the bag's
        {7, 0, 0, 0, 0, 0, 0, 0, 4, 13},    {8, 0, 0, 0, 0, 0, 0, 0, 8, 37},
    };
    for (const auto& c : cas) {
        Heros h;
        Joueur* j = h.heros();
        j->setRubisMax(99);
        j->setFlecheMax(30);
        j->setBombeMax(10);
        j->setRubis(c.rubis);
        j->setFleche(c.fleches);
        j->setBombe(c.bombes);
        j->setMagie(0); // a limit of 32: jars of 32 / 8 and 32 / 4
        // Puts a known 0 in the last sound, so the number read afterwards comes from the pickup.
        h.audio.playSound(0);
        ramasseSousLui(h, c.kind);
        EXPECT_EQ(premier(h.jeu)->getVie(), 0) << c.kind;
        EXPECT_EQ(j->getRubis(), c.rubisApres) << c.kind;
        EXPECT_EQ(j->getFleche(), c.flechesApres) << c.kind;
        EXPECT_EQ(j->getBombe(), c.bombesApres) << c.kind;
        EXPECT_EQ(j->getBoostMagie(), c.boostMagie) << c.kind;
        EXPECT_EQ(h.dernierSon(), c.son) << c.kind;
        EXPECT_FALSE(h.jeu.getText()) << c.kind;
    }
}

TEST(Objet, AHeartPlays15OnlyAtFullLifeAndTwoInOneFrameAddFour) {
    for (bool pleine : {true, false}) {
        Heros h;
        Joueur* j = h.heros();
        j->setVie(pleine ? j->getVieMax() : 2);
        // Clears the pending boost, so the 4 expected below comes from the two hearts alone, 2
        // each.
        j->setBoostVie(-j->getBoostVie());
        h.audio.playSound(0);
        h.jeu.ajouteObjet(4, 160, 168, 0, 0);
        h.jeu.ajouteObjet(4, 162, 170, 0, 0);
        h.jeu.testRamasse(160, 168, 16, 16);
        EXPECT_EQ(j->getBoostVie(), 4) << pleine;
        // Below full life the 0 played beforehand is still the last sound, which shows that the
        // hearts made none.
        EXPECT_EQ(h.dernierSon(), pleine ? 15 : 0);
    }
}

// At 32 the magic is at its limit and the jar sounds like an ordinary pickup; at 10 there is room
// to fill and it plays 37.
TEST(Objet, TheLargeJarPlays13AtFullMagicAnd37Below) {
    for (bool pleine : {true, false}) {
        Heros h;
        h.heros()->setMagie(pleine ? 32 : 10);
        h.audio.playSound(0);
        ramasseSousLui(h, 8);
        EXPECT_EQ(h.dernierSon(), pleine ? 13 : 37);
    }
}

// The entry a pickup sets comes from different places. Kind 9 uses its own index, here 12. Kind 11
// uses the zone less 12, so zone 18 sets heart and crystal 6, which is why the zone is set before
// the pickup is taken. Kind 13 marks chest entry (9, 9).
TEST(Objet, TheStoryPickupsOpenTheirFindTextAndRecordWhatTheyAre) {
    const struct {
        int kind, zone, index;
        int texte;
        int coeur, cristal; // the entries it sets, -1 none
    } cas[] = {
        {9, 21, 12, 3, 12, -1},   {10, 21, 0, 2, -1, -1},  {11, 12, 0, 72, 0, 0},
        {11, 18, 0, 72, 6, 6},    {12, 21, 0, 86, 7, -1},  {13, 21, 0, 70, -1, -1},
        {14, 21, 0, 97, -1, -1},  {15, 21, 0, 130, -1, -1},
    };
    for (const auto& c : cas) {
        Heros h;
        h.jeu.setZone(c.zone);
        Joueur* j = h.heros();
        ramasseSousLui(h, c.kind, c.index);
        EXPECT_TRUE(h.jeu.getText()) << c.kind;
        EXPECT_EQ(h.jeu.getTexte()->getId(), c.texte) << c.kind;
        EXPECT_EQ(j->getTrouve(), c.texte) << c.kind;
        EXPECT_EQ(h.dernierSon(), 19) << c.kind;
        // Every entry is read, not just the expected one, so a pickup that also marks a wrong
        // heart or crystal fails.
        for (int i = 0; i < Joueur::NB_COEURS; i++)
            EXPECT_EQ(j->getCoeur(i) != 0, i == c.coeur) << c.kind << " heart " << i;
        for (int i = 0; i < 7; i++)
            EXPECT_EQ(j->hasCristal(i), i == c.cristal) << c.kind << " crystal " << i;
        EXPECT_EQ(j->getCoffre(9, 9), c.kind == 13) << c.kind;
    }
}

TEST(Objet, OnlyTheKeptPickupsOutlastARoomEntryAndTakenOnesLeaveTheChain) {
    Heros h;
    h.jeu.videListes(); // the home's own pickups out of the count
    h.jeu.ajouteObjet(1, 16, 16, 0, 0);
    h.jeu.ajouteObjet(9, 48, 16, 20, 1);
    h.jeu.ajouteObjet(2, 80, 16, 0, 0);
    h.jeu.ajouteObjet(15, 160, 168, 0, 1);
    // Stands for a room entry. The pickups laid with a last argument of 1, kinds 9 and 15, stay
    // and keep their order; the two laid with 0 go.
    h.jeu.replace();
    std::vector<int> restent;
    for (Objet* o = h.jeu.getObjets()->getSuivant(); o; o = o->getSuivant())
        restent.push_back(o->getType());
    EXPECT_EQ(restent, (std::vector<int>{9, 15}));
    h.jeu.testRamasse(160, 168, 16, 16); // the bow
    // Taking a pickup just sets its life to 0; this draw is what unlinks it. Without it the bow
    // would still follow the heart piece in the list.
    h.jeu.getObjets()->draw(h.ecran);
    Objet* reste = h.jeu.getObjets()->getSuivant();
    ASSERT_NE(reste, nullptr);
    EXPECT_EQ(reste->getType(), 9);
    EXPECT_EQ(reste->getSuivant(), nullptr);
}

// Kinds come in as plain numbers, so one below the table, the first past its 15 rows and a far one
// must neither read outside it nor stop the game. Such a pickup still goes away when touched, but
// gives no rubis and opens no text.
TEST(Objet, AKindOutsideTheTableIsTakenForNothingAndNeverDrawn) {
    for (int kind : {-1, 16, 999}) {
        Heros h;
        const int rubis = h.heros()->getRubis();
        h.jeu.ajouteObjet(kind, 160, 168, 0, 0);
        h.jeu.getObjets()->draw(h.ecran);
        EXPECT_EQ(premier(h.jeu)->getW(), 16) << kind;
        h.jeu.testRamasse(160, 168, 16, 16);
        EXPECT_EQ(premier(h.jeu)->getVie(), 0) << kind;
        EXPECT_EQ(h.heros()->getRubis(), rubis);
        EXPECT_FALSE(h.jeu.getText());
    }
}

// The pickup has not been drawn, so it measures 16 by 17, and it must overlap the body by more
// than the margin. At x = 173 it shares columns 173 to 175, three pixels, and is taken; at 174 it
// shares two and is not. At the bottom the margin is 2 + 4 = 6: y = 177 shares seven rows, 178
// shares six. At the top, 154 shares three rows and 153 two.
TEST(Objet, TheHerosLowerBodyTakesAPickupWithItsMargins) {
    const struct {
        int x, y;
        bool pris;
    } cas[] = {
        {160, 176, true},                   // under his feet (160, 168, 16 by 16)
        {173, 176, true},  {174, 176, false}, // 2 pixels of margin on the sides
        {147, 176, true},  {146, 176, false},
        {160, 177, true},  {160, 178, false}, // 4 more at the bottom
        {160, 154, true},  {160, 153, false},
    };
    for (const auto& c : cas) {
        Heros h;
        h.jeu.ajouteObjet(1, c.x, c.y, 0, 0);
        // No rectangle is passed here, unlike in testRamasse, so the game works out the body from
        // the hero's own position.
        h.jeu.testFin();
        EXPECT_EQ(premier(h.jeu)->getVie() == 0, c.pris) << c.x << " " << c.y;
    }
}

} // namespace
