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

TEST(Picture, SheetBlitDrawsOnlyRectanglesInsideTheSheet) {
    auto sheet = makeScreen(32, 16);
    fillSurface(sheet.get(), {200, 10, 10});
    auto screen = makeScreen();
    struct Cas {
        int sx, sy, w, h;
        bool drawn;
    } cas[] = {{0, 0, 16, 16, true},  {16, 0, 16, 16, true},  {17, 0, 16, 16, false},
               {0, 1, 16, 16, false}, {-1, 0, 8, 8, false},   {0, -1, 8, 8, false},
               {0, 0, 0, 8, false},   {40000, 0, 8, 8, false}};
    for (const Cas& c : cas) {
        fillSurface(screen.get(), {1, 2, 3});
        EXPECT_EQ(blitSheet(sheet.get(), c.sx, c.sy, c.w, c.h, screen.get(), 4, 4), c.drawn)
            << c.sx << "," << c.sy;
        EXPECT_EQ(pixelAt(screen.get(), 4, 4) == (Rgb{200, 10, 10}), c.drawn) << c.sx;
    }
}
