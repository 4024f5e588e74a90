#include "support/frame_clock.h"

#include "framework/timer.h"

#include <cmath>

// The timer read its frequency when it was made; the stand-in ticks at the same rate.
cFrameClock::cFrameClock() : clock{&counter, platform::GetCounterFrequency(), nullptr}
{
    platform::SetTestClock(&clock);
    g_Timer->Reset();
}

cFrameClock::~cFrameClock()
{
    platform::SetTestClock(nullptr);
}

void cFrameClock::Step(double seconds)
{
    Tick(seconds);
    g_Timer->Update();
}

void cFrameClock::Tick(double seconds)
{
    counter += int64_t(std::llround(seconds * double(clock.frequency)));
}
