/*
 * Waiting moves the time at once, without sleeping, before onDelay is called.
 */
#include "FakeClock.h"

void FakeClock::delay(uint32_t ms) {
    now += ms;
    delayed += ms;
    if (onDelay) onDelay(ms);
}

void FakeClock::reset() {
    now = 0;
    delayed = 0;
    onDelay = nullptr;
}

FakeClock& fakeClock() {
    static FakeClock clock;
    return clock;
}
