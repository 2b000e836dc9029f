/*
 * Pushes joystick, key and quit events into SDL's queue and checks what the input code makes of
 * them. The translation tests read the queue through eventFilter with drain(), while the others
 * call gererClavier, pollKey or the overlay gTavikKeyboard directly and look at key state, mode
 * and return value. The overlay, the fake clock and the battery flag are globals that tests share
 * with the code under test, so loops restore or reset them between cases. Time passes only as
 * fakeClock is moved, which makes the waiting, battery and pacing limits exact to the millisecond.
 */
#include "FakeClock.h"
#include "KeyboardTestWorld.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// Comparing whole vectors of these checks the order of events and the absence of extra ones, not
// just that an expected event occurs.
struct Seen {
    Uint8 type;
    int key; // key code for key events, 0 otherwise
    bool operator==(const Seen& o) const { return type == o.type && key == o.key; }
};

// Drains SDL's queue through the filter as the input step does and keeps what
// comes out: key events and the quit event.
std::vector<Seen> drain() {
    std::vector<Seen> out;
    SDL_Event event;
    // Runs until the queue is empty, because one button can give two key events while one pass
    // keeps at most one: the second key of a diagonal arrives on a later poll.
    while (SDL_PollEvent(&event)) {
        // Read the result through e and not through event: a joystick button that went in may come
        // out as a key event, and null means the filter kept it.
        SDL_Event* e = eventFilter(nullptr, &event);
        if (!e) continue;
        if (e->type == SDL_KEYDOWN || e->type == SDL_KEYUP)
            out.push_back({e->type, e->key.keysym.sym});
        else if (e->type == SDL_QUIT)
            out.push_back({SDL_QUIT, 0});
    }
    return out;
}

std::vector<Seen> send(int button, bool down) {
    push(joyEvent(button, down));
    return drain();
}

Seen kd(int k) {
    return {SDL_KEYDOWN, k};
}
Seen ku(int k) {
    return {SDL_KEYUP, k};
}

class Input : public testing::Test {
  protected:
    // Tests that use world.keyboard must call world.build() first; the pure translation tests do
    // without it.
    KeyboardWorld world{false};
};

TEST_F(Input, ButtonsBecomeKeys) {
    struct Case {
        int button;
        std::vector<int> keys; // pressed on the way down, released on the way up
    } cases[] = {
        {0, {SDLK_z}},
        {1, {SDLK_SPACE}},
        {2, {SDLK_RETURN}},
        {3, {SDLK_x}},
        {4, {SDLK_LCTRL}},
        {5, {SDLK_LSHIFT}},
        {8, {SDLK_ESCAPE}},
        {11, {SDLK_UP}},
        {12, {SDLK_DOWN}},
        {13, {SDLK_LEFT}},
        {14, {SDLK_RIGHT}},
        {15, {SDLK_UP, SDLK_LEFT}},
        {16, {SDLK_UP, SDLK_RIGHT}},
        {17, {SDLK_DOWN, SDLK_LEFT}},
        {18, {SDLK_DOWN, SDLK_RIGHT}},
        {6, {}},
        {7, {}},
        {10, {}},
        {19, {}},
        {31, {}},
    };
    // Releases are expected in the same order as presses: button 15 gives UP, LEFT down and later
    // UP, LEFT up. An empty key list expects silence both ways.
    for (const Case& c : cases) {
        std::vector<Seen> down, up;
        for (int k : c.keys) {
            down.push_back(kd(k));
            up.push_back(ku(k));
        }
        EXPECT_EQ(send(c.button, true), down) << "button " << c.button;
        EXPECT_EQ(send(c.button, false), up) << "button " << c.button;
    }
}

// A direction goes down with its first source and comes up only with its last. Button 11 presses
// UP, the stick then holds it too, so releasing 11 sends nothing until the stick is back at rest.
TEST_F(Input, ADirectionHeldByTwoSourcesPressesOnce) {
    std::vector<Seen> all;
    auto add = [&](std::vector<Seen> v) { all.insert(all.end(), v.begin(), v.end()); };
    add(send(11, true));
    world.stick.y = -30000;
    add(send(12, false)); // any event samples the stick; a stray release does nothing
    add(send(11, false));
    EXPECT_EQ(all, (std::vector<Seen>{kd(SDLK_UP)}));
    world.stick.y = 0;
    // Moving the stick back queues no event by itself. This key press makes the filter sample it,
    // which is why the release of UP follows the key.
    push(keyEvent(SDLK_a, true));
    add(drain());
    EXPECT_EQ(all, (std::vector<Seen>{kd(SDLK_UP), kd(SDLK_a), ku(SDLK_UP)}));
    // Diagonal and cardinal of the same direction also count as two sources.
    EXPECT_EQ(send(15, true), (std::vector<Seen>{kd(SDLK_UP), kd(SDLK_LEFT)}));
    // Button 15 already holds UP, so 11 only adds a second source. Releasing 15 then lets go of
    // LEFT alone, and UP waits for 11.
    EXPECT_EQ(send(11, true), std::vector<Seen>{});
    EXPECT_EQ(send(15, false), (std::vector<Seen>{ku(SDLK_LEFT)}));
    EXPECT_EQ(send(11, false), (std::vector<Seen>{ku(SDLK_UP)}));
}

// A single axis must pass 16384: 16384 is still rest, 16385 is a press. A diagonal accepts less on
// an axis, so (12000, -20000) gives UP and RIGHT although 12000 alone would not, while 11585 is
// too little. Both axes must pass the lower bound, so (12000, -8000) gives nothing.
TEST_F(Input, StickThresholdsAndTheDiagonalQuirk) {
    struct Case {
        Sint16 x, y;
        std::vector<int> held;
    } cases[] = {
        {0, 0, {}},
        {-16384, 16384, {}},
        {-16385, 0, {SDLK_LEFT}},
        {16385, 0, {SDLK_RIGHT}},
        {0, -16385, {SDLK_UP}},
        {0, 16385, {SDLK_DOWN}},
        {12000, -20000, {SDLK_UP, SDLK_RIGHT}}, // right only through pseudo-button 16
        {12000, -8000, {}},
        {-12000, 20000, {SDLK_LEFT, SDLK_DOWN}},
        {11585, -20000, {SDLK_UP}},
        {30000, 30000, {SDLK_RIGHT, SDLK_DOWN}}, // cardinal and diagonal: one press each
    };
    for (const Case& c : cases) {
        resetShell();
        KeyboardWorld* wp = &world;
        wp->stick.x = c.x;
        wp->stick.y = c.y;
        push(keyEvent(SDLK_a, true));
        std::vector<Seen> seen = drain();
        std::vector<int> pressed;
        for (const Seen& s : seen) {
            // From rest a deflection can only press. A release here would mean that a direction
            // was still held from an earlier case.
            ASSERT_NE(s.type, SDL_KEYUP) << c.x << "," << c.y;
            if (s.key != SDLK_a) pressed.push_back(s.key);
        }
        // Press order does not matter, but duplicates stay in the list: (30000, 30000) must give
        // two entries, not four, though each direction has two sources.
        std::sort(pressed.begin(), pressed.end());
        std::vector<int> want = c.held;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(pressed, want) << c.x << "," << c.y;
        wp->stick.x = wp->stick.y = 0;
        push(keyEvent(SDLK_a, false));
        for (const Seen& s : drain()) {
            if (s.key != SDLK_a) {
                EXPECT_EQ(s.type, SDL_KEYUP);
            }
        }
    }
}

// The button that completes the chord becomes SDL_QUIT instead of its own key, whichever of the
// four it is.
TEST_F(Input, QuitChordInEveryOrderAndTheLastButtonIsNotTranslated) {
    // Sorted at the start, since next_permutation stops at the last order; from here it visits all
    // 24.
    std::vector<int> order = {4, 5, 8, 9};
    const int keyOf[10] = {0, 0, 0, 0, SDLK_LCTRL, SDLK_LSHIFT, 0, 0, SDLK_ESCAPE, 0};
    do {
        resetShell();
        std::vector<Seen> all;
        for (int b : order) {
            std::vector<Seen> v = send(b, true);
            all.insert(all.end(), v.begin(), v.end());
        }
        std::string name = std::to_string(order[0]) + std::to_string(order[1]) +
                           std::to_string(order[2]) + std::to_string(order[3]);
        ASSERT_FALSE(all.empty()) << name;
        EXPECT_EQ(all.back().type, SDL_QUIT) << name;
        int last = order.back();
        int translated = 0;
        for (const Seen& s : all) {
            if (s.type == SDL_KEYDOWN) translated++;
            // Button 9 has no key and its entry is 0, the same value a quit event carries, so the
            // comparison would fail wrongly for it.
            if (keyOf[last]) {
                EXPECT_NE(s.key, keyOf[last]) << name;
            }
        }
        // With 9 last, buttons 4, 5 and 8 have each sent a key. Otherwise 9 sent none and the last
        // button was swallowed, which leaves two.
        EXPECT_EQ(translated, last == 9 ? 3 : 2) << name;
        if (last == 9) {
            EXPECT_FALSE(gTavikKeyboard.getActive()) << name;
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// Keys run down the columns, seven to each: 0 to 6, 7 to 13, 14 to 20. Rows are 28 pixels apart
// (20 to 188 in six steps) and columns 94 (114 to 208). Arrows wrap inside the row or column, so
// DOWN from 20 gives 14 and LEFT from 0 gives 14.
TEST_F(Input, OverlayLayoutAndSelection) {
    const auto& keys = gTavikKeyboard.getKeys();
    ASSERT_EQ(keys.size(), 21u);
    EXPECT_EQ(keys[0].label, "(Close)");
    EXPECT_EQ(keys[1].key, SDLK_F1);
    EXPECT_EQ(keys[8].label, "Fishes");
    EXPECT_EQ(keys[18].key, SDLK_9);
    EXPECT_EQ(keys[20].key, SDLK_UNKNOWN);
    EXPECT_EQ(keys[7].rect.x, 114);
    EXPECT_EQ(keys[7].rect.y, 20);
    EXPECT_EQ(keys[13].rect.y, 188);
    EXPECT_EQ(keys[20].rect.x, 208);
    EXPECT_EQ(keys[5].rect.w, 90);
    EXPECT_EQ(keys[5].rect.h, 24);

    struct Case {
        int from;
        SDLKey arrow;
        int to;
    } cases[] = {
        {6, SDLK_DOWN, 0},   {0, SDLK_LEFT, 14},  {0, SDLK_UP, 6},
        {14, SDLK_RIGHT, 0}, {3, SDLK_RIGHT, 10}, {20, SDLK_DOWN, 14},
    };
    for (const Case& c : cases) {
        gTavikKeyboard.setCurrentKey(c.from);
        EXPECT_EQ(gTavikKeyboard.handleSDLEvent(keyEvent(c.arrow, true)), 1);
        EXPECT_EQ(gTavikKeyboard.getCurrentKey(), c.to) << c.from;
        EXPECT_TRUE(gTavikKeyboard.getKeys()[c.to].selected);
        if (c.from != c.to) {
            EXPECT_FALSE(gTavikKeyboard.getKeys()[c.from].selected);
        }
    }
    // A result of 1 means the overlay used the event; arrow releases and other keys give 0.
    EXPECT_EQ(gTavikKeyboard.handleSDLEvent(keyEvent(SDLK_UP, false)), 0);
    EXPECT_EQ(gTavikKeyboard.handleSDLEvent(keyEvent(SDLK_z, true)), 0);
}

TEST_F(Input, OverlayKeyLastsOneFrame) {
    world.build(0);
    Keyboard& kb = *world.keyboard;
    push(joyEvent(9, true));
    kb.gererClavier();
    EXPECT_TRUE(gTavikKeyboard.getActive());
    push(keyEvent(SDLK_DOWN, true)); // moves the selection to "Help", not the hero
    push(keyEvent(SDLK_DOWN, false));
    kb.gererClavier();
    EXPECT_EQ(gTavikKeyboard.getCurrentKey(), 1);
    EXPECT_EQ(kb.getKeyState()[SDLK_DOWN], 0);

    // Letting go of button 9 confirms the selected key and closes the overlay. F1 stays down for
    // this call and is released by the next.
    push(joyEvent(9, false));
    kb.gererClavier();
    EXPECT_FALSE(gTavikKeyboard.getActive());
    EXPECT_EQ(kb.getKeyState()[SDLK_F1], 1);
    EXPECT_EQ(kb.getMode(), 17); // help opened from play
    kb.gererClavier();
    EXPECT_EQ(kb.getKeyState()[SDLK_F1], 0);
    EXPECT_TRUE(fakeKeypresses.empty());
}

// Key 0 is the close entry and key 20 holds SDLK_UNKNOWN; confirming these or key 19 must produce
// no key event and no fake keypress.
TEST_F(Input, CloseAndEmptyKeysSendNothing) {
    for (int key : {0, 19, 20}) {
        gTavikKeyboard.setCurrentKey(key);
        EXPECT_EQ(send(9, true), std::vector<Seen>{});
        EXPECT_TRUE(gTavikKeyboard.getActive());
        EXPECT_EQ(send(9, false), std::vector<Seen>{}) << key;
        EXPECT_TRUE(fakeKeypresses.empty());
    }
}

TEST_F(Input, EscapeAltF4AndF1ByMode) {
    world.build();
    Keyboard& kb = *world.keyboard;
    // F1 is tried last in each pass because it turns mode 0 into 17, which would spoil the checks
    // before it.
    for (int mode = 0; mode <= 30; mode++) {
        bool escapeEnds = (mode >= 1 && mode <= 7) || mode == 9 || mode == 15 || mode == 16 ||
                          (mode >= 19 && mode <= 21) || mode > 28;
        kb.setMode(mode);
        EXPECT_EQ(kb.pollKey(keyEvent(SDLK_ESCAPE, true)), escapeEnds ? -1 : 0) << mode;
        EXPECT_EQ(kb.pollKey(keyEvent(SDLK_F4, true, KMOD_LALT)), -1) << mode;
        EXPECT_EQ(kb.pollKey(keyEvent(SDLK_F4, true, KMOD_RALT)), -1) << mode;
        EXPECT_EQ(kb.pollKey(keyEvent(SDLK_F4, true)), 0) << mode;
        // The sound count keeps growing over the loop, so only the difference belongs to this
        // mode.
        int sounds = world.audio.getNbSonsDemandes();
        EXPECT_EQ(kb.pollKey(keyEvent(SDLK_F1, true)), 0);
        EXPECT_EQ(kb.getMode(), mode == 0 ? 17 : mode);
        EXPECT_EQ(world.audio.getNbSonsDemandes() - sounds, mode == 0 ? 1 : 0) << mode;
        if (mode == 0) {
            EXPECT_EQ(world.audio.getDernierSon(), 1);
        }
    }
}

TEST_F(Input, QuitBeforeAKeyEndsWithoutHandlingIt) {
    world.build(5);
    SDL_Event quit;
    // SDL_Event is a union; clearing it leaves no indeterminate bytes behind the type.
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    push(quit);
    push(keyEvent(SDLK_z, true));
    EXPECT_EQ(world.keyboard->gererClavier(), -1);
    EXPECT_EQ(world.keyboard->getKeyState()[SDLK_z], 0);
}

// 400 lies past SDLK_LAST, so neither the press nor the release may be used as an index into the
// key state.
TEST_F(Input, KeyCodesOutsideTheTableAreIgnored) {
    world.build(5);
    push(keyEvent((SDLKey)400, true));
    push(keyEvent((SDLKey)400, false));
    EXPECT_EQ(world.keyboard->gererClavier(), 0);
}

// The result is 1 only for RETURN. A zero duration returns without a delay, and a quit ends the
// wait with 0 but is reported by the next gererClavier.
TEST_F(Input, WaitingEndsOnReturnOnTimeOrKeepsTheQuit) {
    world.build(5);
    Keyboard& kb = *world.keyboard;
    EXPECT_EQ(kb.attendEntreeOuTemps(0), 0);
    EXPECT_EQ(fakeClock().totalDelayed(), 0u);

    EXPECT_EQ(kb.attendEntreeOuTemps(1000), 0);
    EXPECT_GE(fakeClock().ticks(), 1000u);

    // The hook runs inside the fake delay, the only place where events can arrive while the wait
    // is blocking. The earlier wait left the clock at 1000 or later, so the press at 1200 comes
    // long before the 3000 are over.
    fakeClock().onDelay = [](uint32_t) {
        if (fakeClock().ticks() >= 1200) push(joyEvent(2, true));
    };
    uint32_t start = fakeClock().ticks();
    EXPECT_EQ(kb.attendEntreeOuTemps(3000), 1);
    EXPECT_LT(fakeClock().ticks() - start, 400u);
    // Releases RETURN so that it is not still held when the next wait begins.
    push(joyEvent(2, false));
    kb.gererClavier();

    // The static flag sends the chord on the first delay only.
    fakeClock().onDelay = [](uint32_t) {
        static bool sent = false;
        if (!sent) {
            sent = true;
            for (int b : {4, 5, 8, 9})
                push(joyEvent(b, true));
        }
    };
    EXPECT_EQ(kb.attendEntreeOuTemps(3000), 0);
    fakeClock().onDelay = nullptr;
    EXPECT_EQ(kb.gererClavier(), -1);
}

// The device is read at most once a minute, first at 60000. The 5 written after that read goes
// unseen at 119999 and counts at 120000. Values 0 and 4 are low, 5 is not.
TEST_F(Input, BatteryReadOncePerMinuteFromSixtySeconds) {
    std::string device = world.dir.path() + "/batt";
    auto writeValue = [&](uint16_t v) {
        std::ofstream f(device, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(&v), sizeof v);
    };
    writeValue(0);
    fakeClock().set(59999);
    tavik_checkBattery(device.c_str());
    EXPECT_FALSE(tavik_batteryLow);
    fakeClock().set(60000);
    tavik_checkBattery(device.c_str());
    EXPECT_TRUE(tavik_batteryLow);
    writeValue(5);
    fakeClock().set(119999);
    tavik_checkBattery(device.c_str());
    EXPECT_TRUE(tavik_batteryLow);
    fakeClock().set(120000);
    tavik_checkBattery(device.c_str());
    EXPECT_FALSE(tavik_batteryLow);
    writeValue(4);
    fakeClock().set(180500);
    tavik_checkBattery(device.c_str());
    EXPECT_TRUE(tavik_batteryLow);
}

// The state advances with each call, so the loop must ask exactly once per frame: 0 to 15 hidden,
// 16 to 31 shown, and so on.
TEST_F(Input, BattMarkHiddenSixteenFramesThenShownSixteen) {
    for (int frame = 0; frame < 80; frame++)
        EXPECT_EQ(tavik_blinkShown(), (frame / 16) % 2 == 1) << frame;
}

// paceFrame also moves reference to the start of the next frame. A 5 ms frame waits 15 and gives
// 1020; a 35 ms frame waits 0 and gives 1035, so the lost 15 ms do not shorten the following
// frame.
TEST_F(Input, FramesStartAtLeastTwentyMillisecondsApartAndASlowOneIsNotMadeUp) {
    const struct {
        Uint32 frameTook;
        Uint32 waited;
    } cases[] = {{0, 20}, {5, 15}, {19, 1}, {20, 0}, {35, 0}};
    for (const auto& c : cases) {
        fakeClock().set(1000);
        Uint32 reference = 1000;
        fakeClock().advance(c.frameTook);
        Uint32 before = fakeClock().totalDelayed();
        paceFrame(reference);
        EXPECT_EQ(fakeClock().totalDelayed() - before, c.waited) << c.frameTook;
        EXPECT_EQ(reference, 1000 + std::max<Uint32>(c.frameTook, 20)) << c.frameTook;
    }
}

} // namespace
