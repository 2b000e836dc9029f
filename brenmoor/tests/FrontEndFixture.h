#ifndef FRONT_END_FIXTURE_H
#define FRONT_END_FIXTURE_H

#include "BrenmoorWorld.h"

#include <gtest/gtest.h>
#include <initializer_list>

// brenmoor's objects with the key table that the frame hands the mode machine.
class FrontEndFixture : public testing::Test {
  protected:
    BrenmoorWorld world;
    Uint8 keys[Keyboard::NB_KEYS] = {};
    Keyboard& kb = *world.keyboard; // the first start's; clavier() after a new one
    Keyboard& clavier() { return *world.keyboard; }

    // One frame with exactly these keys held.
    void tenir(std::initializer_list<SDLKey> held) {
        std::fill(std::begin(keys), std::end(keys), 0);
        for (SDLKey k : held)
            keys[k] = 1;
        world.keyboard->pollKeys(keys);
    }
    // A press of one frame and its release in the next.
    void appui(SDLKey k) {
        tenir({k});
        tenir({});
    }
};

#endif
