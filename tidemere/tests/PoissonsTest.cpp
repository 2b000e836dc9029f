// The fish book: page search, wrapping and the place of each fish.
#include "MondeTestSupport.h"
#include "Poissons.h"
#include "SheetFixture.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace {

// The colours all differ, so a single pixel tells which box, frame part or picture was drawn
// there.
const Rgb BOITE_PETITE = {200, 0, 0};
const Rgb BOITE_MOYENNE = {0, 200, 0};
const Rgb BOITE_GRANDE = {200, 200, 0};
const Rgb CADRE_COIN = {10, 90, 90};
const Rgb CADRE_BORD = {90, 10, 90};
const Rgb CADRE_FOND = {90, 90, 10};
const Rgb FOND = {30, 30, 30};
const Rgb POISSON_29 = {250, 130, 0};

class PoissonsTest : public JeuFixture {
  protected:
    // Works on the base fixture's game through a plain pointer. As a member of the derived class
    // it is destroyed first, so the game outlives it.
    std::unique_ptr<Poissons> livre;
    SurfacePtr ecran2 = makeScreen();

    void SetUp() override {
        // Frame block at (0, 48): corners, edges and the fill each one colour.
        ecritFeuille("data/images/menu/cadres.png", 48, 192,
                     {{0, 0, 48, 48, FOND},
                      {0, 48, 48, 48, CADRE_BORD},
                      {0, 48, 16, 16, CADRE_COIN},
                      {32, 48, 16, 16, CADRE_COIN},
                      {0, 80, 16, 16, CADRE_COIN},
                      {32, 80, 16, 16, CADRE_COIN},
                      {16, 64, 16, 16, CADRE_FOND},
                      {0, 96, 32, 32, BOITE_PETITE},
                      {0, 128, 40, 32, BOITE_MOYENNE},
                      {0, 160, 48, 32, BOITE_GRANDE}});
        ecritFeuille("data/images/objet/objets.png", 256, 169, {{128, 136, 32, 16, POISSON_29}});
        carte(79, carteUnie(320, 240, 2));
        // Starting the game opens zone 79, so its map has to be written by now.
        demarre();
        livre.reset(new Poissons(jeu.get()));
    }
    void pris(std::initializer_list<int> ids) {
        for (int id : ids)
            joueur()->setPoisson(id);
    }
    // Draws the whole book again for every pixel asked, so a check always sees the current page.
    Rgb at(int x, int y) {
        livre->draw(ecran2.get());
        return pixelAt(ecran2.get(), x, y);
    }
};

TEST_F(PoissonsTest, OnlyFish27OpensPage5AndTheArrowsStayThere) {
    // Fish 27 is on page 5, so the search from page 0 has to skip the empty pages before it, and
    // either arrow goes round to the same page.
    pris({27});
    livre->setPage(0);
    EXPECT_EQ(livre->getPage(), 5);
    livre->moveR();
    EXPECT_EQ(livre->getPage(), 5);
    livre->moveL();
    EXPECT_EQ(livre->getPage(), 5);
}

TEST_F(PoissonsTest, PagesWrapPastEmptyOnes) {
    pris({7, 25}); // pages 1 and 4
    livre->setPage(0);
    EXPECT_EQ(livre->getPage(), 1);
    livre->moveR();
    EXPECT_EQ(livre->getPage(), 4);
    // To the right of page 4 no page has a fish, so the search wraps to the start and stops at 1;
    // going left from 1 wraps the other way to 4.
    livre->moveR();
    EXPECT_EQ(livre->getPage(), 1);
    livre->moveL();
    EXPECT_EQ(livre->getPage(), 4);
    livre->setPage(9); // limited to page 3, then on to the next page with a fish
    EXPECT_EQ(livre->getPage(), 4);
}

TEST_F(PoissonsTest, WithoutAnyFishTheSearchEndsAndTheBookStays) {
    // With no fish to stop at, a search that only looked for a filled page would never end; it has
    // to give up and keep the page asked for.
    livre->setPage(2);
    EXPECT_EQ(livre->getPage(), 2);
    EXPECT_TRUE(livre->isVide());
    livre->moveR();
    EXPECT_EQ(livre->getPage(), 2);
    livre->moveL();
    EXPECT_EQ(livre->getPage(), 2);
}

TEST_F(PoissonsTest, Fish29ShowsItsPictureInTheLargeBoxAndItsNameOnTheWidePlate) {
    pris({29});
    livre->setPage(0);
    ASSERT_EQ(livre->getPage(), 3);
    livre->init();
    EXPECT_EQ(at(16, 192), BOITE_GRANDE);
    EXPECT_EQ(at(16 + 47, 192 + 31), BOITE_GRANDE);
    // The picture is inset by 8 pixels in the box at (16, 192) and measures 32 by 16, so its
    // corners are (24, 200) and (55, 215).
    EXPECT_EQ(at(16 + 8, 192 + 8), POISSON_29);
    EXPECT_EQ(at(16 + 8 + 31, 192 + 8 + 15), POISSON_29);
    // The 104-pixel plate at x 72: corners at 72 and 72 + 104 - 16.
    EXPECT_EQ(at(72, 192), CADRE_COIN);
    EXPECT_EQ(at(72 + 104 - 1, 192 + 31), CADRE_COIN);
    // The plate covers x 72 to 175, so x 176 is the first pixel of plain background.
    EXPECT_EQ(at(72 + 104, 200), FOND);
    // Fish 8 on the same page is not caught: its small box stays empty.
    EXPECT_EQ(at(16 + 8, 48 + 8), BOITE_PETITE);
}

} // namespace
