#ifndef COMMON_TESTING_FAKECLOCK_H
#define COMMON_TESTING_FAKECLOCK_H

#include "Clock.h"

#include <functional>

// A clock that only moves when told to or when the program waits on it.
class FakeClock : public Clock {
  public:
    uint32_t ticks() override { return now; }
    void delay(uint32_t ms) override;

    void set(uint32_t t) { now = t; }
    void advance(uint32_t ms) { now += ms; }
    uint32_t totalDelayed() const { return delayed; }

    // Runs after every wait, with the wait's length: lets a test push events
    // into a loop that waits on the clock.
    std::function<void(uint32_t)> onDelay;

    void reset();

  private:
    uint32_t now = 0;
    uint32_t delayed = 0;
};

// The fake clock every test runs on; reset to 0 before each test.
FakeClock& fakeClock();

#endif
