// The hero's steps: walking, running, walls and corners, pushing, ice, water,
// holes and the history he comes back by.
#include "HerosFixture.h"
#include "Pnj.h"
#include "Projectile.h"
#include "ZoneRect.h"

#include <gtest/gtest.h>

namespace {

const int MUR = 1, GLACE = 13, EAU = 12, TROU = -1;

TEST(JoueurMouvement, ArrowsWalkTwoPixelsAndTheBootsRunFour) {
    const struct {
        SDLKey fleche;
        bool course, bottes;
        int dx, dy;
        Direction face;
    } cas[] = {
        {SDLK_RIGHT, false, false, 2, 0, E}, {SDLK_LEFT, false, false, -2, 0, W},
        {SDLK_UP, false, false, 0, -2, N},   {SDLK_DOWN, false, false, 0, 2, S},
        {SDLK_RIGHT, true, true, 4, 0, E},   {SDLK_UP, true, true, 0, -4, N},
        {SDLK_RIGHT, true, false, 2, 0, E}, // Shift without the boots walks
    };
    // Each row gets a fresh hero, so the offsets count from the start at (160, 160) and no facing
    // is left over.
    for (const auto& c : cas) {
        Heros h;
        h.heros()->trouveObjet(10, c.bottes ? 1 : 0); // a new game has them
        if (c.course)
            h.frame({c.fleche, SDLK_LSHIFT});
        else
            h.frame({c.fleche});
        EXPECT_EQ(h.heros()->getX(), 160 + c.dx) << c.fleche;
        EXPECT_EQ(h.heros()->getY(), 160 + c.dy) << c.fleche;
        EXPECT_EQ(h.heros()->getDirection(), c.face) << c.fleche;
        EXPECT_EQ(h.heros()->getTypeAnim(), 1) << c.fleche;
        h.frame();
        EXPECT_EQ(h.heros()->getTypeAnim(), 0) << c.fleche;
    }
}

TEST(JoueurMouvement, ARunnerOffTheFourPixelGridStepsTwoBackOntoIt) {
    Heros h;
    h.heros()->trouveObjet(10, 1);
    h.place(162, 162);
    // 162 is no multiple of 4, so the first running frame steps only 2 on each axis, to 164; the
    // next takes the full 4, to 168. Caps lock makes him run as Shift does.
    h.frame({SDLK_RIGHT, SDLK_DOWN, SDLK_CAPSLOCK});
    EXPECT_EQ(h.heros()->getX(), 164);
    EXPECT_EQ(h.heros()->getY(), 164);
    h.frame({SDLK_RIGHT, SDLK_CAPSLOCK});
    EXPECT_EQ(h.heros()->getX(), 168);
}

TEST(JoueurMouvement, ADiagonalKeepsTheFacingItStartedWith) {
    Heros h;
    h.place(160, 160, N);
    h.frame({SDLK_UP, SDLK_LEFT});
    EXPECT_EQ(h.heros()->getDirection(), N);
    // East is neither of the two held arrows, so he has to turn, and left wins over up. From then
    // on west is a held arrow and the next frame keeps it.
    h.place(160, 160, E);
    h.frame({SDLK_UP, SDLK_LEFT});
    EXPECT_EQ(h.heros()->getDirection(), W);
    h.frame({SDLK_UP, SDLK_LEFT});
    EXPECT_EQ(h.heros()->getDirection(), W);
}

TEST(JoueurMouvement, AWallStopsTheStepAndHoldingOnStartsThePush) {
    Heros h;
    h.cellule(176, 176, MUR); // right of the feet box (160..175, 168..183)
    h.frame({SDLK_RIGHT});
    EXPECT_EQ(h.heros()->getX(), 160);
    EXPECT_EQ(h.heros()->getPousse(), 1);
    // The first blocked frame counted 1; nine more steps against the wall make ten, and by then
    // the pose is the push, 21.
    for (int i = 0; i < 9; i++)
        h.pas();
    EXPECT_EQ(h.heros()->getTypeAnim(), 21);
}

TEST(JoueurMouvement, NoPushOnIceInWaterWhileChargingCarryingAsARabbitOrHurt) {
    const struct {
        const char* cas;
        int sol;
    } sols[] = {{"ice", GLACE}, {"water", EAU}};
    for (const auto& s : sols) {
        Heros h;
        h.cellule(176, 176, MUR);
        // Puts the ground under all four 8-pixel quarters of the feet box. The wall is the one
        // that starts a push in the test above, so a count of 0 comes from the ground.
        for (int x : {160, 168})
            for (int y : {168, 176})
                h.cellule(x, y, s.sol);
        h.heros()->moveX(2, 1);
        EXPECT_EQ(h.heros()->getPousse(), 0) << s.cas;
    }
    // One state per turn against the same wall: charging, carrying, a rabbit, then type 19 for
    // hurt. moveX is called directly, so no key handling comes between the state and the step.
    for (int k = 0; k < 4; k++) {
        Heros h;
        h.cellule(176, 176, MUR);
        Joueur* j = h.heros();
        j->setEpee(1);
        if (k == 0) j->chargeSpin();
        if (k == 1) j->setPorte(2);
        if (k == 2) j->setLapin();
        if (k == 3) j->setTypeAnim(19);
        j->moveX(2, 1);
        EXPECT_EQ(j->getPousse(), 0) << k;
    }
}

TEST(JoueurMouvement, TheRoomsBoundsRefuseTheStepWithoutAPush) {
    Heros h(1, 1); // 320 by 240
    Joueur* j = h.heros();
    h.place(2, 2);
    // 2 - 2 = 0: a step that lands on the edge itself is already refused, on both axes.
    j->moveX(-2, 1);
    j->moveY(-2, 1);
    EXPECT_EQ(j->getX(), 2);
    EXPECT_EQ(j->getY(), 2);
    h.place(2, 222);
    j->moveY(2, 1); // its bottom would reach 240
    EXPECT_EQ(j->getY(), 222);
    EXPECT_EQ(j->getPousse(), 0);
    h.place(2, 2);
    j->moveY(2, 1);
    EXPECT_EQ(j->getY(), 4);
}

TEST(JoueurMouvement, ACharacterInTheWayBlocksWithoutAPush) {
    Heros h;
    h.jeu.ajoutePnj(1, 178, 160, 0);
    Pnj* p = static_cast<Pnj*>(h.jeu.getPnj()->getSuivant());
    ASSERT_NE(p, nullptr);
    // Gives the character a box shaped like the hero's feet box: x 178..193, y 168..183. The
    // hero's covers x 160..175, so a step of 2 would end at 177 and miss it; the step of 4 reaches
    // 179 and is refused.
    p->getZoneBase()->setZone(new SDL_Rect{0, 8, 16, 16});
    h.heros()->moveX(4, 1);
    EXPECT_EQ(h.heros()->getX(), 160);
    EXPECT_EQ(h.heros()->getPousse(), 0);
}

// The feet box is (x, y + 8, 16, 16); blocked straight ahead by an 8 by 8
// piece of wall under one half of it, the hero slides 2 pixels round it.
TEST(JoueurMouvement, ABlockedStraightStepSlidesRoundTheCorner) {
    const struct {
        SDLKey fleche;
        Direction face;
        int murX, murY; // the wall quarter's corner
        int x, y;       // where the hero stands
        int dx, dy;     // the slide
    } cas[] = {
        {SDLK_UP, N, 176, 160, 164, 160, -2, 0},    {SDLK_UP, N, 152, 160, 156, 160, 2, 0},
        {SDLK_DOWN, S, 176, 192, 164, 168, -2, 0},  {SDLK_DOWN, S, 152, 192, 156, 168, 2, 0},
        {SDLK_LEFT, W, 136, 176, 144, 160, 0, -2},  {SDLK_LEFT, W, 136, 168, 144, 160, 0, 2},
        {SDLK_RIGHT, E, 176, 176, 160, 160, 0, -2}, {SDLK_RIGHT, E, 176, 168, 160, 160, 0, 2},
    };
    for (const auto& c : cas) {
        Heros h;
        // One 8-pixel square, so half the feet box stays free. First row: the hero at x 164 covers
        // 164..179, the wall 176..183; going up he is caught on the right, so he slides left to
        // 162.
        h.monde()->setMurs(c.murX / 8, c.murY / 8, MUR);
        h.place(c.x, c.y, c.face);
        h.frame({c.fleche});
        EXPECT_EQ(h.heros()->getX(), c.x + c.dx) << c.fleche << " " << c.murX << "," << c.murY;
        EXPECT_EQ(h.heros()->getY(), c.y + c.dy) << c.fleche << " " << c.murX << "," << c.murY;
    }
}

TEST(JoueurMouvement, TwoArrowsHeldNeverSlideRoundACorner) {
    Heros h;
    // Same wall and place as the first row above. A slide on top of the step left would end at
    // 160, so 162 tells the two apart.
    h.monde()->setMurs(176 / 8, 160 / 8, MUR);
    h.place(164, 160, N);
    h.frame({SDLK_UP, SDLK_LEFT});
    EXPECT_EQ(h.heros()->getX(), 162); // the step left, and no slide
    EXPECT_EQ(h.heros()->getY(), 160);
}

TEST(JoueurMouvement, ASlideNeedsTheHeroToFaceTheWayHeMoves) {
    Heros h;
    h.monde()->setMurs(176 / 8, 160 / 8, MUR);
    h.place(164, 160, E);
    // Called directly, because a frame with the up arrow would first turn him north, and then the
    // slide would be allowed.
    h.heros()->moveY(-2, 1);
    EXPECT_EQ(h.heros()->getX(), 164);
    EXPECT_EQ(h.heros()->getY(), 160);
}

TEST(JoueurMouvement, IceStoresMomentumAndGlidesAfterTheArrowIsLetGo) {
    Heros h;
    for (int x = 0; x < 640; x += 16)
        for (int y = 128; y < 224; y += 16)
            h.cellule(x, y, GLACE);
    for (int i = 0; i < 20; i++)
        h.frame({SDLK_RIGHT});
    EXPECT_EQ(h.heros()->getGlisseElan(), 64);
    const int x = h.heros()->getX();
    h.frame();
    EXPECT_EQ(h.heros()->getX(), x + 2);
    // One glide frame has passed and thirty more follow, but just 16 of the 31 move him: the glide
    // has run out by then.
    for (int i = 0; i < 30; i++)
        h.frame();
    EXPECT_EQ(h.heros()->getX(), x + 32); // 16 frames of 2 pixels
    EXPECT_EQ(h.heros()->getGlisseReste(), 0);
    // Off the ice, or any action but walking, loses the momentum.
    for (int i = 0; i < 5; i++)
        h.frame({SDLK_RIGHT});
    EXPECT_GT(h.heros()->getGlisseElan(), 0);
    h.heros()->setEpee(1);
    h.heros()->setTypeAnim(2);
    h.frame();
    EXPECT_EQ(h.heros()->getGlisseElan(), 0);
}

TEST(JoueurMouvement, TheHistoryKeepsEightPlacesAndSkipsAStill) {
    Heros h;
    Joueur* j = h.heros();
    for (int i = 1; i <= 10; i++) {
        j->setX(160 + 2 * i);
        j->savePrec();
        // The second save of the same place must add nothing. The ten places run from 162 to 180,
        // newest at index 0, so index 7 is 180 - 14 = 166; with repeats stored it would be 174.
        j->savePrec();
    }
    EXPECT_EQ(j->getPrecX(0), 180);
    EXPECT_EQ(j->getPrecX(7), 166);
}

TEST(JoueurMouvement, DeepWaterSwimsWithTheFlippersElseDrownsAndComesBack) {
    Heros h;
    for (int x = 192; x < 320; x += 16)
        for (int y = 128; y < 240; y += 16)
            h.cellule(x, y, EAU);
    Joueur* j = h.heros();
    j->trouveObjet(7, 1);
    h.place(176, 160, E);
    for (int i = 0; i < 10; i++)
        h.frame({SDLK_RIGHT});
    EXPECT_EQ(j->getTypeAnim(), 4);
    EXPECT_EQ(j->getObjet(), 7);
    h.frame();
    EXPECT_EQ(j->getTypeAnim(), 14);
    const int projectiles = h.jeu.getProjectile()->getSuivant() ? 1 : 0;
    EXPECT_EQ(projectiles, 1); // one splash
    // Back on land: standing.
    for (int i = 0; i < 20; i++)
        h.frame({SDLK_LEFT});
    EXPECT_EQ(j->getTypeAnim(), 1);

    // Without them he sinks, costs one life and is back where he stood 8 places ago.
    Heros g;
    for (int x = 192; x < 320; x += 16)
        for (int y = 128; y < 240; y += 16)
            g.cellule(x, y, EAU);
    Joueur* k = g.heros();
    g.place(176, 160, E);
    // Stops as soon as the sinking starts, type 13, so the history read below is the one the
    // drowning uses.
    for (int i = 0; i < 30 && k->getTypeAnim() != 13; i++)
        g.frame({SDLK_RIGHT});
    ASSERT_EQ(k->getTypeAnim(), 13);
    const int xAvant = k->getPrecX(7), yAvant = k->getPrecY(7);
    const int vie = k->getVie();
    g.pas(17);
    EXPECT_EQ(k->getVie(), vie - 1);
    EXPECT_EQ(k->getX(), xAvant);
    EXPECT_EQ(k->getY(), yAvant);
    EXPECT_EQ(k->getTypeAnim(), 0);
    EXPECT_GT(k->getInvincible(), 0);
}

TEST(JoueurMouvement, DrowningWithTheLastLifeKills) {
    Heros h;
    Joueur* j = h.heros();
    j->setVie(1);
    // Sets the drowning pose by hand, so no water is needed. The one life goes to 0 and he ends in
    // type 23, where a survivor goes back to 0.
    j->setTypeAnim(13);
    h.pas(17);
    EXPECT_EQ(j->getVie(), 0);
    EXPECT_EQ(j->getTypeAnim(), 23);
}

TEST(JoueurMouvement, DrowningBackToABlockedPlaceTakesTheSemiSavedOne) {
    Heros h;
    Joueur* j = h.heros();
    j->setX(100);
    j->setY(100);
    // Saved before the hero is moved to (200, 200), so the fallback differs both from where he
    // drowns and from the start in the history.
    j->saveSemiEmpl();
    h.place(200, 200);
    // The oldest place of the history is still the start, (86, 24): shut it.
    h.cellule(86, 32, MUR);
    j->setTypeAnim(13);
    h.pas(17);
    // Shows that the blocked place really was the one he would have come back to.
    EXPECT_EQ(j->getPrecX(7), 86);
    EXPECT_EQ(j->getX(), 100);
    EXPECT_EQ(j->getY(), 100);
}

TEST(JoueurMouvement, AHoleDropsTheHeroWhoLosesLifeByDefenceAndComesBack) {
    // The loss halves with the shield, 4, 2, 1, and stays at 1 from then on.
    const struct { int bouclier, perte; } cas[] = {{0, 4}, {1, 2}, {2, 1}, {3, 1}};
    for (const auto& c : cas) {
        Heros h;
        Joueur* j = h.heros();
        j->setBouclier(c.bouclier);
        // A hole sends him back to this saved place, not to the history as drowning does, so it is
        // put far from the walk.
        j->setX(40);
        j->setY(40);
        j->saveSemiEmpl();
        h.place(160, 160, E);
        for (int x : {176, 192})
            for (int y : {160, 176, 192})
                h.cellule(x, y, TROU);
        for (int i = 0; i < 20 && j->getTypeAnim() != 22; i++)
            h.frame({SDLK_RIGHT});
        ASSERT_EQ(j->getTypeAnim(), 22) << c.bouclier;
        EXPECT_EQ(h.dernierSon(), 12);
        const int vie = j->getVie();
        h.pas(18);
        EXPECT_EQ(j->getVie(), vie - c.perte) << c.bouclier;
        EXPECT_EQ(j->getX(), 40) << c.bouclier;
        EXPECT_EQ(j->getTypeAnim(), 0) << c.bouclier;
    }
}

} // namespace
