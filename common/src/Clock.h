#ifndef COMMON_CLOCK_H
#define COMMON_CLOCK_H

#include <cstdint>

// Every read of the time and every wait goes through here, so tests can run
// seconds of game time instantly.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual uint32_t ticks() = 0;
    virtual void delay(uint32_t ms) = 0;
};

// Milliseconds since start-up (SDL's ticks unless a test installed its own clock).
uint32_t clockTicks();
void clockDelay(uint32_t ms);

// Installs another clock; nullptr goes back to SDL's. The caller keeps ownership.
void setClock(Clock* clock);

#endif
