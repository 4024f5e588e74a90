// The frame clock moved on by a quarter second at every read, so that the blocking screen fades of
// the game's and the menu's handlers run through in a few turns instead of seconds.
#pragma once

#include "platform/system.h"

#include <cstdint>

class cInstantFades
{
  public:
    cInstantFades() { platform::SetTestClock(&clock); }
    ~cInstantFades() { platform::SetTestClock(nullptr); }
    cInstantFades(const cInstantFades&) = delete;
    cInstantFades& operator=(const cInstantFades&) = delete;

  private:
    static constexpr int64_t kTicksPerSecond = 1'000'000'000; // the real counter's, as the timer read it
    int64_t counter = 0;
    platform::sTestClock clock{&counter, kTicksPerSecond, nullptr, kTicksPerSecond / 4};
};
