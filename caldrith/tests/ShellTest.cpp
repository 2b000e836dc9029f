// The frame around the mode machine: the joystick's buttons, the Select
// combination in place of a key overlay, and the quit chord.
#include "CaldrithWorld.h"
#include "FakeClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The key events that reach the program for this joystick event.
std::vector<SDL_Event> filtre(const SDL_Event& e) {
    // The filter is handed a writable event, so it gets a copy and the caller's stays as it was.
    SDL_Event copie = e;
    std::vector<SDL_Event> out;
    // A null return means the event was swallowed. An event handed back goes in first, ahead of
    // those waiting in the queue.
    if (SDL_Event* r = eventFilter(nullptr, &copie)) out.push_back(*r);
    SDL_Event p;
    // Emptying the queue also keeps one call's events from turning up in the result of the next.
    while (SDL_PollEvent(&p))
        out.push_back(p);
    return out;
}

// "+k" a key-down of k, "-k" its key-up.
struct Touche {
    bool bas;
    SDLKey key;
    bool operator==(const Touche& o) const { return bas == o.bas && key == o.key; }
};
std::vector<Touche> touches(const std::vector<SDL_Event>& evs) {
    std::vector<Touche> t;
    // Other event types are dropped, so an empty list means that no key moved, not that nothing
    // came through.
    for (const SDL_Event& e : evs)
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP)
            t.push_back({e.type == SDL_KEYDOWN, e.key.keysym.sym});
    return t;
}
bool quitte(const std::vector<SDL_Event>& evs) {
    for (const SDL_Event& e : evs)
        if (e.type == SDL_QUIT) return true;
    return false;
}

class Shell : public testing::Test {
  protected:
    CaldrithWorld world;
};

TEST_F(Shell, SelectTurnsEachDirectionIntoItsShortcutKey) {
    const struct {
        int bouton;
        SDLKey key;
        int etat;
    } cas[] = {{11, SDLK_F1, 2}, {12, SDLK_c, 4}, {13, SDLK_p, 3}, {14, SDLK_m, 5}};
    for (const auto& c : cas) {
        // The fixture is built once per test, not per row, so each row clears the shell itself.
        resetShell();
        EXPECT_TRUE(touches(filtre(joyEvent(9, true))).empty());
        EXPECT_EQ(selectComboState(), 1);
        EXPECT_EQ(touches(filtre(joyEvent(c.bouton, true))), (std::vector<Touche>{{true, c.key}}));
        EXPECT_EQ(selectComboState(), c.etat);
        // Select let go first: the shortcut stays down until its direction is released.
        EXPECT_TRUE(touches(filtre(joyEvent(9, false))).empty());
        // The release must name the shortcut although Select is already up: button 11 sent F1
        // down, so it sends F1 up and not the Up arrow.
        EXPECT_EQ(touches(filtre(joyEvent(c.bouton, false))), (std::vector<Touche>{{false, c.key}}));
        EXPECT_EQ(selectComboState(), 0);
        EXPECT_EQ(DPADCounters[0] + DPADCounters[1] + DPADCounters[2] + DPADCounters[3], 0);
    }
}

TEST_F(Shell, WithoutSelectTheDpadSendsArrowsAndDiagonalsNeverCombine) {
    EXPECT_EQ(touches(filtre(joyEvent(11, true))), (std::vector<Touche>{{true, SDLK_UP}}));
    EXPECT_EQ(touches(filtre(joyEvent(11, false))), (std::vector<Touche>{{false, SDLK_UP}}));
    filtre(joyEvent(9, true));
    // Button 15 is up and left at once. It gives both arrows even under Select, and the state
    // stays at 1, still without a shortcut.
    EXPECT_EQ(touches(filtre(joyEvent(15, true))),
              (std::vector<Touche>{{true, SDLK_UP}, {true, SDLK_LEFT}}));
    EXPECT_EQ(selectComboState(), 1);
}

TEST_F(Shell, ADiagonalAndTheDpadOnOneDirectionGiveOneArrow) {
    EXPECT_EQ(touches(filtre(joyEvent(16, true))),
              (std::vector<Touche>{{true, SDLK_UP}, {true, SDLK_RIGHT}}));
    EXPECT_TRUE(touches(filtre(joyEvent(11, true))).empty()); // Up is already down
    // Up is held twice here, by the diagonal and by button 11. Letting the diagonal go frees Right
    // alone; Up follows with its last holder.
    EXPECT_EQ(touches(filtre(joyEvent(16, false))), (std::vector<Touche>{{false, SDLK_RIGHT}}));
    EXPECT_EQ(touches(filtre(joyEvent(11, false))), (std::vector<Touche>{{false, SDLK_UP}}));
}

TEST_F(Shell, TheFourButtonChordQuitsUnlessAFifthIsHeld) {
    for (int b : {4, 5, 8})
        EXPECT_FALSE(quitte(filtre(joyEvent(b, true))));
    EXPECT_TRUE(quitte(filtre(joyEvent(9, true))));
    resetShell();
    // Button 11 is the extra one: the chord needs exactly 4, 5, 8 and 9 held.
    for (int b : {4, 5, 8, 11})
        filtre(joyEvent(b, true));
    EXPECT_FALSE(quitte(filtre(joyEvent(9, true))));
}

TEST_F(Shell, TheHighestButtonsMaskWithoutOverflow) {
    for (int b : {4, 5, 8, 31})
        filtre(joyEvent(b, true));
    EXPECT_FALSE(quitte(filtre(joyEvent(9, true)))); // bit 31 counts as a fifth button
    // With 31 and 9 released, 4, 5 and 8 are still down, so pressing 9 again completes the exact
    // chord.
    filtre(joyEvent(31, false));
    filtre(joyEvent(9, false));
    EXPECT_TRUE(quitte(filtre(joyEvent(9, true))));
    resetShell();
    // Button 40 has no bit in a 32-bit mask, and shifting that far is undefined in C++; ignored,
    // it does not count as a fifth button.
    for (int b : {4, 5, 8, 40}) // past the mask: left alone
        filtre(joyEvent(b, true));
    EXPECT_TRUE(quitte(filtre(joyEvent(9, true))));
}

TEST_F(Shell, SelectAndUpInPlayOpensTheHelp) {
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 0, 0);
    world.jeu.init(1);
    world.clavier().setMode(0);
    // Both presses wait in the queue before the frame, so a single runFrame has to take them in
    // order, Select first.
    push(joyEvent(9, true));
    push(joyEvent(11, true));
    EXPECT_EQ(runFrame(screen, &world.jeu, world.keyboard.get()), 0);
    EXPECT_EQ(world.clavier().getMode(), 17);
    EXPECT_EQ(world.clavier().getKeyState()[SDLK_F1], 1);
    EXPECT_EQ(world.clavier().getKeyState()[SDLK_UP], 0);
}

TEST_F(Shell, TheFrameThatAsksToEndIsStillDrawn) {
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 0, 0);
    world.clavier().setMode(3);
    // The screen starts black, so the red found at the end can only have been drawn by this frame.
    SDL_FillRect(screen, nullptr, 0);
    SDL_FillRect(world.generique->getImage(), nullptr,
                 SDL_MapRGB(world.generique->getImage()->format, 200, 0, 0));
    push(keyEvent(SDLK_ESCAPE, true));
    EXPECT_EQ(runFrame(screen, &world.jeu, world.keyboard.get()), -1);
    const Uint32 p = pixel(screen, 10, 10); // red, whatever the screen's depth
    // Red 200 is 0xC8; a shallow screen may round it, hence the loose bound, while green and blue
    // stay exactly 0.
    EXPECT_GT(p >> 16, 0x80u);
    EXPECT_EQ(p & 0xFFFF, 0u);
}

} // namespace
