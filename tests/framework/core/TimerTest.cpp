/*
 * Steps a Timer on a clock that the tests set by hand and counts the ticks it raises. MakeTimerAt
 * builds a timer at a start reading and subscribes the counter; StepTo moves the clock and calls
 * Update once. An Update raises a second, minute or third-of-a-second tick at most once, however
 * many boundaries the step crossed. The later tests cover scaled time, callback order, and lists
 * that change or throw while they are being raised.
 */
#include "framework/core/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::Core::Timer;

// Counts every tick of one timer.
struct TickCounter {
    int tick = 0, post = 0, fixed = 0, second = 0, minute = 0, custom = 0;
    void OnTick() { ++tick; }
    void OnPost() { ++post; }
    void OnFixed() { ++fixed; }
    void OnSecond() { ++second; }
    void OnMinute() { ++minute; }
    void OnCustom() { ++custom; }
    void SubscribeTo(Timer& timer) {
        timer.TICK() += {this, &TickCounter::OnTick};
        timer.POST_TICK() += {this, &TickCounter::OnPost};
        timer.FIXED_TICK() += {this, &TickCounter::OnFixed};
        timer.ONE_SECOND_TICK() += {this, &TickCounter::OnSecond};
        timer.ONE_MINUTE_TICK() += {this, &TickCounter::OnMinute};
        timer.CUSTOM_TICK() += {this, &TickCounter::OnCustom};
    }
};

// A timer on a clock the test moves.
class TimerTest : public ::testing::Test {
public:
    double clockMs = 0.0;
    std::unique_ptr<Timer> timer;
    TickCounter counter;

    void MakeTimerAt(double ms) {
        // The clock is set before the timer is built because the first step is measured from the
        // reading at construction.
        clockMs = ms;
        timer = std::make_unique<Timer>([this] { return clockMs; });
        // The counter is reset in place, so its address, which the subscriptions hold, stays the
        // same for each table case.
        counter = {};
        counter.SubscribeTo(*timer);
    }
    void StepTo(double ms) {
        clockMs = ms;
        timer->Update();
    }
};

// One frame step from a start reading to an end reading of the clock.
TEST_F(TimerTest, OneStepTickTable) {
    struct Case {
        const char* what;
        double fromMs;
        double toMs;
        int second;
        int minute;
        int custom;
    };
    // A tick is due when the whole number of seconds or thirds differs between the two readings.
    // For thirds, 333 ms * 3 / 1000 is 0.999 and 334 ms gives 1.002, so the number goes from 0 to
    // 1. Between 1999 and 2000 ms it goes from 5 to 6, and the second changes too.
    const Case cases[] = {
        {"within one second and one third", 100, 300, 0, 0, 0},
        {"made just before a second boundary: first second tick is also the first minute tick", 999, 1000, 1,
         1, 1},
        {"one millisecond before the boundary", 998, 999, 0, 0, 0},
        {"a third of a second begins", 333, 334, 0, 0, 1},
        {"exactly on a third (2000 ms is 6 thirds)", 1999, 2000, 1, 1, 1},
        {"a 5 s frame raises one of each, not one per boundary", 500, 5500, 1, 1, 1},
        {"a long absence in the background: still one of each", 10, 3'600'010, 1, 1, 1},
        {"past 2^31 ms the clock neither wraps nor loses milliseconds", 2'147'483'647.0, 2'147'484'000.0, 1,
         1, 1},
        {"past 2^24 ms thirds still fall on whole milliseconds", 16'777'333, 16'777'334, 0, 0, 1},
    };
    for (const Case& c : cases) {
        MakeTimerAt(c.fromMs);
        StepTo(c.toMs);
        EXPECT_EQ(counter.tick, 1) << c.what;
        EXPECT_EQ(counter.second, c.second) << c.what;
        EXPECT_EQ(counter.minute, c.minute) << c.what;
        EXPECT_EQ(counter.custom, c.custom) << c.what;
    }
}

TEST_F(TimerTest, FiveSecondFrameAdvancesTheMinuteCountByOne) {
    MakeTimerAt(0);
    StepTo(1000); // first second tick: minute tick, count restarts at 0
    StepTo(6000); // a 5 s frame: one more second tick
    EXPECT_EQ(counter.second, 2);
    EXPECT_EQ(counter.minute, 1);
    // 58 more second ticks reach the 60th since the minute tick.
    for (int s = 7; s <= 64; ++s)
        StepTo(s * 1000.0);
    // The loop ends at 60 second ticks, which is 59 since the minute tick, so the next minute tick
    // waits for the step to 65000.
    EXPECT_EQ(counter.minute, 1);
    StepTo(65000);
    EXPECT_EQ(counter.second, 61);
    EXPECT_EQ(counter.minute, 2);
}

TEST_F(TimerTest, SixtyOneSecondTicksGiveTwoMinuteTicks) {
    // Starting at 500 ms keeps each reading half a second from a boundary. The 1st second tick
    // raises a minute tick and the 61st, 60 ticks later, raises the other.
    MakeTimerAt(500);
    for (int s = 1; s <= 61; ++s)
        StepTo(s * 1000.0 + 500);
    EXPECT_EQ(counter.second, 61);
    EXPECT_EQ(counter.minute, 2);
}

TEST_F(TimerTest, ThirdsOfASecondComeThreeTimesASecond) {
    MakeTimerAt(0);
    for (int ms = 1; ms <= 3000; ++ms)
        StepTo(ms);
    EXPECT_EQ(counter.custom, 9);
    EXPECT_EQ(counter.second, 3);
    EXPECT_EQ(counter.tick, 3000);
}

TEST_F(TimerTest, TimeAndDeltaFollowTheScaleWhileSecondsFollowTheClock) {
    MakeTimerAt(0);
    timer->SetTimeScale(2.0f);
    // Half a second at scale 2 gives a delta of 1 s, while the unscaled time stays at 0.5 s.
    StepTo(500);
    EXPECT_FLOAT_EQ(timer->DeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(timer->Time(), 1.0f);
    EXPECT_FLOAT_EQ(timer->UnscaladeTime(), 0.5f);
    EXPECT_EQ(counter.second, 0);

    timer->SetTimeScale(-2.0f); // stores 0
    EXPECT_EQ(timer->TimeScale(), 0.0f);
    // At scale 0 the game time stands at 1 s, but the clock passes the 1000 ms boundary, so the
    // second tick still comes.
    StepTo(1500);
    EXPECT_EQ(timer->DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(timer->Time(), 1.0f);
    EXPECT_FLOAT_EQ(timer->UnscaladeTime(), 1.5f);
    EXPECT_EQ(counter.second, 1);
}

TEST_F(TimerTest, LateAndFixedStepsRaiseTheirTicksOnly) {
    MakeTimerAt(0);
    timer->LateUpdate();
    timer->FixedUpdate();
    timer->FixedUpdate();
    EXPECT_EQ(counter.post, 1);
    EXPECT_EQ(counter.fixed, 2);
    EXPECT_EQ(counter.tick, 0);
}

TEST_F(TimerTest, TickComesBeforeTheOtherTicksOfItsStep) {
    MakeTimerAt(999);
    std::vector<std::string> order;
    struct Recorder {
        std::vector<std::string>* order;
        void OnTick() { order->push_back("tick"); }
        void OnSecond() { order->push_back("second"); }
        void OnCustom() { order->push_back("custom"); }
    } recorder{&order};
    // The callbacks are added in the reverse of the expected order, which shows that the order
    // comes from the timer and not from subscribing.
    timer->CUSTOM_TICK() += {&recorder, &Recorder::OnCustom};
    timer->ONE_SECOND_TICK() += {&recorder, &Recorder::OnSecond};
    timer->TICK() += {&recorder, &Recorder::OnTick};
    StepTo(1000);
    EXPECT_EQ(order, (std::vector<std::string>{"tick", "second", "custom"}));
}

TEST_F(TimerTest, RemovingALaterTickCallbackStopsItInTheSameStep) {
    MakeTimerAt(0);
    struct Remover {
        Timer* timer;
        TickCounter* victim;
        void OnTick() { timer->TICK() -= {victim, &TickCounter::OnTick}; }
    };
    TickCounter victim;
    Remover remover{timer.get(), &victim};
    // The remover is added before its victim, so it runs first and the removal has to take effect
    // while the same list is being raised.
    timer->TICK() += {&remover, &Remover::OnTick};
    timer->TICK() += {&victim, &TickCounter::OnTick};
    StepTo(10);
    EXPECT_EQ(victim.tick, 0);
}

TEST_F(TimerTest, AddingAPresentCallbackNeverCallsItTwice) {
    MakeTimerAt(0);
    timer->TICK() += {&counter, &TickCounter::OnTick}; // already there
    StepTo(10);
    EXPECT_EQ(counter.tick, 1);
    EXPECT_EQ(timer->TICK().Count(), 1);
}

TEST_F(TimerTest, AnExceptionLeavesTheStepAndTheNextStepRunsNormally) {
    MakeTimerAt(999);
    struct Thrower {
        bool armed = true;
        void OnTick() {
            // The flag is cleared before the throw, so the next step gets through this callback.
            if (std::exchange(armed, false)) throw std::runtime_error("boom");
        }
    } thrower;
    Timer& t = *timer;
    // Removing the counter and adding it again puts it behind the thrower; in its old place it
    // would have counted before the exception.
    t.TICK() -= {&counter, &TickCounter::OnTick};
    t.TICK() += {&thrower, &Thrower::OnTick};
    t.TICK() += {&counter, &TickCounter::OnTick};
    clockMs = 1000;
    EXPECT_THROW(t.Update(), std::runtime_error);
    EXPECT_EQ(counter.tick, 0);
    EXPECT_EQ(counter.second, 0); // due in that step, never raised later
    // The failed step has already taken 1000 as its reading. This step goes from 1000 to 1100 and
    // crosses no second boundary, whereas measuring from 999 would raise one.
    StepTo(1100);
    EXPECT_EQ(counter.tick, 1);
    EXPECT_EQ(counter.second, 0);
}

TEST(TimerEngineClock, DefaultClockIsTheEngineTickCount) {
    Timer timer;
    // No clock is passed in, so the elapsed time is not known here and just its sign can be
    // checked.
    timer.Update();
    EXPECT_GE(timer.UnscaladeTime(), 0.0f);
}

} // namespace
