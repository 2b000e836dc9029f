#include "Picture.h"
#include "TempDataDir.h"
#include "TestSurface.h"

#include <cstring>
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

namespace {

// A 24-bit sheet of stripes: the key, near-key blues, greys and colours.
void writeSheet(const char* path, bool nearBlue) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 48, 16, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    for (int x = 0; x < 48; x++) {
        Rgb c = {static_cast<Uint8>(x * 5), static_cast<Uint8>(255 - x * 3), static_cast<Uint8>(x)};
        if (x % 3 == 0) c = {0, 0, 255};
        if (nearBlue && x == 7) c = {0, 0, 250};
        SDL_Rect r = {static_cast<Sint16>(x), 0, 1, 16};
        SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
    }
    SDL_SaveBMP(s, path);
    SDL_FreeSurface(s);
}

// The picture as the old loader kept it: as loaded, keyed on pure blue.
SDL_Surface* asLoaded(const char* path) {
    SDL_Surface* s = loadPictureOpaque(path);
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 0, 0, 255));
    return s;
}

// Blits both onto copies of a patterned target and compares every pixel as it
// reaches the screen (a work surface is drawn onto the screen in the end).
void expectSameBlits(SDL_Surface* a, SDL_Surface* b, SDL_Surface* like) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    for (int pass = 0; pass < 2; pass++) {
        SDL_Surface* wa = SDL_ConvertSurface(like, like->format, SDL_SWSURFACE);
        SDL_Surface* wb = SDL_ConvertSurface(like, like->format, SDL_SWSURFACE);
        SDL_Rect da = {3, 5, 0, 0}, db = {3, 5, 0, 0};
        SDL_BlitSurface(a, nullptr, wa, &da);
        SDL_BlitSurface(b, nullptr, wb, &db);
        SDL_Surface* ta = SDL_ConvertSurface(wa, screen->format, SDL_SWSURFACE);
        SDL_Surface* tb = SDL_ConvertSurface(wb, screen->format, SDL_SWSURFACE);
        SDL_FreeSurface(wa);
        SDL_FreeSurface(wb);
        SDL_LockSurface(ta);
        SDL_LockSurface(tb);
        for (int y = 0; y < ta->h; y++) {
            ASSERT_EQ(std::memcmp(static_cast<Uint8*>(ta->pixels) + y * ta->pitch,
                                  static_cast<Uint8*>(tb->pixels) + y * tb->pitch,
                                  ta->w * ta->format->BytesPerPixel),
                      0)
                << "row " << y << ", screen of " << int(screen->format->BitsPerPixel)
                << " bits, drawn onto " << int(like->format->BitsPerPixel) << " bits";
        }
        SDL_UnlockSurface(ta);
        SDL_UnlockSurface(tb);
        SDL_FreeSurface(ta);
        SDL_FreeSurface(tb);
    }
}

} // namespace

// Keyed sheets are converted to the screen's format at load: every blit, onto
// the screen or through a 32-bit work surface, puts the pixels on screen that
// the sheet as loaded puts there, on 8-, 16- and 32-bit screens and with a
// near-blue pixel that a 16-bit key would swallow.
TEST(Picture, ScreenFormatSheetsDrawTheSamePixels) {
    TempDataDir dir;
    struct Case {
        int bits;
        bool nearBlue;
        bool converted;
    } cases[] = {{32, false, true},
                 {32, true, true},
                 {16, false, true},
                 {16, true, false},
                 {8, false, false}};
    for (const Case& c : cases) {
        SDL_Surface* video = SDL_SetVideoMode(320, 240, c.bits, 0);
        ASSERT_NE(video, nullptr);
        SDL_FillRect(video, nullptr, SDL_MapRGB(video->format, 90, 40, 200));
        writeSheet("sheet.bmp", c.nearBlue);
        SDL_Surface* fast = loadPicture("sheet.bmp");
        SDL_Surface* plain = asLoaded("sheet.bmp");
        EXPECT_EQ(fast->format->BitsPerPixel == video->format->BitsPerPixel, c.converted)
            << c.bits << " bits";
        EXPECT_EQ((fast->flags & SDL_RLEACCELOK) != 0, c.converted) << c.bits << " bits";
        expectSameBlits(fast, plain, video);
        auto work = makeScreen();
        fillSurface(work.get(), {200, 10, 60});
        expectSameBlits(fast, plain, work.get());
        freePicture(fast);
        freePicture(plain);
    }
    // Back to no video mode for the tests after this one.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
}
