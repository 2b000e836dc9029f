// What the world answers the hero: walk codes, boxes over ice, holes and
// water, harmful ground, doors, signs, chests, lifting and the map effects.
#include "HerosFixture.h"

#include <gtest/gtest.h>

// Plants tile numbers or wall codes at chosen points, gives the game object one question or
// action, then reads back the map, the hero, the text or the last sound. The Heros fixture
// supplies the world; its arguments, where given, are the zone, the hero's place and, for larger
// zones, the room's size. Wall codes lie on an 8-pixel grid and tiles on a 16-pixel one, so a tile
// has four codes. Several actions probe a point offset from the hero, so his position and the
// planted cell must be changed together.
TEST(Terrain, WalkCodesByWhatTheAskerAllows) {
    struct Cas {
        int code;
        int vide, eau, partout;
        bool marche;
    };
    // Codes 0 and 13 pass with no permission, -1 needs vide, and 12 accepts either eau or vide.
    // Codes 1 and 14 refuse even with both granted, while partout lets even 999 through.
    const Cas cas[] = {
        {0, 0, 0, 0, true},   {13, 0, 0, 0, true}, {14, 0, 0, 0, false}, {14, 1, 1, 0, false},
        {-1, 0, 0, 0, false}, {-1, 1, 0, 0, true}, {12, 0, 0, 0, false}, {12, 0, 1, 0, true},
        {12, 1, 0, 0, true},  {1, 1, 1, 0, false}, {2, 1, 1, 0, false},  {999, 0, 0, 1, true},
    };
    Heros w;
    for (const Cas& c : cas) {
        // Each row overwrites the code at the same point, so one world serves the whole table.
        w.mur(300, 300, c.code);
        EXPECT_EQ(w.jeu.isMarchable(300, 300, c.vide, c.eau, c.partout), c.marche)
            << c.code << " " << c.vide << c.eau << c.partout;
    }
    EXPECT_FALSE(w.jeu.isMarchable(-1, 10, 1, 1, 1)) << "outside the room, even anywhere";
    EXPECT_FALSE(w.jeu.isMarchable(640, 10, 1, 1, 1));
    // The room is 640 by 480: (639, 479) is its last pixel and x = 640 the first one refused.
    EXPECT_TRUE(w.jeu.isMarchable(639, 479, 0, 0, 0));
}

TEST(Terrain, BoxesOverIceHolesAndWater) {
    Heros w;
    // Four by four cells of 8 make a water square over the pixels 320 to 351 both ways.
    for (int x = 320; x < 352; x += 8)
        for (int y = 320; y < 352; y += 8)
            w.mur(x, y, 12);
    // Four cells make a hole over 400 to 415 both ways, exactly the size of the 16-pixel box tried
    // on it.
    w.mur(400, 400, -1);
    w.mur(408, 400, -1);
    w.mur(400, 408, -1);
    w.mur(408, 408, -1);
    w.mur(200, 200, 13);
    // A walker that neither falls, swims nor flies.
    EXPECT_FALSE(w.jeu.isNotFull(320, 320, 16, 16, 0, 0, 0));
    // The last three arguments allow water, holes or flight separately: 0, 1, 0 is a swimmer, 1,
    // 0, 0 passes holes and 0, 0, 1 flies.
    EXPECT_TRUE(w.jeu.isNotFull(320, 320, 16, 16, 0, 1, 0));
    EXPECT_TRUE(w.jeu.isNotFull(312, 320, 16, 16, 0, 0, 0)) << "only partly over water";
    EXPECT_FALSE(w.jeu.isNotFull(400, 400, 16, 16, 0, 1, 0));
    EXPECT_TRUE(w.jeu.isNotFull(400, 400, 16, 16, 1, 0, 0));
    EXPECT_TRUE(w.jeu.isNotFull(400, 400, 16, 16, 0, 0, 1));
    // One solid cell under the box's bottom-right quarter is enough to stop a walker, unlike
    // water, which must lie under the whole box.
    w.mur(208, 208, 1);
    EXPECT_FALSE(w.jeu.isNotFull(200, 200, 16, 16, 0, 0, 0));
    EXPECT_TRUE(w.jeu.isNotFull(200, 200, 16, 16, 0, 0, 1)) << "a flier passes walls";
    // The box spans 195 to 200, so only its last pixel meets the ice cell starting at 200, and
    // that suffices. isVide and isWater instead need every pixel in the room to match, so starting
    // at 399 or being 33 wide fails.
    EXPECT_TRUE(w.jeu.isGlace(195, 195, 6, 6));
    EXPECT_FALSE(w.jeu.isGlace(180, 180, 16, 16));
    EXPECT_TRUE(w.jeu.isVide(400, 400, 16, 16));
    EXPECT_FALSE(w.jeu.isVide(399, 400, 16, 16));
    EXPECT_TRUE(w.jeu.isVide(-20, -20, 10, 10)) << "pixels outside the room do not count";
    EXPECT_TRUE(w.jeu.isWater(320, 320, 32, 32));
    EXPECT_FALSE(w.jeu.isWater(320, 320, 33, 32));
}

TEST(Terrain, HarmfulFloorHurtsAndPushesBackOnceUnlessInvincible) {
    for (bool invincible : {false, true}) {
        Heros w(2, 160, 160);
        Joueur* j = w.heros();
        j->setDirection(E);
        // Cell (11, 10) starts at x = 176, near enough for a single step right from 160 to touch
        // it.
        w.monde()->setMap(176 / 16, 168 / 16, 830);
        if (invincible) j->setInvincible(5);
        const int vie = j->getVie();
        w.frame({SDLK_RIGHT});
        if (invincible) {
            EXPECT_EQ(j->getVie(), vie);
            // Invincibility cancels the damage and the push but not the step itself: 160 + 2.
            EXPECT_EQ(j->getX(), 162);
            continue;
        }
        EXPECT_EQ(j->getVie(), vie - 4);
        EXPECT_EQ(j->getTypeAnim(), 20);
        EXPECT_EQ(j->getX(), 144) << "8 pushes of 2 against the facing";
        EXPECT_EQ(j->getDirection(), E);
        EXPECT_EQ(w.dernierSon(), 33);
    }
}

TEST(Terrain, ABarrierHurtsOncePushesDownAndReturns) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    j->setVieMax(40);
    j->setVie(40);
    w.monde()->setAir(176 / 16, 160 / 16, 2001);
    w.frame({SDLK_RIGHT});
    EXPECT_EQ(j->getVie(), 32) << "one hit of 8 for one touch";
    // Right is pressed, yet the hero ends facing N, and the push goes against that facing: 16
    // pixels down, from 160 to 176.
    EXPECT_EQ(j->getDirection(), N);
    EXPECT_EQ(j->getY(), 176);
}

TEST(Terrain, HouseDoorsOpenBothHalves) {
    struct Cas {
        int tuile, gauche, t1, t2;
    };
    // gauche is the offset from the touched cell to the door's left half. Tile 611 is a right
    // half, so the pair is cells 9 and 10, which become 602 and 603.
    const Cas cas[] = {{610, 0, 602, 603},  {611, -1, 602, 603},   {705, 0, 711, 712},
                       {706, -1, 711, 712}, {1054, 0, 1066, 1066}, {1055, -1, 1066, 1066}};
    for (const Cas& c : cas) {
        Heros w;
        // Only the touched half is planted, so the other half must receive its open tile without
        // having held a door tile before.
        w.monde()->setMap(10, 10, c.tuile);
        w.jeu.ouvrePorteMaison(168, 164);
        EXPECT_EQ(w.monde()->motifValue(16 * (10 + c.gauche), 160), c.t1) << c.tuile;
        EXPECT_EQ(w.monde()->motifValue(16 * (11 + c.gauche), 160), c.t2) << c.tuile;
        EXPECT_EQ(w.dernierSon(), 20);
    }
}

TEST(Terrain, SignsAndChestsFacedFromBelow) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    j->setDirection(N);
    // The reading probe: (x + 8, y + 3).
    w.monde()->setValeur(168, 163, 33, -1, 1, 57);
    w.jeu.lire();
    EXPECT_EQ(w.texte(), 57);
    // Closing the text brings its number back to 0; without this the 57 just read would still be
    // there when the next reading is checked.
    w.jeu.setText(false);
    j->setDirection(S);
    w.jeu.lire();
    EXPECT_EQ(w.texte(), 0) << "only faced from below";
    j->setDirection(N);
    // The chest replaces the sign in the same cell. Opening it shows its content as the text,
    // turns 303 into 304 and empties the content.
    w.monde()->setValeur(168, 163, 303, -1, 1, 45);
    w.jeu.lire();
    EXPECT_EQ(w.texte(), 45);
    EXPECT_EQ(w.monde()->motifValue(168, 163), 304);
    EXPECT_EQ(w.monde()->contenuValue(168, 163), 0);
    EXPECT_EQ(w.dernierSon(), 19);
}

TEST(Terrain, TheChestGameAnswersTheSameFromEveryChest) {
    for (int cx : {96, 160})
        for (int gagne : {0, 3}) {
            // With x = cx - 8, the reading probe lands at (cx, 163), inside the bottom chest of
            // column cx.
            Heros w(2, cx - 8, 160);
            Joueur* j = w.heros();
            j->setDirection(N);
            for (int x : {96, 128, 160})
                for (int y : {96, 128, 160})
                    w.monde()->setValeur(x, y, 303, -1, 1, x == cx && y == 160 ? gagne : 0);
            w.jeu.lire();
            // A prize is announced by its own number, 3, and an empty chest by text 304.
            EXPECT_EQ(w.texte(), gagne ? 3 : 304);
            EXPECT_EQ(j->getCoeur(28), gagne ? 1 : 0);
            // Opening one chest opens all nine, whether it won or not, which leaves no second
            // choice.
            for (int x : {96, 128, 160})
                for (int y : {96, 128, 160})
                    EXPECT_EQ(w.monde()->motifValue(x, y), 304);
        }
}

TEST(Terrain, LiftingByStrengthAndWhatIsLeft) {
    struct Cas {
        int tuile, force;
        int anim;          // after ramasse
        int laisse, porte; // after the lift
    };
    // Animation 17 is a lift that succeeds, 16 an effort that leaves the tile in place, and 0 no
    // reaction. Tile 32 stays at strength 0, but at strength 1 it leaves 41 and is carried as kind
    // 3.
    const Cas cas[] = {
        {30, 0, 17, 40, 1},  {31, 0, 17, 40, 2},  {2324, 0, 17, 2325, 4}, {32, 0, 16, 32, 0},
        {32, 1, 17, 41, 3},  {38, 0, 16, 38, 0},  {38, 1, 16, 38, 0},     {38, 2, 17, 41, 6},
        {192, 2, 17, 46, 6}, {100, 2, 0, 100, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.tuile << " strength " << c.force);
        Heros w(2, 160, 160);
        Joueur* j = w.heros();
        j->setDirection(S);
        // The strength is the level of object 8, so it must be given before ramasse decides
        // between the two animations.
        j->trouveObjet(8, c.force);
        // The lifting probe facing down: (x + 8, y + 26).
        w.monde()->setValeur(168, 186, c.tuile, 1);
        w.jeu.ramasse();
        EXPECT_EQ(j->getTypeAnim(), c.anim);
        // ramasse only starts the animation; the tile and the carried kind are compared after
        // these steps have let it finish.
        w.pas(9);
        EXPECT_EQ(w.monde()->motifValue(168, 186), c.laisse);
        EXPECT_EQ(j->getPorte(), c.porte);
        if (c.anim == 17) {
            EXPECT_EQ(j->getTypeAnim(), 18);
            EXPECT_EQ(w.monde()->murValue(168, 186), 0);
        }
    }
}

TEST(Terrain, Zone5sLiftingPuzzleOpensTheHoleOnlyInOrder) {
    const int ordre[][2] = {{128, 20}, {127, 25}, {126, 30}, {129, 40},
                            {125, 44}, {115, 41}, {110, 42}, {105, 43}};
    for (bool enOrdre : {true, false}) {
        // The cells reach x = 129 * 16 = 2064 and y = 44 * 16 = 704, hence the larger room.
        Heros w(5, 160, 160, 2400, 960);
        Joueur* j = w.heros();
        j->setDirection(S);
        auto leve = [&](int cx, int cy) {
            w.monde()->setMap(cx, cy, 30);
            // Undoes the lifting probe's offset of (8, 26), so that it falls on the corner of cell
            // (cx, cy).
            j->setX(cx * 16 - 8);
            j->setY(cy * 16 - 26);
            w.jeu.enleve();
        };
        for (int k = 0; k < 8; k++) {
            const int i = enOrdre ? k : 7 - k;
            leve(ordre[i][0], ordre[i][1]);
        }
        // In reverse, the last lift is the sequence's first cell, so the count ends at 1 instead
        // of 8.
        EXPECT_EQ(w.monde()->getUtile(), enOrdre ? 8 : 1);
        leve(109, 22);
        // The ninth lift leaves 194 instead of the usual 40 only after a full count; the hole is
        // checked just up and left of that cell.
        EXPECT_EQ(w.monde()->motifValue(109 * 16, 22 * 16), enOrdre ? 194 : 40);
        EXPECT_EQ(w.monde()->murValue(217 * 8, 43 * 8), enOrdre ? -1 : 0);
    }
}

TEST(Terrain, TorchesIceAndPegs) {
    Heros w(2, 160, 160);
    Monde* m = w.monde();
    m->setValeur(100, 100, 1000, 0);
    EXPECT_EQ(w.jeu.allumeTorche(100, 100), 1);
    EXPECT_EQ(m->motifValue(100, 100), 1001);
    EXPECT_EQ(m->murValue(100, 100), 1);
    // The result tells whether a torch changed state, so lighting one that already burns gives 0.
    EXPECT_EQ(w.jeu.allumeTorche(100, 100), 0);
    EXPECT_EQ(w.jeu.etteintTorche(100, 100), 1);
    EXPECT_EQ(m->motifValue(100, 100), 1000);
    // Water freezes well inside the room only.
    m->setValeur(200, 200, 28, 12);
    m->setValeur(20, 200, 28, 12);
    // Freezing water also returns 0, since no torch went out, although the tile and its code do
    // change.
    EXPECT_EQ(w.jeu.etteintTorche(200, 200), 0);
    EXPECT_EQ(m->motifValue(200, 200), 27);
    EXPECT_EQ(m->murValue(200, 200), 13);
    w.jeu.etteintTorche(20, 200);
    EXPECT_EQ(m->motifValue(20, 200), 28);
    m->setValeur(320, 320, 543, 12);
    w.jeu.etteintTorche(320, 320);
    EXPECT_EQ(m->motifValue(320, 320), 981);
    EXPECT_EQ(m->murValue(328, 320), 2) << "its top-right quarter solid";
    EXPECT_EQ(m->murValue(320, 320), 13);
    m->setValeur(400, 400, 2311, 1);
    EXPECT_EQ(w.jeu.applatitBloc(400, 400), 1);
    EXPECT_EQ(m->motifValue(400, 400), 2310);
    EXPECT_EQ(m->murValue(400, 400), 0);
}

TEST(Terrain, ATeleporterElsewhereOnlySounds) {
    Heros w(2, 160, 160);
    // Cell (10, 10) covers 160 to 175 both ways and so contains the tested point.
    w.monde()->setMap(10, 10, 3417);
    w.jeu.testTeleporteur(168, 168);
    EXPECT_EQ(w.dernierSon(), 5);
    EXPECT_FALSE(w.jeu.getTransition());
}

TEST(Terrain, BeltsCarryTheHeroOnlyFromTheirOwnTiles) {
    struct Cas {
        int tuile;
        int dx, dy;
    };
    // One call moves the hero 2 pixels; 3401, the number right after a working belt, moves him
    // nowhere.
    const Cas cas[] = {{3400, 0, -2}, {3404, 0, 2}, {3408, -2, 0}, {3412, 2, 0}, {3401, 0, 0}};
    for (const Cas& c : cas) {
        Heros w(2, 160, 160);
        Joueur* j = w.heros();
        // Under the feet: (x + 8, y + 20).
        w.monde()->setMap(168 / 16, 180 / 16, c.tuile);
        w.jeu.testTapis();
        EXPECT_EQ(j->getX() - 160, c.dx) << c.tuile;
        EXPECT_EQ(j->getY() - 160, c.dy) << c.tuile;
    }
}

TEST(Terrain, StarSwitchesOfZone25OpenTheirPit) {
    Heros w(25, 400, 1500, 1280, 1920);
    Monde* m = w.monde();
    m->setValeur(408, 1508, 2951, -1, 0, 70);
    // This second switch is not the one touched, yet it must change to the pressed tile as well.
    m->setValeur(496, 1584, 2951, 0);
    for (int i = 31; i < 34; i++)
        for (int k = 108; k < 111; k++)
            m->setMap(i, k, 2949); // the floor that turns into a pit
    w.jeu.testInterrupteurEtoile(408, 1508);
    EXPECT_EQ(m->contenuValue(408, 1508), 71);
    EXPECT_EQ(m->motifValue(496, 1584), 2950);
    EXPECT_EQ(m->murValue(31 * 16, 108 * 16), -1) << "the cells (31, 108, 3, 3) become a hole";
    EXPECT_EQ(w.dernierSon(), 28);
    m->setValeur(600, 1500, 2950, 0);
    w.jeu.testInterrupteurEtoile(600, 1500);
    EXPECT_EQ(m->motifValue(600, 1500), 2950) << "a pressed switch does nothing";
}
