/*
 * Measures a frame as the counter ticks since the last Update or Reset, divided by the counter's
 * frequency. The subtraction is done in integers, so a large count loses no precision before the
 * conversion.
 */
#include "framework/timer.h"

#include "platform/system.h"

cTimer* g_Timer = nullptr;

namespace {

cTimer::tUpdateHook s_UpdateHook = nullptr;

}  // namespace

void cTimer::SetUpdateHookForTests(tUpdateHook hook) { s_UpdateHook = hook; }

cTimer::cTimer() : m_Frequency(platform::GetCounterFrequency()) {
    PinThread();
    Reset();
}

void cTimer::PinThread() { platform::PinThreadToLowestCpu(); }

void cTimer::Reset() {
    m_LastCount = platform::GetCounter();
    m_Delta = 0.0;
}

void cTimer::Update() {
    if (s_UpdateHook) s_UpdateHook();
    int64_t now = platform::GetCounter();
    m_Delta = double(now - m_LastCount) / double(m_Frequency);
    m_LastCount = now;
}
