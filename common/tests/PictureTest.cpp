#include "Picture.h"
#include "TempDataDir.h"
#include "TestSurface.h"

#include <gtest/gtest.h>

TEST(Picture, MissingPictureGivesBlankKeyedSurface) {
    TempDataDir dir;
    SDL_Surface* s = loadPicture("data/images/none.png");
    ASSERT_NE(s, nullptr);
    EXPECT_GT(s->w, 0);
    EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
    auto screen = makeScreen();
    fillSurface(screen.get(), {10, 20, 30});
    SDL_BlitSurface(s, nullptr, screen.get(), nullptr);
    EXPECT_EQ(pixelAt(screen.get(), 0, 0), (Rgb{10, 20, 30})); // nothing drawn
    freePicture(s);
}

TEST(Picture, LoadedPictureIsKeyedOnPureBlue) {
    TempDataDir dir;
    ASSERT_TRUE(writeBmp("blue.bmp", 4, 4, {0, 0, 255}));
    SDL_Surface* s = loadPicture("blue.bmp");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 4);
    auto screen = makeScreen();
    fillSurface(screen.get(), {1, 2, 3});
    SDL_BlitSurface(s, nullptr, screen.get(), nullptr);
    EXPECT_EQ(pixelAt(screen.get(), 1, 1), (Rgb{1, 2, 3}));
    freePicture(s);
}

TEST(Picture, MissingBmpIsNull) {
    TempDataDir dir;
    EXPECT_EQ(loadBmpOrNull("data/images/logos/flute.ico"), nullptr);
}

TEST(Picture, PiecesAreCutToTheSheet) {
    SurfacePtr sheet = makeScreen(8, 8);
    fillSurface(sheet.get(), {200, 0, 0});
    auto screen = makeScreen(40, 20);
    const Rgb fond{1, 2, 3}, rouge{200, 0, 0};
    struct Cas {
        int sx, sy, w, h, dx;
        int premier, dernier; // screen columns drawn, -1 for none
    };
    const Cas cas[] = {
        {0, 0, 8, 8, 10, 10, 17},     // the whole sheet
        {4, 0, 16, 8, 10, 10, 13},    // the right end of the piece lies beside the sheet
        {-3, 0, 8, 8, 10, 13, 17},    // the left end too: the drawn part keeps its place
        {8, 0, 8, 8, 10, -1, -1},     // wholly beside it
        {0, 64, 8, 8, 10, -1, -1},    // far below it
        {-70000, 0, 8, 8, 0, -1, -1}, // a counter gone astray
    };
    for (const Cas& c : cas) {
        fillSurface(screen.get(), fond);
        blitPiece(sheet.get(), c.sx, c.sy, c.w, c.h, screen.get(), c.dx, 2);
        for (int x = 0; x < 40; x++) {
            bool dessine = c.premier >= 0 && x >= c.premier && x <= c.dernier;
            EXPECT_EQ(pixelAt(screen.get(), x, 4), dessine ? rouge : fond)
                << "piece at " << c.sx << ", column " << x;
        }
    }
    blitPiece(nullptr, 0, 0, 8, 8, screen.get(), 0, 0); // no sheet: nothing, no crash
}
