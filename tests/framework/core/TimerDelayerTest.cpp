/*
 * Drives a list of delayed actions by hand. The delayer reads its time from the fixture's now, so
 * a test moves time by assigning now and then calls Tick. Tick runs the items whose due time has
 * passed and returns whether items are left, while the log shows what ran and in which order.
 */
#include "framework/core/TimerDelayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::Utilities::TimerDelayer;

class TimerDelayerTest : public ::testing::Test {
public:
    float now = 10.0f;
    TimerDelayer delayer{[this] { return now; }};
    std::vector<std::string> log;
};

TEST_F(TimerDelayerTest, RunsAnItemOnlyAfterItsDueTime) {
    delayer.DelayAction(1.0f, [this] { log.push_back("due"); });
    now = 11.0f; // exactly due: not yet
    EXPECT_TRUE(delayer.Tick());
    EXPECT_TRUE(log.empty());
    now = 11.01f;
    EXPECT_FALSE(delayer.Tick());
    EXPECT_EQ(log, (std::vector<std::string>{"due"}));
}

TEST_F(TimerDelayerTest, PassesOneOrTwoArgumentsAndKeepsOrder) {
    delayer.DelayAction(
        0.5f, [this](int n) { log.push_back("one" + std::to_string(n)); }, 7);
    // Due at 10.1, before the first item's 10.5, yet it runs second: within one Tick the order of
    // adding counts, not the due time.
    delayer.DelayAction(
        0.1f, [this](std::string a, int b) { log.push_back(a + std::to_string(b)); }, std::string("two"), 2);
    delayer.DelayAction(5.0f, [this] { log.push_back("late"); });
    now = 11.0f;
    EXPECT_TRUE(delayer.Tick());
    EXPECT_EQ(log, (std::vector<std::string>{"one7", "two2"}));
    EXPECT_EQ(delayer.Count(), 1u);
}

TEST_F(TimerDelayerTest, ItemAddedDuringATickIsReachedButNotRunSinceTimeStands) {
    delayer.DelayAction(0.0f, [this] {
        log.push_back("first");
        delayer.DelayAction(0.0f, [this] { log.push_back("second"); });
    });
    // The inner item becomes due at 10.5, the time of this Tick. Due means strictly later, so it
    // stays in the list until 10.6.
    now = 10.5f;
    EXPECT_TRUE(delayer.Tick());
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    now = 10.6f;
    EXPECT_FALSE(delayer.Tick());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TimerDelayerTest, ResetAndDisposeDropEveryItem) {
    delayer.DelayAction(0.0f, [this] { log.push_back("x"); });
    delayer.Reset();
    delayer.DelayAction(0.0f, [this] { log.push_back("y"); });
    delayer.Dispose();
    now = 20.0f;
    EXPECT_FALSE(delayer.Tick());
    EXPECT_TRUE(log.empty());
}

TEST_F(TimerDelayerTest, EmptyCallbackIsSkipped) {
    delayer.DelayAction(0.0f, std::function<void()>{});
    now = 11.0f;
    // The empty callback still leaves the list once due, so nothing remains.
    EXPECT_FALSE(delayer.Tick());
}

TEST_F(TimerDelayerTest, ActionResettingTheListEndsTheTick) {
    delayer.DelayAction(0.0f, [this] {
        log.push_back("reset");
        delayer.Reset();
    });
    // This item is due in the same Tick, but the reset before it empties the list that Tick is
    // walking.
    delayer.DelayAction(0.0f, [this] { log.push_back("dropped"); });
    now = 11.0f;
    EXPECT_FALSE(delayer.Tick());
    EXPECT_EQ(log, (std::vector<std::string>{"reset"}));
}

} // namespace
