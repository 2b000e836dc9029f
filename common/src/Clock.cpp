/*
 * Sends time reads and waits to one current clock, never null; an installed clock must outlive its
 * use here.
 */
#include "Clock.h"

#include <SDL.h>

namespace {

class SdlClock : public Clock {
  public:
    uint32_t ticks() override { return SDL_GetTicks(); }
    void delay(uint32_t ms) override { SDL_Delay(ms); }
};

SdlClock sdlClock;
Clock* current = &sdlClock;

} // namespace

uint32_t clockTicks() { return current->ticks(); }

void clockDelay(uint32_t ms) { current->delay(ms); }

void setClock(Clock* clock) { current = clock ? clock : &sdlClock; }
