// The monster book: page search, wrapping, the creatures centred in their
// frames, the last boss's stand-in, and the key that opens it from play.
#include "Encyclopedie.h"
#include "Ennemi.h"
#include "Joueur.h"
#include "MondeTestSupport.h"
#include "Pnj.h"
#include "SheetFixture.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

// Must differ from each other and from anything couleurGenre returns, because boite finds pixels
// by exact colour; here the green channel alone (30, 10, 80) keeps them apart.
const Rgb FOND = {30, 30, 30};
const Rgb CADRE = {90, 10, 90};

// Puts the kind number in the red channel, so each sheet has a colour of its own and a pixel tells
// which creature was drawn. Kinds must stay within 0 to 255: 257 would wrap to the colour of 1.
Rgb couleurGenre(int k) {
    return {static_cast<uint8_t>(k), 80, 40};
}

class EncyclopedieTest : public JeuFixture {
  protected:
    std::unique_ptr<Encyclopedie> livre;
    SurfacePtr ecran2 = makeScreen();

    void SetUp() override {
        // The sheets and the map are written before demarre(), and the book is built last because
        // it takes the running game.
        ecritFeuille("data/images/logos/cadres.png", 48, 112,
                     {{0, 0, 48, 48, FOND}, {0, 48, 48, 48, CADRE}});
        for (int k : {1, 4, 14, 19, 129})
            ecritUnie("data/images/ennemi/ennemi" + std::to_string(k) + ".png", 128, 128,
                      couleurGenre(k));
        carte(79, carteUnie(320, 240, 2));
        demarre();
        jeu->setText(false);
        livre.reset(new Encyclopedie(jeu.get()));
    }
    void battus(std::initializer_list<int> kinds) {
        for (int k : kinds)
            joueur()->setEnnemi(k);
    }
    // The box of the pixels of one colour on the composed page.
    SDL_Rect boite(Rgb c) {
        // The page is redrawn on each call, so the box reflects the book's current state. The
        // bounds start inverted, so the first matching pixel sets all four.
        livre->draw(ecran2.get());
        int x0 = 320, y0 = 240, x1 = -1, y1 = -1;
        for (int y = 0; y < 240; y++)
            for (int x = 0; x < 320; x++)
                if (pixelAt(ecran2.get(), x, y) == c) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        // x1 still at -1 means no pixel matched. Otherwise both bounds are inclusive, hence the +
        // 1: columns 272 to 287 give a width of 16.
        if (x1 < 0) return {0, 0, 0, 0};
        return {static_cast<Sint16>(x0), static_cast<Sint16>(y0), static_cast<Uint16>(x1 - x0 + 1),
                static_cast<Uint16>(y1 - y0 + 1)};
    }
};

TEST_F(EncyclopedieTest, OnlyTheLastBossOpensPage11EveryTime) {
    battus({141});
    // The starts include a negative page and one far past the end, so out-of-range requests are
    // covered as well.
    for (int start : {0, 5, 11, -3, 40}) {
        livre->setPage(start);
        EXPECT_EQ(livre->getPage(), 11);
    }
    livre->moveR();
    EXPECT_EQ(livre->getPage(), 11);
    livre->moveL();
    EXPECT_EQ(livre->getPage(), 11);
    livre->init();
    EXPECT_EQ(livre->getPnj()->getId(), 8);
    EXPECT_EQ(livre->getPnj()->getX(), jeu->getPhg(0) + 152);
    EXPECT_EQ(livre->getPnj()->getY(), jeu->getPhg(1) + 108);
    EXPECT_FALSE(jeu->getStop());
}

TEST_F(EncyclopedieTest, PagesWrapBothWaysPastEmptyOnes) {
    battus({4, 129}); // pages 0 and 10
    livre->setPage(0);
    EXPECT_EQ(livre->getPage(), 0);
    livre->moveL();
    EXPECT_EQ(livre->getPage(), 10);
    livre->moveR(); // page 11 is empty: round to page 0
    EXPECT_EQ(livre->getPage(), 0);
    livre->moveR();
    EXPECT_EQ(livre->getPage(), 10);
    // An empty page is left forwards: 3 leads on to 10, not back to 0.
    livre->setPage(3);
    EXPECT_EQ(livre->getPage(), 10);
}

TEST_F(EncyclopedieTest, KindsOnNoPageLeaveTheBookWhereItIs) {
    battus({17, 58}); // beaten, but standing on no page
    // Rules out the trivial case: the player has beaten something, so the book stays put because
    // of the kinds, not for want of any.
    ASSERT_NE(joueur()->nbEnnemis(), 0);
    livre->setPage(4);
    EXPECT_EQ(livre->getPage(), 4);
    EXPECT_TRUE(livre->isVide());
    livre->moveR();
    EXPECT_EQ(livre->getPage(), 4);
    livre->moveL();
    EXPECT_EQ(livre->getPage(), 4);
}

TEST_F(EncyclopedieTest, EachCreatureStandsCentredInItsFrameAndUnbeatenFramesStayEmpty) {
    struct Cas {
        int kind, page;
        SDL_Rect cadre;
    } cas[] = {
        {1, 0, {256, 112, 48, 48}},  // 16 by 26
        {14, 0, {252, 176, 56, 48}}, // 41 by 16
        {19, 1, {16, 112, 80, 48}},  // 64 by 32
    };
    battus({1, 14, 19});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.kind);
        livre->setPage(c.page);
        ASSERT_EQ(livre->getPage(), c.page);
        livre->init();
        // A throwaway creature supplies the cell size, so the expected box follows the catalogue.
        Ennemi modele(jeu.get(), c.kind, 0, 0, true);
        const SDL_Rect b = boite(couleurGenre(c.kind));
        EXPECT_EQ(b.w, modele.getW());
        EXPECT_EQ(b.h, modele.getH());
        // Halves are rounded down: kind 14, 41 wide in a frame of 56 at x 252, starts at 252 + 15
        // / 2 = 259.
        EXPECT_EQ(b.x, c.cadre.x + (c.cadre.w - modele.getW()) / 2);
        EXPECT_EQ(b.y, c.cadre.y + (c.cadre.h - modele.getH()) / 2);
    }
    // Kind 4 shares page 0 and is not beaten: its frame holds only the frame.
    livre->setPage(0);
    livre->init();
    // Width 0 is boite's answer when the colour is nowhere on the page.
    EXPECT_EQ(boite(couleurGenre(4)).w, 0);
    EXPECT_EQ(pixelAt(ecran2.get(), 152 + 16, 8 + 16), CADRE);
    EXPECT_EQ(pixelAt(ecran2.get(), 4, 230), FOND);
}

} // namespace
