/*
 * Tests a timer that ticks on its own thread and one whose callback runs while the test waits,
 * mainly for when a tick may come early and when it may not.
 */
#include "core/util/Benchmark.h"
#include "core/util/TimerThread.h"
#include "core/util/WndTimer.h"
#include "tests/support/Support.h"

#include <atomic>

TEST(TimerThread, TicksAtOnceOnARunOrALargeChangeAndEndsInMidPeriod)
{
    constexpr double HardlyEver = 1e-300;
    // Counted on the timer's thread and read on this one, hence atomic.
    std::atomic<int> ticks = 0;
    CTimerThread timer;
    ASSERT_TRUE(timer.Create([&] { ++ticks; }));
    EXPECT_FALSE(timer.Create([] {}));
    timer.SetFrequency(HardlyEver);
    timer.Run(true);
    ASSERT_TRUE(WaitUntil([&] { return ticks == 1; }));
    // Both periods are practically endless, so the second tick can only come from the change of
    // frequency.
    timer.SetFrequency(HardlyEver / 2);
    ASSERT_TRUE(WaitUntil([&] { return ticks == 2; }));
    EXPECT_TRUE(timer.Destroy());
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer.Destroy());
}

TEST(TimerThread, KeepsTickingAndIsNeverAheadOfItsGrid)
{
    constexpr double Frequency = 200;
    std::atomic<int> ticks = 0;
    CTimerThread timer;
    ASSERT_TRUE(timer.Create([&] { ++ticks; }));
    timer.SetFrequency(Frequency);
    const CBenchmark clock;
    timer.Run(true);
    ASSERT_TRUE(WaitUntil([&] { return ticks > 10; }));
    timer.Destroy();
    // The first tick comes at once, which is the extra 1. The clock started before Run and is read
    // after Destroy, so the bound cannot be too low.
    EXPECT_LE(ticks, clock.Elapsed() * Frequency + 1);
}

TEST(WndTimer, IsNotHeldBackByBeingToldWhatItAlreadyDoes)
{
    int ticks = 0;
    CWndTimer timer;
    timer.Create(1, true, [] { ADD_FAILURE() << "replaced"; });
    timer.Create(1, false, [&] { ++ticks; });
    timer.SetPeriod(50);
    EXPECT_FALSE(timer.IsRunning());
    // Repeats the running state and period on each poll. If that restarted the 50 ms, the ticks
    // would keep being put off.
    EXPECT_TRUE(WaitUntil([&] {
        timer.Run(true);
        timer.SetPeriod(50);
        return ticks > 1;
    }));
}
