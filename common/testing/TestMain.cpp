// Every test binary runs headless on SDL's dummy drivers and on the fake clock.
#include "FakeClock.h"
#include "Random.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class ResetPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // Clock, random seed and event queue are shared by the whole binary, so they are put back
        // here to keep one test's leftovers from reaching the next.
        fakeClock().reset();
        seedRandom(1);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    // SDL picks its drivers when a subsystem starts, so these must be set before SDL_Init.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleTest(&argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    setClock(&fakeClock());
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new ResetPerTest);
    int rc = RUN_ALL_TESTS();
    setClock(nullptr);
    SDL_Quit();
    return rc;
}
