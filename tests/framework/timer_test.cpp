/*
 * Checks the timer's delta against a counter the test advances by hand, at one million counts to
 * the second. The fixture installs this clock before the timer is built and takes it out before
 * its own members go away.
 */
#include "framework/timer.h"

#include "platform/system.h"

#include <gtest/gtest.h>

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetTestClock(&m_Clock); }
    void TearDown() override { platform::SetTestClock(nullptr); }

    int64_t m_Counter = 1'000'000;
    platform::sTestClock m_Clock{&m_Counter, 1'000'000, nullptr};
};

}  // namespace

TEST_F(TimerTest, DeltaIsTheTimeBetweenUpdatesUnclamped) {
    cTimer timer;
    EXPECT_EQ(timer.GetDelta(), 0.0f);
    m_Counter += 16'000;
    EXPECT_EQ(timer.GetDelta(), 0.0f);  // nothing until the next update
    timer.Update();
    EXPECT_FLOAT_EQ(timer.GetDelta(), 0.016f);
    // A long stall reaches the game whole.
    m_Counter += 2'000'000;
    timer.Update();
    EXPECT_FLOAT_EQ(timer.GetDelta(), 2.0f);
    m_Counter += 500'000;
    // Reset discards the 500'000 pending counts, so the next delta is 0.25 and not 0.75.
    timer.Reset();
    EXPECT_EQ(timer.GetDelta(), 0.0f);
    m_Counter += 250'000;
    timer.Update();
    EXPECT_FLOAT_EQ(timer.GetDelta(), 0.25f);
}
