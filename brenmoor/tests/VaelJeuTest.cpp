// The demon form in play: the gauge, the mask's key and slot, and the
// villages that refuse one form or the other.
#include "HerosFixture.h"

#include <gtest/gtest.h>

namespace {

// Places inside the village areas of zones 3, 7, 11 and 13, and a house.
struct Village {
    int zone, x, y;
    // True where the demon is turned away and the hero let in, false for the reverse; each place
    // refuses exactly one form.
    bool refuseDemon;
};
const Village VILLAGES[] = {
    {3, 400, 400, true}, {7, 400, 400, true}, {13, 600, 500, true}, {11, 400, 400, false}};

} // namespace

TEST(VaelJeu, VillagesRefuseOneFormWithText129) {
    for (const Village& v : VILLAGES)
        for (bool demon : {false, true}) {
            SCOPED_TRACE(testing::Message() << v.zone << (demon ? " demon" : " hero"));
            Heros w(v.zone, v.x, v.y, 1280, 960);
            if (demon) w.heros()->setVael(true);
            // Entering the form can open a text of its own, so it is cleared first and a 129 read
            // below comes from testVillage.
            w.jeu.setText(false);
            // Zone 11 has refuseDemon false, so the hero (demon false) matches and is refused,
            // while the demon differs and gets 0.
            const bool refuse = demon == v.refuseDemon;
            EXPECT_EQ(w.jeu.testVillage(v.x, v.y), refuse ? 1 : 0);
            EXPECT_EQ(w.texte(), refuse ? 129 : 0);
        }
    Heros maison(50, 100, 100, 320, 240);
    maison.heros()->setVael(true);
    maison.jeu.setText(false);
    EXPECT_EQ(maison.jeu.testVillage(100, 100), 0) << "houses never refuse";
}

TEST(VaelJeu, TheMaskTurnsTheFormOnAndOffOutsideVillages) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    j->trouveObjet(14, 2);
    j->setTutoriel(2);
    w.frame({SDLK_o});
    EXPECT_TRUE(j->getVael());
    EXPECT_EQ(j->getObjet(), 8);
    EXPECT_EQ(w.dernierSon(), 1);
    w.frame({SDLK_o});
    EXPECT_TRUE(j->getVael()) << "once per press";
    w.frame();
    w.frame({SDLK_x});
    EXPECT_FALSE(j->getVael()) << "the mask slot's item key";
    EXPECT_EQ(w.dernierSon(), 2);
}

TEST(VaelJeu, AMaskOfLevel1DoesNothing) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    j->trouveObjet(14, 1);
    j->setObjet(8);
    // The mask is tried through its own key and then through the item key with slot 8 selected;
    // neither path may skip the level.
    w.frame({SDLK_o});
    w.frame({SDLK_x});
    EXPECT_FALSE(j->getVael());
}

TEST(VaelJeu, InAVillageTheMaskIsRefusedWithText128) {
    Heros w(3, 400, 400, 1280, 960);
    Joueur* j = w.heros();
    j->trouveObjet(14, 2);
    w.frame({SDLK_o});
    EXPECT_FALSE(j->getVael());
    EXPECT_EQ(w.texte(), 128);
}

TEST(VaelJeu, InDemonFormOnlyTheMaskSlotAnswersTheItemKey) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    j->trouveObjet(14, 2);
    j->trouveObjet(0, 2);
    j->setFleche(10);
    j->setVael(true);
    w.jeu.setText(false);
    j->setObjet(0);
    w.frame({SDLK_x});
    EXPECT_EQ(j->getTypeAnim(), 0) << "the bow does nothing in demon form";
    j->setObjet(8);
    // The key is still held from the bow's frame, so choosing the mask slot must not turn this
    // frame into a new press; the empty frame after it releases the key.
    w.frame({SDLK_x});
    EXPECT_TRUE(j->getVael()) << "the latch was set by the refused press";
    w.frame();
    w.frame({SDLK_x});
    EXPECT_FALSE(j->getVael());
}

TEST(VaelJeu, EnteringTheFormExplainsItOrWarnsInAVillage) {
    // With the tutorial left as it starts, entering shows 393; in a village at stage 3 it shows
    // 130; at stage 2 outside one, nothing.
    Heros w(2, 160, 160);
    w.heros()->setVael(true);
    EXPECT_EQ(w.texte(), 393);
    Heros v(7, 400, 400, 1280, 960);
    v.heros()->setTutoriel(3);
    v.heros()->setVael(true);
    EXPECT_EQ(v.texte(), 130);
    Heros t(2, 160, 160);
    t.heros()->setTutoriel(2);
    t.heros()->setVael(true);
    EXPECT_EQ(t.texte(), 0);
}

TEST(VaelJeu, TheGaugeFillsWithHurtAndTransformsAtItsMaximum) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    // Each point of life lost adds one to the gauge: 20 to 18 gives 2, then 18 to 15 gives 5,
    // where the form starts.
    j->setVieMax(20);
    j->setVie(20);
    j->setVie(18);
    EXPECT_EQ(j->getVaeljauge(), 2);
    EXPECT_FALSE(j->getVael());
    j->setVie(15);
    EXPECT_EQ(j->getVaeljauge(), 5);
    EXPECT_TRUE(j->getVael());
    j->setVie(10);
    EXPECT_EQ(j->getVaeljauge(), 5) << "hurt in demon form does not fill it";
}

TEST(VaelJeu, TheMenuCursorWrapsRoundTheGrid) {
    struct Cas {
        int depart, key, arrivee;
    };
    // Slots lie in four rows of three, and a move wraps within its own row or column: left from 0
    // ends at 2, up from 1 lands on 10 in the bottom row.
    const Cas cas[] = {{0, SDLK_LEFT, 2},  {2, SDLK_RIGHT, 0}, {4, SDLK_LEFT, 3},  {1, SDLK_UP, 10},
                       {10, SDLK_DOWN, 1}, {4, SDLK_DOWN, 7},  {11, SDLK_RIGHT, 9}};
    for (const Cas& c : cas) {
        Heros w(2, 160, 160);
        Joueur* j = w.heros();
        w.jeu.setMenu(true);
        j->setObjet(c.depart);
        w.frame({c.key});
        EXPECT_EQ(j->getObjet(), c.arrivee) << c.depart << " " << c.key;
        w.frame({c.key});
        EXPECT_EQ(j->getObjet(), c.arrivee) << "once per press";
    }
}
