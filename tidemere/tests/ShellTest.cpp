/*
 * Plays the program one frame at a time: input events are queued, runFrame handles them on the
 * objects held by KeyboardWorld, and the fake clock then moves on 20 ms. The tests read the result
 * from the keyboard's mode, the audio volume, the saved system file and runFrame's own return
 * value, which is 0 while the program goes on and -1 when it is to end. Key and button presses
 * share the one event queue, so the same screens can be walked with either.
 */
#include "BinaryFile.h"
#include "FakeClock.h"
#include "KeyboardTestWorld.h"

#include <gtest/gtest.h>

namespace {

class Shell : public testing::Test {
  protected:
    KeyboardWorld world;
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 0, 0);

    int frame() {
        int r = runFrame(screen, &world.jeu, world.keyboard.get(), &world.carte,
                         &world.encyclopedie, &world.poissons);
        fakeClock().advance(20);
        return r;
    }
    // A key pressed for one frame and released in the next, as a player would.
    void tap(SDLKey key) {
        // Press and release go in separate frames, so a tap costs two frames and the mode is read
        // after the key is up. A failed ASSERT here leaves tap only, not the calling test.
        push(keyEvent(key, true));
        ASSERT_EQ(frame(), 0);
        push(keyEvent(key, false));
        ASSERT_EQ(frame(), 0);
    }
};

TEST_F(Shell, LogoToOptionsAndBackWritesTheSystemFile) {
    ASSERT_NE(screen, nullptr);
    world.generique->initLogo();
    Keyboard& kb = *world.keyboard;
    ASSERT_EQ(kb.getMode(), 2);
    ASSERT_EQ(frame(), 0);

    struct Step {
        SDLKey key;
        int mode;
    } steps[] = {
        {SDLK_RETURN, 3},                                   // title
        {SDLK_RETURN, 4},                                   // slot screen
        {SDLK_UP, 4},                                       // bottom line, options
        {SDLK_RETURN, 6},                                   // options, on "back"
        {SDLK_UP, 6},                                       // sound volume
        {SDLK_UP, 6},                                       // music volume
        {SDLK_RIGHT, 6},                                    // music + 8
        {SDLK_DOWN, 6},   {SDLK_DOWN, 6}, {SDLK_RETURN, 4}, // back to the slots, file written
    };
    for (const Step& s : steps) {
        tap(s.key);
        EXPECT_EQ(kb.getMode(), s.mode) << s.key;
    }
    EXPECT_EQ(world.audio.getVolume(), 40);

    // The file opens with the music volume, then the sound volume. One press to the right raised
    // only the music, 32 + 8 = 40, so reading 40 and then 32 also proves the order.
    std::vector<uint8_t> bytes = world.dir.read("data/save/system.dat");
    ASSERT_EQ(bytes.size(), 24u);
    BinaryReader r(bytes);
    int32_t music = 0, sound = 0;
    r.getInt32(music);
    r.getInt32(sound);
    EXPECT_EQ(music, 40);
    EXPECT_EQ(sound, 32);

    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_EQ(frame(), -1);
}

TEST_F(Shell, JoystickDrivesTheScreensToo) {
    world.generique->initLogo();
    // Button 2 twice gets as far as two RETURN taps do in the test above: from the logo through
    // the title to the slot screen, mode 4.
    for (int b : {2, 2}) {
        push(joyEvent(b, true));
        frame();
        push(joyEvent(b, false));
        frame();
    }
    EXPECT_EQ(world.keyboard->getMode(), 4);
    push(joyEvent(8, true)); // Escape on the slot screen ends the program
    EXPECT_EQ(frame(), -1);
}

TEST_F(Shell, BatteryMarkOnlyAfterAMinute) {
    // Ten frames are 10 x 20 = 200 ms, far short of the minute.
    for (int i = 0; i < 10; i++)
        frame();
    EXPECT_FALSE(tavik_batteryLow); // nothing read yet
    EXPECT_EQ(tavik_batteryBlink, 0);
    // Setting the flag by hand stands in for a battery reading; the blink counter then goes up by
    // one a frame.
    tavik_batteryLow = true;
    for (int i = 0; i < 5; i++)
        frame();
    EXPECT_EQ(tavik_batteryBlink, 5);
}

} // namespace
