#pragma once
// The frame timer: the time between two main-loop turns, in seconds, read from
// the monotonic counter. The delta is never clamped or smoothed: a frame after
// a stall reports the whole stall. Reset (start-up, after a window move or
// restore, each fade, each stage start) makes the next delta start from then.
#include <cstdint>

class cTimer {
public:
    // Pins the calling (main) thread to one CPU so the counter is always read
    // on the same core, then resets.
    cTimer();

    void Reset();
    void Update();
    float GetDelta() const { return float(m_Delta); }

    // For a test that drives the whole program on a stand-in clock (platform::SetTestClock): the
    // hook runs at the start of every Update, before the counter is read, so each turn of the main
    // loop and of the loops that block in it (the fades, the splash) can move the clock on and bring
    // that turn's input. Null (the default) runs nothing.
    using tUpdateHook = void (*)();
    static void SetUpdateHookForTests(tUpdateHook hook);

private:
    static void PinThread();

    int64_t m_LastCount = 0;
    int64_t m_Frequency = 0;
    double m_Delta = 0.0;
};

extern cTimer* g_Timer;
