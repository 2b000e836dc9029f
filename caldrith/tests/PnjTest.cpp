// The characters: their sizes and sheets by kind, the steps that nothing may
// block, the two story walks, following and talking.
#include "FakeClock.h"
#include "FeuillesCodees.h"
#include "HerosFixture.h"
#include "Pnj.h"
#include "Texte.h"

#include <gtest/gtest.h>

namespace {

// The first character of the game's list (after its head).
Pnj* premier(Jeu& jeu) {
    // The list starts with a head that is not a character. Drawing or reviving through the head
    // reaches the characters behind it, while IA() is called on one character at a time.
    return jeu.getPnj()->getSuivant();
}

TEST(Pnj, EveryKindsSizeStillnessSheetFramesAndBox) {
    // Rows with fewer than four kinds are padded with zeros by the initializer, so {2, 18} is read
    // as 2, 18, 0, 0.
    const struct {
        int kinds[4];
        int w, h;
        bool immo;
        int disposition, animMax;
        int boxY, boxW, boxH;
    } cas[] = {
        {{1, 13, 14, 23}, 16, 25, false, 0, 1, 0, 16, 25},
        {{2, 18}, 16, 24, true, 1, 1, 0, 16, 24},
        {{3}, 16, 23, true, 2, 1, 0, 16, 23},
        {{4}, 16, 17, false, 1, 3, 0, 16, 17},
        {{5}, 13, 16, false, 0, 1, 0, 13, 16},
        {{6}, 15, 16, false, 2, 1, 0, 15, 16},
        {{7, 12, 19, 25}, 16, 25, true, 1, 1, 0, 16, 25},
        {{8}, 16, 23, true, 1, 1, 0, 16, 23},
        {{9}, 16, 27, true, 1, 1, 0, 16, 27},
        {{10, 20}, 16, 26, true, 1, 3, 0, 16, 26},
        {{11}, 16, 24, false, 0, 1, 0, 16, 24},
        {{15}, 16, 23, true, 0, 1, 7, 16, 16},
        {{16}, 32, 48, true, 1, 1, 0, 32, 52},
        {{17}, 18, 25, true, 1, 1, 0, 18, 25},
        {{21}, 17, 25, true, 1, 1, 0, 17, 25},
        {{22}, 16, 29, true, 1, 3, 0, 16, 29},
        {{24}, 16, 21, true, 1, 1, 0, 16, 21},
        {{26}, 39, 30, true, 1, 3, 0, 39, 30},
        {{27, 30, 31}, 16, 17, true, 1, 1, 0, 16, 17},
        {{28}, 25, 35, true, 1, 4, 0, 25, 35},
        {{29}, 21, 27, true, 1, 4, 0, 21, 27},
        {{32}, 16, 23, true, 1, 1, 0, 16, 23},
        // Outside the kinds: no size, no box, no picture.
        {{0, 33, -1}, 0, 0, false, 0, 1, 0, 0, 0},
    };
    Heros h;
    int vus = 0;
    for (const auto& c : cas)
        for (int kind : c.kinds) {
            // A zero in a row that has a size is padding and ends the row. The last row has no
            // size, so its 0 is tested as a real kind, twice because of its own padding.
            if (kind == 0 && c.w != 0) break;
            // Counts the real kinds met, so that the check after the loops fails if a kind from 1
            // to 32 is dropped from the table.
            if (kind >= 1 && kind <= 32) vus++;
            Pnj p(&h.jeu, kind, 40, 50, 7);
            const SDL_Rect* b = p.getZoneBase()->getZone();
            EXPECT_EQ(p.getW(), c.w) << kind;
            EXPECT_EQ(p.getH(), c.h) << kind;
            EXPECT_EQ(p.getImmo(), c.immo) << kind;
            EXPECT_EQ(p.getDisposition(), c.disposition) << kind;
            // Kind 0 differs from the other values outside the range: its last step is 0, while 33
            // and -1 keep 1.
            EXPECT_EQ(p.getAnimMax(), kind == 0 ? 0 : c.animMax) << kind;
            EXPECT_EQ(p.getTypeIA(), 4) << kind;
            EXPECT_EQ(b->x, 0) << kind;
            // The box is relative to the character. Kind 15 is 23 high and its box starts at 7
            // with a height of 16, so it covers only the lower part, 7 + 16 = 23.
            EXPECT_EQ(b->y, c.boxY) << kind;
            EXPECT_EQ(b->w, c.boxW) << kind;
            EXPECT_EQ(b->h, c.boxH) << kind;
            EXPECT_EQ(p.getMessage(), 7) << kind;
        }
    EXPECT_EQ(vus, 32);
}

// The box each kind's sheet shows a frame from, by layout, facing and step.
TEST(Pnj, TheFrameComesFromTheSheetByLayoutFacingAndStep) {
    // Kind 1 is 16 by 25: facing E at step 0 reads column 3, x 48, and facing W at step 1 reads
    // column 2, row 1, so (32, 25). Kind 4 is 16 by 17, and step 2 gives row 2, y 34, in the first
    // column although it faces E.
    const struct {
        int kind; // layouts 0, 1, 2
        Direction d;
        int pas;
        int sx, sy;
    } cas[] = {
        {1, E, 0, 48, 0}, {1, W, 1, 32, 25}, {4, E, 2, 0, 34},
        {6, E, 1, 15, 16}, {6, W, 0, 0, 0},
    };
    for (const auto& c : cas) {
        Heros h;
        ecritFeuilleCodee(h.dir, "data/images/personnage/personnage" + std::to_string(c.kind) + ".png",
                          64, 100, SCENE);
        h.jeu.ajoutePnj(c.kind, 40, 50, 0);
        Pnj* p = premier(h.jeu);
        p->setDirection(c.d);
        p->setImmo(true); // it keeps its facing
        // Each draw after an advance of 241 moves the animation by one step, so the loop leaves
        // the character at step pas.
        for (int k = 0; k < c.pas; k++) {
            fakeClock().advance(241);
            h.jeu.getPnj()->draw(h.ecran);
        }
        // Wipes the frames drawn while stepping, so that the pixel read below comes from the last
        // draw. The clock does not advance before that draw, which keeps the step unchanged.
        fillSurface(h.ecran, {1, 2, 3});
        h.jeu.getPnj()->draw(h.ecran);
        // The character stands at (40, 50) on the map; taking away the view's top left corner
        // gives its place on the screen.
        const Source s = sourceA(h.ecran, 40 - h.jeu.getPhg(0), 50 - h.jeu.getPhg(1));
        EXPECT_EQ(s.feuille, SCENE) << c.kind;
        EXPECT_EQ(s.x, c.sx) << c.kind << " " << c.d;
        EXPECT_EQ(s.y, c.sy) << c.kind << " " << c.d;
    }
}

TEST(Pnj, AStepIsRefusedIntoWallsAndIntoWholeWaterOrHole) {
    // The cells of x 48 to 79, y 32 to 63 take the code; kind 5 is 13 by 16.
    const struct {
        int x;
        int mur;
        bool pris;
    } cas[] = {
        {40, 0, true},   {40, 1, false}, // a wall under one pixel column stops it
        {46, 12, true},  {47, 12, false}, // water or a hole only once under the whole box
        {46, -1, true},  {47, -1, false},
    };
    // From 46 the step would cover x 47 to 59, and column 47 is still outside the cells, so water
    // lets it pass. From 47 it would cover 48 to 60, wholly inside, and is refused.
    for (const auto& c : cas) {
        Heros h;
        for (int x : {48, 64})
            for (int y : {32, 48})
                h.cellule(x, y, c.mur);
        h.jeu.ajoutePnj(5, c.x, 40, 0);
        Pnj* p = premier(h.jeu);
        EXPECT_EQ(p->moveX(1), c.pris) << c.x << " " << c.mur;
        EXPECT_EQ(p->getX(), c.x + (c.pris ? 1 : 0));
    }
}

TEST(Pnj, AStepIsRefusedIntoTheHeroOrAnotherCharacter) {
    Heros h;
    const SDL_Rect b = *h.heros()->getZoneBase()->getZone();
    // The hero starts at (160, 160) and his box is relative to him, so hx and hy are the box's
    // corner on the map. Kind 5 is 13 by 16, hence the offsets that make the boxes touch without
    // overlapping.
    const int hx = 160 + b.x, hy = 160 + b.y;
    // Touching the hero's box on its left, then above it.
    h.jeu.ajoutePnj(5, hx - 13, hy, 0);
    h.jeu.ajoutePnj(5, hx, hy - 16, 0);
    Pnj* gauche = premier(h.jeu);
    Pnj* dessus = gauche->getSuivant();
    EXPECT_FALSE(gauche->moveX(1));
    EXPECT_FALSE(dessus->moveY(1));
    // A step away is accepted, so the refusal above depends on the direction and not on merely
    // touching the hero.
    EXPECT_TRUE(gauche->moveX(-1));
    // Another character: the one above now stands right of a third.
    h.jeu.ajoutePnj(5, hx - 13, hy - 16, 0);
    EXPECT_FALSE(dessus->moveX(-1));
    EXPECT_TRUE(dessus->moveX(1));
}

TEST(Pnj, WanderersStayOnTheirFloorAndOutOfEachOthersWay) {
    // A pen of 3 by 3 free cells (x and y 48 to 95) walled all round.
    Heros h;
    // Cells 2 and 6 form the wall, leaving cells 3 to 5 free, which is x and y from 48 to 95.
    for (int i = 2; i <= 6; i++)
        for (int j = 2; j <= 6; j++)
            if (i == 2 || i == 6 || j == 2 || j == 6) h.cellule(16 * i, 16 * j, 1);
    h.jeu.ajoutePnj(5, 50, 50, 0);
    h.jeu.ajoutePnj(5, 78, 78, 0);
    Pnj* a = premier(h.jeu);
    Pnj* b = a->getSuivant();
    int bouge = 0;
    for (int k = 0; k < 3000; k++) {
        // Remembers where the first wanderer was, to count the turns in which it really moved.
        const int ax = a->getX(), ay = a->getY();
        a->IA();
        b->IA();
        bouge += ax != a->getX() || ay != a->getY();
        for (Pnj* p : {a, b}) {
            ASSERT_GE(p->getX(), 48);
            ASSERT_LE(p->getX() + 13, 96);
            ASSERT_GE(p->getY(), 48);
            ASSERT_LE(p->getY() + 16, 96);
        }
        // Two 13 by 16 boxes overlap only if they do so on both axes. The comparisons are strict,
        // so touching edges are allowed.
        ASSERT_FALSE(a->getX() < b->getX() + 13 && b->getX() < a->getX() + 13 &&
                     a->getY() < b->getY() + 16 && b->getY() < a->getY() + 16);
    }
    // Without this count the test would also pass if the wanderer never left its place.
    EXPECT_GT(bouge, 100);
}

TEST(Pnj, ACharacterTheHeroComesCloseToFacesHimAndStaysPut) {
    Heros h;
    h.jeu.ajoutePnj(5, 100, 100, 0);
    Pnj* p = premier(h.jeu);
    h.place(100, 100 + 4); // his centre 23 pixels below its own at most
    // Repeated turns show that it holds its place while he is near, not just that its first turn
    // happened to be still.
    for (int k = 0; k < 50; k++)
        p->IA();
    EXPECT_EQ(p->getDirection(), S);
    EXPECT_EQ(p->getX(), 100);
    EXPECT_EQ(p->getY(), 100);
}

TEST(Pnj, KindThreeWalksDownThenLeftAtStep4AndOtherwiseFacesTheHero) {
    Heros h(3, 3);
    h.heros()->setAvancement(4);
    h.jeu.ajoutePnj(3, 470, 470, 0);
    Pnj* p = premier(h.jeu);
    // The way is 10 pixels down and 22 to the left. The calls left over after arrival check that
    // it stops there and ends up facing N.
    for (int k = 0; k < 100; k++)
        p->IA();
    EXPECT_EQ(p->getX(), 448);
    EXPECT_EQ(p->getY(), 480);
    EXPECT_EQ(p->getDirection(), N);
    h.heros()->setAvancement(5);
    // One hero position on each side of x 448, so both facings are tried, with the character
    // staying where its walk ended.
    for (int x : {300, 600}) {
        h.place(x, 480);
        p->IA();
        EXPECT_EQ(p->getDirection(), x > 448 ? E : W);
        EXPECT_EQ(p->getX(), 448);
    }
}

TEST(Pnj, TheCompanionsWalkInZone9IgnoresWallsEndsInOnePlaceAndOpensThePassage) {
    Heros h;
    h.carte(9, 4, 2, 0, {});
    h.entre(9, 200, 200);
    // Walls under the whole map mean that any step which asked for free ground would be refused.
    for (int x = 0; x < 1280; x += 16)
        for (int y = 0; y < 480; y += 16)
            h.cellule(x, y, 1);
    h.heros()->setAvancement(6);
    h.heros()->setImmo(true);
    h.jeu.ajoutePnj(15, 1200, 300, 0);
    Pnj* p = premier(h.jeu);
    // Kind 15 is created held still, and the walk needs it released.
    p->setImmo(false);
    int n = 0;
    // The walk ends by setting the life to 0. The limit turns a walk that never ends into a failed
    // count instead of a hang.
    while (p->getVie() != 0 && n < 1000) {
        p->IA();
        n++;
    }
    // One pixel a call: 24 + 128 = 152 to the left, from 1200 to 1048, and 52 down, from 300 to
    // 352. One more call ends the walk.
    EXPECT_EQ(n, 24 + 52 + 128 + 1);
    EXPECT_EQ(p->getX(), 1048);
    EXPECT_EQ(p->getY(), 352);
    EXPECT_EQ(h.heros()->getAvancement(), 7);
    EXPECT_FALSE(h.heros()->getImmo());
    // Each row is x, y and the expected tile: a block of two by two cells whose walls must also be
    // gone.
    const int tuiles[4][3] = {{1024, 320, 923}, {1040, 320, 924}, {1024, 336, 925}, {1040, 336, 926}};
    for (const auto& t : tuiles) {
        EXPECT_EQ(h.monde()->motifValue(t[0], t[1]), t[2]);
        EXPECT_EQ(h.monde()->murValue(t[0], t[1]), 0);
    }
    // Held still, or anywhere else in the story, it does not walk.
    h.heros()->setAvancement(6);
    h.jeu.ajoutePnj(15, 1200, 300, 0);
    // The companion that has finished keeps its place in the list, so the new one comes second.
    Pnj* q = premier(h.jeu)->getSuivant();
    q->IA();
    EXPECT_EQ(q->getX(), 1200);
}

TEST(Pnj, AFollowerStepsTowardTheHeroAndMarksTheStoryStep) {
    const struct {
        int hx, hy;
        int avant, apres;
        int dx, dy; // its step
    } cas[] = {
        {200, 200, 5, 6, 1, 1},  // within 128 pixels: toward him on both axes
        {400, 200, 6, 5, 0, 0},  // too far: the mark goes back
        {150, 200, 6, 6, 0, 1},  // right below it
    };
    for (const auto& c : cas) {
        Heros h(3, 3);
        h.place(c.hx, c.hy);
        h.heros()->setAvancement(c.avant);
        h.jeu.ajoutePnj(1, 150, 100, 0);
        Pnj* p = premier(h.jeu);
        // Characters are created with type 4; type 5 is the one that follows.
        p->setTypeIA(5);
        p->IA();
        EXPECT_EQ(h.heros()->getAvancement(), c.apres) << c.hx;
        EXPECT_EQ(p->getX(), 150 + c.dx) << c.hx;
        EXPECT_EQ(p->getY(), 100 + c.dy) << c.hx;
    }
}

TEST(Pnj, AStillCharacterStillAnimatesAndAStoppedGameHoldsItsStep) {
    Heros h;
    h.jeu.ajoutePnj(10, 40, 40, 0); // held still, three steps
    Pnj* p = premier(h.jeu);
    std::vector<int> pas;
    // Kind 10's highest step is 3, so the fourth draw goes back to 0.
    for (int k = 0; k < 5; k++) {
        fakeClock().advance(241);
        h.jeu.getPnj()->draw(h.ecran);
        pas.push_back(p->getAnim());
    }
    EXPECT_EQ(pas, (std::vector<int>{1, 2, 3, 0, 1}));
    // The clock advances as much as before, so only the stop can explain the step staying at 1.
    h.jeu.setStop(true);
    fakeClock().advance(241);
    h.jeu.getPnj()->draw(h.ecran);
    EXPECT_EQ(p->getAnim(), 1);
}

TEST(Pnj, TalkingOpensTheTextOfTheCharacterInFrontOfTheHero) {
    // Downward a single pixel decides: a character whose top is at 186 is reached, one at 187 is
    // not.
    const struct {
        Direction d;
        int px, py; // where the character stands
        int texte;  // 0: none
    } cas[] = {
        {S, 160, 186, 41}, {N, 160, 140, 41}, {W, 142, 170, 41},
        {E, 178, 170, 41}, {E, 195, 170, 0},  {S, 160, 187, 0},
    };
    for (const auto& c : cas) {
        Heros h;
        h.place(160, 160, c.d);
        h.jeu.ajoutePnj(11, c.px, c.py, 41);
        h.jeu.lire();
        // The text is asked for its number only when one is open; 0 stands for none in the table.
        EXPECT_EQ(h.jeu.getText() ? h.jeu.getTexte()->getId() : 0, c.texte) << c.d << " " << c.px;
    }
}

TEST(Pnj, AGoneCharacterOrOneWithoutATextSaysNothing) {
    const struct {
        int vie, message;
        int texte;
    } cas[] = {{1, 41, 41}, {0, 41, 0}, {1, 0, 0}};
    for (const auto& c : cas) {
        Heros h;
        h.place(160, 160, S);
        h.jeu.ajoutePnj(11, 160, 186, c.message);
        premier(h.jeu)->setVie(c.vie);
        h.jeu.lire();
        EXPECT_EQ(h.jeu.getText(), c.texte != 0) << c.vie << " " << c.message;
        EXPECT_EQ(h.jeu.getText() ? h.jeu.getTexte()->getId() : 0, c.texte) << c.vie << " " << c.message;
    }
}

TEST(Pnj, RoomEntryPutsThemBackAliveExceptInZone20) {
    for (int zone : {21, 20}) {
        Heros h;
        h.jeu.ajoutePnj(1, 40, 40, 0);
        Pnj* p = premier(h.jeu);
        p->setX(90);
        p->setVie(0);
        // The zone is set before revie(), whose result depends on it: in 21 the character returns
        // to x 40 with life 1, in 20 it keeps 90 and 0.
        h.jeu.setZone(zone);
        h.jeu.getPnj()->revie();
        EXPECT_EQ(p->getX(), zone == 20 ? 90 : 40);
        EXPECT_EQ(p->getVie(), zone == 20 ? 0 : 1);
    }
}

} // namespace
