/*
 * Tests pushable blocks in a small walled room: how far they slide, when a push is refused or
 * counted, and what ends them. A test adds a block, pushes it and then draws frames, because the
 * slide advances inside draw. Results are read from the block's position and count, from the last
 * sound played, from the projectile list, and from pixels of flat coloured sheets.
 */
#include "Caisse.h"
#include "Audio.h"
#include "MondeTestSupport.h"
#include "Projectile.h"
#include "SheetFixture.h"

namespace {

const Rgb kBloc = {120, 80, 40};
// Digit d of the status bar's sheet, one colour each.
Rgb chiffre(int d) {
    // Only the red part changes, 10, 30 and 50 for digits 0 to 2, so one pixel tells which digit
    // was drawn.
    return {static_cast<uint8_t>(20 * d + 10), 200, 30};
}

} // namespace

// An open 320 by 240 room of zone 79 with a solid border; the camera stays at
// (0, 0). The block sheet and the digit sheet are flat patches.
class CaisseTest : public JeuFixture {
  protected:
    Audio audio;

    // The sheets are written before the room is built, so that they exist by the time the game
    // wants them.
    void SetUp() override {
        ecritUnie(dir.path() + "/data/images/objet/caisse.png", 48, 32, kBloc);
        ecritFeuille(
            dir.path() + "/data/images/statut/chiffres.png", 48, 32,
            {{0, 0, 8, 8, chiffre(0)}, {8, 0, 8, 8, chiffre(1)}, {16, 0, 8, 8, chiffre(2)}});
        salleMuree(&audio);
        place(240, 200);
    }
    // The game is released here because audio belongs to this class and would be destroyed before
    // the base class's jeu, which was given its address.
    void TearDown() override { jeu.reset(); }

    Caisse* ajoute(int type, int x, int y, int nombre, int renait = 1) {
        jeu->ajouteCaisse(type, x, y, nombre, renait);
        // The new block is read back as the last node of the list, right after it was added.
        return static_cast<Caisse*>(jeu->getCaisse()->getLast());
    }
    void frame() { jeu->getCaisse()->draw(ecran.get()); }
    void frames(int n) {
        for (int i = 0; i < n; i++)
            frame();
    }
};

// A count of 0 refuses the push with 0, -1 allows pushes without end and shows no digit, and 1 is
// used up by a single push. Eight frames at 2 pixels make one tile of 16.
TEST_F(CaisseTest, PushesLeftDecideWhetherItMovesAndWhichDigitItShows) {
    Caisse* zero = ajoute(1, 64, 64, 0);
    Caisse* libre = ajoute(2, 64, 112, -1);
    Caisse* un = ajoute(3, 64, 160, 1);
    fillSurface(ecran.get(), {9, 9, 9});
    frame();
    EXPECT_EQ(pixelAt(ecran.get(), 68, 68), chiffre(0));
    EXPECT_EQ(pixelAt(ecran.get(), 68, 116), kBloc); // no digit
    EXPECT_EQ(pixelAt(ecran.get(), 68, 164), chiffre(1));

    EXPECT_EQ(zero->pousse(E), 0);
    frames(10);
    EXPECT_EQ(zero->getX(), 64);

    for (int k = 1; k <= 3; k++) {
        EXPECT_EQ(libre->pousse(E), 1);
        frames(8);
        EXPECT_EQ(libre->getX(), 64 + 16 * k);
        EXPECT_EQ(libre->getNombre(), -1);
    }

    EXPECT_EQ(un->pousse(E), 1);
    EXPECT_EQ(audio.getDernierSon(), 39);
    frames(8);
    EXPECT_EQ(un->getX(), 80);
    EXPECT_EQ(un->pousse(E), 0);
    frames(8);
    EXPECT_EQ(un->getX(), 80);
    fillSurface(ecran.get(), {9, 9, 9});
    frame();
    EXPECT_EQ(pixelAt(ecran.get(), 84, 164), chiffre(0));
}

TEST_F(CaisseTest, SlidingBlockRefusesANewPushAndMovesTwoPixelsAFrame) {
    Caisse* c = ajoute(1, 64, 64, -1);
    c->pousse(S);
    frame();
    EXPECT_EQ(c->getY(), 66);
    // The block is still 14 pixels short of its target, so the push east is refused and the slide
    // south ends at 80 after seven more frames.
    EXPECT_EQ(c->pousse(E), 0);
    frames(7);
    EXPECT_EQ(c->getY(), 80);
    EXPECT_EQ(c->getGlisseY(), 0);
}

// The reach of 5 tiles is 80 pixels: 48 + 80 = 128 eastward and 208 - 80 = 128 westward. A wall at
// 112 stops the block one tile earlier, at 96, and the border at 304 stops it at 288.
TEST_F(CaisseTest, IceBlockSlidesUpToFiveTilesAndStopsBeforeAWallOrTheViewMargin) {
    struct Cas {
        int x, mur; // wall column x, or 0 for none
        Direction d;
        int fin;
    };
    const Cas cas[] = {
        {48, 0, E, 128},  // five tiles
        {48, 112, E, 96}, // stops before the wall
        {240, 0, E, 288}, // the border
        {208, 0, W, 128}, // five tiles the other way
        {80, 0, W, 32},   // the view margin: targets after x 32, though 16 is free
    };
    for (const Cas& c : cas) {
        // Clears the row of the wall left by the case before; the block itself is removed at the
        // end of each case, so that it cannot stand in the way of the next.
        codes(16, 96, 288, 16, 0);
        if (c.mur) codes(c.mur, 96, 16, 16, 1);
        Caisse* b = ajoute(6, c.x, 96, -1);
        EXPECT_EQ(b->getPortee(), 5);
        b->pousse(c.d);
        frames(50);
        EXPECT_EQ(b->getX(), c.fin) << c.x << " " << c.d;
        jeu->getCaisse()->enleve(b);
    }
    Caisse* normal = ajoute(1, 48, 96, -1);
    normal->pousse(E);
    frames(50);
    EXPECT_EQ(normal->getX(), 64);
}

TEST_F(CaisseTest, PushIntoAWallOrAnotherBlockIsSilentAndUsesNoPush) {
    Caisse* c = ajoute(1, 64, 64, 3);
    ajoute(1, 80, 64, 3);
    codes(64, 48, 16, 16, 1);
    // Gives the last sound a known value, so that a push sound 39 would be noticed.
    audio.playSound(0);
    // A blocked push still returns 1, unlike one refused for lack of pushes, so the return value
    // alone does not tell that the block moved.
    EXPECT_EQ(c->pousse(E), 1);
    EXPECT_EQ(c->pousse(N), 1);
    EXPECT_EQ(audio.getDernierSon(), 0);
    EXPECT_EQ(c->getNombre(), 3);
    EXPECT_EQ(c->getGlisseX() + c->getGlisseY(), 0);
}

// Ground code -1 is the pit and 12 the water. The block is lost once its slide has ended on such a
// tile, and the splash is projectile 8 at the tile's x, 80.
TEST_F(CaisseTest, BlockIntoAPitVanishesWithSoundSixIntoWaterWithASplash) {
    codes(80, 64, 16, 16, -1);
    Caisse* trou = ajoute(1, 64, 64, -1);
    trou->pousse(E);
    frames(8);
    EXPECT_EQ(trou->getVie(), 0);
    EXPECT_EQ(audio.getDernierSon(), 6);

    codes(80, 128, 16, 16, 12);
    Caisse* eau = ajoute(1, 64, 128, -1);
    eau->pousse(E);
    frames(8);
    EXPECT_EQ(eau->getVie(), 0);
    Projectile* p = static_cast<Projectile*>(jeu->getProjectile()->getLast());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getId(), 8);
    EXPECT_EQ(p->getX(), 80);
    EXPECT_EQ(p->getDirection(), E);

    // An ice block passes over a pit it does not stop on.
    codes(16, 176, 288, 16, 0);
    // The pit is the first tile of the slide, which ends at 64 + 80 = 144.
    codes(80, 176, 16, 16, -1);
    Caisse* glace = ajoute(6, 64, 176, -1);
    glace->pousse(E);
    frames(50);
    EXPECT_EQ(glace->getVie(), 1);
    EXPECT_EQ(glace->getX(), 144);
}

// Returning to the room resets the count of both blocks to 2, but only the one added with renait 1
// goes back to x 64; the other stays at 80 where it was pushed.
TEST_F(CaisseTest, RoomReEntryBringsBackReturningBlocksAndEveryPushCount) {
    Caisse* revient = ajoute(1, 64, 64, 2, 1);
    Caisse* reste = ajoute(1, 64, 128, 2, 0);
    revient->pousse(E);
    reste->pousse(E);
    frames(8);
    revient->setNombre(0);
    jeu->getCaisse()->revie();
    EXPECT_EQ(revient->getX(), 64);
    EXPECT_EQ(revient->getNombre(), 2);
    EXPECT_EQ(reste->getX(), 80);
    EXPECT_EQ(reste->getNombre(), 2);
}

TEST_F(CaisseTest, OnlyAnIceBlockMeltsAndOnlyOnce) {
    Caisse* glace = ajoute(6, 64, 64, -1);
    Caisse* bois = ajoute(1, 96, 64, -1);
    const int avant = jeu->getProjectile()->size();
    glace->fond();
    bois->fond();
    glace->fond();
    EXPECT_EQ(glace->getVie(), 0);
    EXPECT_EQ(bois->getVie(), 1);
    // Three calls add a single projectile: the ordinary block and the second melt add none.
    EXPECT_EQ(jeu->getProjectile()->size(), avant + 1);
}

// Type 9 counts as active yet draws nothing, while a known type at x 400 is inactive because the
// view ends at 320.
TEST_F(CaisseTest, UnknownTypeAndBlocksOutOfViewAreNeitherDrawnNorMoved) {
    Caisse* inconnu = ajoute(9, 64, 64, 5);
    Caisse* loin = ajoute(1, 400, 64, -1);
    EXPECT_FALSE(loin->isActif());
    fillSurface(ecran.get(), {9, 9, 9});
    frame();
    EXPECT_EQ(pixelAt(ecran.get(), 66, 66), (Rgb{9, 9, 9}));
    EXPECT_EQ(pixelAt(ecran.get(), 68, 68), (Rgb{9, 9, 9}));
    EXPECT_TRUE(inconnu->isActif());
}
