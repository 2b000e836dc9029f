// The frame around the mode machine: the screen of the mode, the "BATT" mark
// and the frame in which the program is asked to end.
#include "BrenmoorWorld.h"
#include "FakeClock.h"

#include <gtest/gtest.h>

namespace {

class Shell : public testing::Test {
  protected:
    BrenmoorWorld world;
    // A depth of 0 takes the display's own, so pixel reads below go by BytesPerPixel. SDL owns
    // this surface and it must not be freed here.
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 0, 0);

    // Runs one frame and then moves the fake clock on by 20, so no real time passes. The result is
    // -1 when the program is asked to end, 0 in the other frames tested.
    int frame() {
        int r = runFrame(screen, &world.jeu, world.keyboard.get());
        fakeClock().advance(20);
        return r;
    }
    // Whether anything but black stands in the rectangle.
    bool dessine(int x, int y, int w, int h) {
        SDL_LockSurface(screen);
        bool vu = false;
        for (int j = y; j < y + h && !vu; j++)
            for (int i = x; i < x + w && !vu; i++) {
                Uint8* p = static_cast<Uint8*>(screen->pixels) + j * screen->pitch +
                           i * screen->format->BytesPerPixel;
                // Cleared first because the copy may fill fewer than four bytes, and the rest must
                // not count as colour.
                Uint32 v = 0;
                std::memcpy(&v, p, screen->format->BytesPerPixel);
                vu = v != 0;
            }
        SDL_UnlockSurface(screen);
        return vu;
    }
    void blanchit(SDL_Surface* s, Uint8 r, Uint8 g, Uint8 b) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    }
};

TEST_F(Shell, BatteryMarkHiddenSixteenFramesThenShownSixteen) {
    ASSERT_NE(screen, nullptr);
    // With a black picture underneath, any colour in the rectangle can only come from the mark.
    blanchit(world.generique->getImage(), 0, 0, 0);
    world.keyboard->setMode(3);
    tavik_batteryLow = true;
    // Bit 16 of the frame number is clear for 0 to 15, set for 16 to 31 and clear again for 32 to
    // 39.
    for (int i = 0; i < 40; i++) {
        ASSERT_EQ(frame(), 0);
        EXPECT_EQ(dessine(144, 220, 24, 16), (i & 16) != 0) << i;
    }
    EXPECT_EQ(tavik_batteryBlink, 40);
    tavik_batteryLow = false; // gone at once, the count kept
    frame();
    EXPECT_FALSE(dessine(144, 220, 24, 16));
    EXPECT_EQ(tavik_batteryBlink, 40);
}

TEST_F(Shell, TheFrameOfTheQuitRequestIsStillDrawn) {
    world.keyboard->setMode(3);
    const struct {
        SDL_Event e;
        const char* quoi;
    } demandes[] = {
        {[] {
             SDL_Event q;
             // SDL_Event is a union, so it is zeroed whole before the type is set.
             std::memset(&q, 0, sizeof q);
             q.type = SDL_QUIT;
             return q;
         }(),
         "quit"},
        {keyEvent(SDLK_F4, true, KMOD_LALT), "Alt+F4"},
        {keyEvent(SDLK_ESCAPE, true), "Escape on the title"},
    };
    // Red goes 50, 90, 130, so each request has its own colour and a picture left from an earlier
    // one cannot pass.
    Uint8 rouge = 10;
    for (const auto& d : demandes) {
        blanchit(screen, 0, 0, 0);
        blanchit(world.generique->getImage(), rouge += 40, 0, 0);
        SDL_Event e = d.e;
        SDL_PushEvent(&e);
        EXPECT_EQ(frame(), -1) << d.quoi;
        SDL_LockSurface(screen);
        Uint32 v = 0;
        // Reads the first pixel of row 10; pitch is the length of a row in bytes.
        std::memcpy(&v, static_cast<Uint8*>(screen->pixels) + 10 * screen->pitch,
                    screen->format->BytesPerPixel);
        SDL_UnlockSurface(screen);
        EXPECT_EQ(v, SDL_MapRGB(screen->format, rouge, 0, 0)) << d.quoi;
        SDL_Event reste;
        // Empties the queue so that nothing left over reaches the next request's frame.
        while (SDL_PollEvent(&reste)) {
        }
    }
}

TEST_F(Shell, EachModeShowsItsScreen) {
    blanchit(world.generique->getImage(), 0, 0, 0);
    world.keyboard->setMode(5); // draws nothing: the last picture stays
    // The green can only survive if mode 5 leaves the screen alone; mode 2 then covers it with the
    // black picture.
    blanchit(screen, 0, 90, 0);
    frame();
    EXPECT_TRUE(dessine(0, 0, 4, 4));
    world.keyboard->setMode(2);
    frame();
    EXPECT_FALSE(dessine(0, 0, 4, 4));
}

TEST_F(Shell, TheOverlayHoldsTwentyOneKeysSevenAColumn) {
    const auto& keys = gTavikKeyboard.getKeys();
    ASSERT_EQ(keys.size(), 21u);
    EXPECT_EQ(keys[0].label, "(Close)");
    // Keys run down each column, so 7 and 14 head the second and third, 94 pixels apart, and 20
    // ends the last.
    EXPECT_EQ(keys[7].rect.x, keys[0].rect.x + 94);
    EXPECT_EQ(keys[14].rect.x, keys[0].rect.x + 188);
    gTavikKeyboard.setCurrentKey(20);
    EXPECT_EQ(gTavikKeyboard.getKey(), SDLK_UNKNOWN); // a blank key sends nothing
}

} // namespace
