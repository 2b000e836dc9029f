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

namespace {
// A 4 by 4 sheet, red, with a green right half: a clipped copy shows which part was read.
SurfacePtr halfSheet() {
    SurfacePtr s(SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0xFF0000, 0xFF00, 0xFF, 0));
    fillSurface(s.get(), {255, 0, 0});
    SDL_Rect right{2, 0, 2, 4};
    SDL_FillRect(s.get(), &right, SDL_MapRGB(s->format, 0, 255, 0));
    return s;
}
} // namespace

TEST(Picture, BlitInsideReadsOnlyTheSheet) {
    SurfacePtr sheet = halfSheet();
    auto screen = makeScreen(32, 32);
    const Rgb back{1, 2, 3}, red{255, 0, 0}, green{0, 255, 0};
    struct Case {
        const char* name;
        int sx, sy, w, h, x, y;
        int px, py; // a target pixel and what it must show
        Rgb want;
    };
    const Case cases[] = {
        {"inside", 2, 0, 2, 2, 10, 10, 10, 10, green},
        {"right part outside keeps its place", 2, 0, 8, 2, 10, 10, 12, 10, back},
        {"left part outside keeps its place", -2, 0, 4, 2, 10, 10, 12, 10, red},
        {"left part outside draws nothing before the sheet", -2, 0, 4, 2, 10, 10, 11, 10, back},
        {"wholly past the sheet", 4, 0, 2, 2, 10, 10, 10, 10, back},
        {"a row far below from a runaway counter", 0, 24 * 2731, 4, 4, 10, 10, 10, 10, back},
        {"a huge negative row", 0, -2147483647, 4, 4, 10, 10, 10, 10, back},
        {"a target far away", 0, 0, 4, 4, 70000, 10, 0, 10, back},
    };
    for (const Case& c : cases) {
        fillSurface(screen.get(), back);
        blitInside(sheet.get(), c.sx, c.sy, c.w, c.h, screen.get(), c.x, c.y);
        EXPECT_EQ(pixelAt(screen.get(), c.px, c.py), c.want) << c.name;
    }
    blitInside(nullptr, 0, 0, 4, 4, screen.get(), 0, 0); // a missing sheet draws nothing
}
