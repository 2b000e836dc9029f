#include "Picture.h"
#include "TempDataDir.h"
#include "TestSurface.h"
#include "TileSheet.h"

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
    SDL_Surface* s = loadPictureAsLoaded(path);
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

namespace {

// A 24-bit 40 by 44 sheet: every pixel its own colour, a keyed checker but for
// one opaque tile (16, 16), and on request one near-blue pixel in the middle
// band only.
void writeTallSheet(const char* path, bool nearBlue) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 44, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++) {
            Rgb c = {static_cast<Uint8>(x * 6), static_cast<Uint8>(y * 5), 90};
            const bool opaque = x >= 16 && x < 32 && y >= 16 && y < 32;
            if ((x / 3 + y / 2) % 4 == 0 && !opaque) c = {0, 0, 255};
            if (nearBlue && x == 9 && y == 20) c = {0, 0, 250};
            SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
            SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
        }
    SDL_SaveBMP(s, path);
    SDL_FreeSurface(s);
}

// The same pixels as they reach the screen (work surfaces are drawn onto it in the end).
bool samePixels(SDL_Surface* wa, SDL_Surface* wb) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    SDL_Surface* a = SDL_ConvertSurface(wa, screen->format, SDL_SWSURFACE);
    SDL_Surface* b = SDL_ConvertSurface(wb, screen->format, SDL_SWSURFACE);
    SDL_LockSurface(a);
    SDL_LockSurface(b);
    bool same = true;
    for (int y = 0; y < a->h && same; y++)
        same = std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                           static_cast<Uint8*>(b->pixels) + y * b->pitch,
                           a->w * a->format->BytesPerPixel) == 0;
    SDL_UnlockSurface(b);
    SDL_UnlockSurface(a);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return same;
}

} // namespace

// Cut into bands of 16 rows, each in the screen's format where it can be: any
// rectangle, within a band, across bands, clipped at the edges or far off, puts
// the pixels of one clipped blit of the sheet as loaded, on the screen and
// through a 32-bit work surface.
TEST(TileSheet, BandsDrawWhatTheSheetAsLoadedDraws) {
    TempDataDir dir;
    struct Rect {
        int sx, sy, w, h, x, y;
    } rects[] = {{16, 16, 16, 16, 5, 7},  {3, 9, 16, 16, 0, 0},     {0, 12, 40, 30, 100, 50},
                 {24, 40, 16, 16, 8, 8},  {-5, -9, 20, 60, 300, 230}, {0, 0, 40, 44, -20, -30},
                 {0, 44, 16, 16, 0, 0},   {0, 2000000000, 16, 400000000, 0, 0},
                 {0, -2147483647, 16, 2147483647, 0, 0}, {8, 8, 16, 16, 70000, 0}};
    for (int bits : {32, 16, 8})
        for (bool nearBlue : {false, true}) {
            SDL_Surface* video = SDL_SetVideoMode(320, 240, bits, 0);
            ASSERT_NE(video, nullptr);
            writeTallSheet("tall.bmp", nearBlue);
            TileSheet sheet("tall.bmp", 16);
            SDL_Surface* plain = asLoaded("tall.bmp");
            EXPECT_EQ(sheet.getW(), 40);
            EXPECT_EQ(sheet.getH(), 44);
            auto work = makeScreen();
            for (SDL_Surface* target : {video, work.get()})
                for (const Rect& r : rects) {
                    SDL_Surface* a = SDL_ConvertSurface(target, target->format, SDL_SWSURFACE);
                    SDL_Surface* b = SDL_ConvertSurface(target, target->format, SDL_SWSURFACE);
                    SDL_FillRect(a, nullptr, SDL_MapRGB(a->format, 200, 10, 60));
                    SDL_FillRect(b, nullptr, SDL_MapRGB(b->format, 200, 10, 60));
                    sheet.blit(r.sx, r.sy, r.w, r.h, a, r.x, r.y);
                    blitInside(plain, r.sx, r.sy, r.w, r.h, b, r.x, r.y);
                    EXPECT_TRUE(samePixels(a, b))
                        << bits << " bits, near blue " << nearBlue << ", onto "
                        << int(target->format->BitsPerPixel) << " bits, rect " << r.sx << ","
                        << r.sy << " " << r.w << "x" << r.h;
                    SDL_FreeSurface(a);
                    SDL_FreeSurface(b);
                }
            freePicture(plain);
        }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
}

TEST(TileSheet, MissingPictureDrawsNothing) {
    TempDataDir dir;
    TileSheet sheet("data/images/none.png", 16);
    auto screen = makeScreen();
    fillSurface(screen.get(), {10, 20, 30});
    sheet.blit(0, 0, 16, 16, screen.get(), 0, 0);
    EXPECT_EQ(pixelAt(screen.get(), 0, 0), (Rgb{10, 20, 30}));
}

namespace {

// A surface of the given format filled with scattered colours.
SurfacePtr motif(int w, int h, int bits, Uint32 graine) {
    SurfacePtr s(bits == 24
                     ? SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0)
                     : SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0));
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const Uint32 v = (static_cast<Uint32>(y * w + x) + graine) * 2654435761u;
            SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
            SDL_FillRect(s.get(), &r, SDL_MapRGB(s->format, v >> 24, v >> 16, v >> 8));
        }
    return s;
}

bool memesPixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; y++)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<Uint8*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
            return false;
    return true;
}

} // namespace

// The fast blit puts exactly SDL's pixels: opaque (its own copy), at alpha 128
// (its own blend), at other alphas, keyed, from a 24-bit picture, with
// rectangles at the edges, clipped, whole or null.
TEST(Picture, FastBlitsPutSDLsPixels) {
    struct Case {
        const char* name;
        int bits, alpha;
        bool key;
        SDL_Rect src;
        int x, y;
    } cases[] = {
        {"half, full screen", 32, 128, false, {13, 27, 320, 240}, 0, 0},
        {"half, odd width", 32, 128, false, {0, 0, 7, 5}, 3, 2},
        {"half, at the corner of the source", 32, 128, false, {512, 432, 64, 64}, 256, 176},
        {"half, partly off the target", 32, 128, false, {0, 0, 64, 64}, 300, 200},
        {"half, partly off the source", 32, 128, false, {540, 460, 64, 64}, 0, 0},
        {"half, left of the target", 32, 128, false, {0, 0, 64, 64}, -10, 4},
        {"another alpha", 32, 100, false, {5, 5, 320, 240}, 0, 0},
        {"alpha 255", 32, 255, false, {5, 5, 320, 240}, 0, 0},
        {"opaque, full screen", 32, -1, false, {13, 27, 320, 240}, 0, 0},
        {"opaque, odd width", 32, -1, false, {1, 2, 7, 5}, 3, 2},
        {"opaque, partly off the target", 32, -1, false, {0, 0, 64, 64}, 300, 200},
        {"opaque 24 bits", 24, -1, false, {5, 5, 320, 240}, 0, 0},
        {"keyed", 32, 128, true, {5, 5, 320, 240}, 0, 0},
        {"24 bits", 24, 128, false, {5, 5, 320, 240}, 0, 0},
    };
    for (const Case& c : cases) {
        SurfacePtr src = motif(576, 496, c.bits, 7); // as the forest shades
        if (c.alpha >= 0) SDL_SetAlpha(src.get(), SDL_SRCALPHA, static_cast<Uint8>(c.alpha));
        if (c.key) SDL_SetColorKey(src.get(), SDL_SRCCOLORKEY, SDL_MapRGB(src->format, 0, 0, 255));
        SurfacePtr a = motif(320, 240, 32, 99), b = motif(320, 240, 32, 99);
        SDL_Rect s = c.src, d = {static_cast<Sint16>(c.x), static_cast<Sint16>(c.y), 0, 0};
        SDL_BlitSurface(src.get(), &s, a.get(), &d);
        fastBlit(src.get(), &c.src, b.get(), c.x, c.y);
        EXPECT_TRUE(memesPixels(a.get(), b.get())) << c.name;
    }
    SurfacePtr src = motif(320, 240, 32, 3);
    SDL_SetAlpha(src.get(), SDL_SRCALPHA, 128);
    SurfacePtr a = motif(320, 240, 32, 5), b = motif(320, 240, 32, 5);
    SDL_BlitSurface(src.get(), nullptr, a.get(), nullptr);
    fastBlit(src.get(), nullptr, b.get(), 0, 0);
    EXPECT_TRUE(memesPixels(a.get(), b.get())) << "whole picture";
    fastBlit(nullptr, nullptr, b.get(), 0, 0); // nothing to draw
}

// A wholly transparent tile is skipped; one visible pixel in a tile draws it.
TEST(TileSheet, TransparentTilesDrawNothingAndOnePixelIsEnough) {
    TempDataDir dir;
    SDL_Surface* video = SDL_SetVideoMode(320, 240, 32, 0);
    ASSERT_NE(video, nullptr);
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 32, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 255));
    SDL_Rect p = {16 + 9, 4, 1, 1};
    SDL_FillRect(s, &p, SDL_MapRGB(s->format, 250, 40, 7));
    SDL_SaveBMP(s, "tiles.bmp");
    SDL_FreeSurface(s);
    TileSheet sheet("tiles.bmp", 16);
    auto screen = makeScreen();
    for (int sy : {0, 16}) {
        fillSurface(screen.get(), {1, 2, 3});
        sheet.blit(0, sy, 32, 16, screen.get(), 40, 50); // the visible pixel only in row 0
        EXPECT_EQ(pixelAt(screen.get(), 40 + 25, 50 + 4),
                  sy == 0 ? (Rgb{250, 40, 7}) : (Rgb{1, 2, 3}));
        EXPECT_EQ(pixelAt(screen.get(), 40 + 3, 50 + 4), (Rgb{1, 2, 3}));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
}
