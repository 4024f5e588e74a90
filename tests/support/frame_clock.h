// The frame timer driven by hand: while the clock lives, g_Timer reads a counter that only moves when
// a test steps it, so every frame delta is exactly the one the test asks for.
#pragma once

#include "platform/system.h"

#include <cstdint>

class cFrameClock
{
  public:
    // Installs the stand-in clock and resets g_Timer, which must exist.
    cFrameClock();
    ~cFrameClock();
    cFrameClock(const cFrameClock&) = delete;
    cFrameClock& operator=(const cFrameClock&) = delete;

    // The next frame: g_Timer's delta becomes `seconds`.
    void Step(double seconds);
    // Only moves the counter, for a turn that updates g_Timer itself (the main loop's RunFrame).
    void Tick(double seconds);

  private:
    int64_t counter = 0;
    platform::sTestClock clock;
};
