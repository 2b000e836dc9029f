/*
 * Builds joystick and keyboard events and queues them through SDL, so code that polls SDL receives
 * them as it would real input. It also packs integers into bytes for file fixtures.
 */
#ifndef COMMON_TESTING_TESTEVENTS_H
#define COMMON_TESTING_TESTEVENTS_H

#include <SDL.h>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

// Events as SDL delivers them, for tests that push them into a program.

inline SDL_Event joyEvent(int button, bool down) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

inline SDL_Event keyEvent(SDLKey key, bool down, SDLMod mod = KMOD_NONE) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

inline void push(SDL_Event e) {
    SDL_PushEvent(&e);
}

// A file image of raw little-endian 32-bit integers.
inline std::vector<uint8_t> int32Image(std::initializer_list<int32_t> v) {
    std::vector<uint8_t> b;
    // Shifting takes the low byte first whatever the machine's own order, and the unsigned cast
    // keeps the bit pattern of negatives: -2 gives FE FF FF FF.
    for (int32_t x : v)
        for (int k = 0; k < 4; k++)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(x) >> (8 * k)));
    return b;
}

#endif
