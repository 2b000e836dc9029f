// Play's keys: Return on the pause menu, the menu's cursor, the item key, the
// lift key, the sword and the look-around.
#include "CaldrithWorld.h"
#include "Joueur.h"

#include <gtest/gtest.h>

namespace {

class PlayKeys : public testing::Test {
  protected:
    CaldrithWorld w;
    Joueur* hero() { return w.jeu.getJoueur(); }
    void SetUp() override {
        w.jeu.init(1);
        w.clavier().setMode(0);
        w.jeu.setText(false);
    }
};

TEST_F(PlayKeys, ReturnOpensAndClosesThePauseMenu) {
    w.appui(SDLK_RETURN);
    EXPECT_TRUE(w.jeu.getMenu());
    EXPECT_TRUE(w.jeu.getStop());
    w.appui(SDLK_RETURN);
    EXPECT_FALSE(w.jeu.getMenu());
}

TEST_F(PlayKeys, TheMenuCursorWrapsRoundItsThreeByFourGrid) {
    const struct {
        int depuis;
        SDLKey touche;
        int vers;
    } cas[] = {{0, SDLK_LEFT, 2},  {2, SDLK_RIGHT, 0}, {4, SDLK_RIGHT, 5}, {0, SDLK_UP, 9},
               {10, SDLK_DOWN, 1}, {7, SDLK_UP, 4},    {11, SDLK_LEFT, 10}, {5, SDLK_DOWN, 8}};
    w.appui(SDLK_RETURN);
    ASSERT_TRUE(w.jeu.getMenu());
    for (const auto& c : cas) {
        hero()->setObjet(c.depuis);
        const int sons = w.audio.getNbSonsDemandes();
        w.appui(c.touche);
        EXPECT_EQ(hero()->getObjet(), c.vers) << c.depuis << " " << c.touche;
        EXPECT_EQ(w.audio.getNbSonsDemandes(), sons + 1);
        EXPECT_EQ(w.audio.getDernierSon(), 3);
    }
}

// The selected slot, the hero's equipment and what the item key starts.
TEST_F(PlayKeys, TheItemKeyBySlotAsATable) {
    const struct {
        int slot;
        int objet, niveau; // an item to own first (-1 none)
        int bombes, magie;
        int bouteille;     // bottle slot - 9 set to 2 first (-1 none)
        int anim;          // expected after the press
        int bombesApres;   // a bomb is laid, and the hero stands again at once
    } cas[] = {
        {0, 0, 1, 0, 32, -1, 5, 0},   {0, -1, 0, 0, 32, -1, 0, 0},  {1, 1, 1, 0, 32, -1, 6, 0},
        {2, 2, 1, 3, 32, -1, 0, 2},   {2, 2, 1, 0, 32, -1, 0, 0},   {3, 3, 1, 0, 32, -1, 8, 0},
        {4, 4, 1, 0, 32, -1, 9, 0},   {5, 5, 1, 0, 32, -1, 10, 0},  {5, 5, 1, 0, 0, -1, 0, 0},
        {6, 6, 1, 0, 32, -1, 11, 0},  {7, 7, 1, 0, 32, -1, 0, 0},   {9, -1, 0, 0, 32, 0, 12, 0},
        {11, -1, 0, 0, 32, 2, 12, 0}, {10, -1, 0, 0, 32, -1, 0, 0},
    };
    for (const auto& c : cas) {
        CaldrithWorld m;
        m.jeu.init(1);
        m.clavier().setMode(0);
        m.jeu.setText(false);
        Joueur* j = m.jeu.getJoueur();
        for (int i = 0; i < 3; i++)
            j->setBouteille(i, 0);
        j->trouveObjet(2, 0);
        if (c.objet >= 0) j->trouveObjet(c.objet, c.niveau);
        j->setBombe(c.bombes);
        j->setMagie(c.magie);
        if (c.bouteille >= 0) j->setBouteille(c.bouteille, 2);
        j->setObjet(c.slot);
        j->setVie(j->getVieMax() - 1); // a red potion has something to mend
        m.tenir({SDLK_x});
        EXPECT_EQ(j->getTypeAnim(), c.anim) << "slot " << c.slot;
        EXPECT_EQ(j->getBombe(), c.bombesApres) << "slot " << c.slot;
        j->setTypeAnim(0);
        m.tenir({SDLK_x}); // held: once per press
        EXPECT_EQ(j->getTypeAnim(), 0) << "slot " << c.slot;
    }
}

TEST_F(PlayKeys, TheLiftKeyThrowsWhatIsCarriedOncePerPress) {
    hero()->setTypeAnim(17);
    w.tenir({SDLK_c});
    EXPECT_EQ(hero()->getTypeAnim(), 20);
    hero()->setTypeAnim(17);
    w.tenir({SDLK_c});
    EXPECT_EQ(hero()->getTypeAnim(), 17);
    w.tenir({});
    w.tenir({SDLK_c});
    EXPECT_EQ(hero()->getTypeAnim(), 20);
}

TEST_F(PlayKeys, TheSwordStrikesOncePerPressAndOnlyWithASword) {
    w.tenir({SDLK_z});
    EXPECT_EQ(hero()->getTypeAnim(), 0);
    w.tenir({});
    hero()->setEpee(1);
    w.tenir({SDLK_w});
    EXPECT_EQ(hero()->getTypeAnim(), 2);
    EXPECT_NE(hero()->getCharge(), 0);
}

TEST_F(PlayKeys, LeftCtrlLooksAroundUpToSixtyFour) {
    for (int i = 0; i < 40; i++)
        w.tenir({SDLK_LCTRL, SDLK_LEFT, SDLK_DOWN});
    EXPECT_EQ(w.jeu.getVueHorz(), -64);
    EXPECT_EQ(w.jeu.getVueVert(), 64);
    w.tenir({}); // the view comes back by 4 a frame
    EXPECT_EQ(w.jeu.getVueHorz(), -60);
    EXPECT_EQ(w.jeu.getVueVert(), 60);
}

} // namespace
