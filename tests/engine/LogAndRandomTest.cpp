/*
 * Checks three engine services that hold global state: the log sink, the random generator and the
 * clock. Each is put into a known state first, by a capture object, a seed or a virtual time, so
 * the results can be predicted.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, CaptureSeesEveryLevelAndRestoresThePreviousSink) {
    Engine::LogCapture outer;
    {
        // The inner block ends this capture, which hands logging back to the outer one.
        Engine::LogCapture inner;
        Engine::Log::Warning("inner warning");
        EXPECT_TRUE(inner.Contains(Engine::LogLevel::Warning, "inner"));
    }
    Engine::Log::Info("a");
    Engine::Log::Error("b");
    Engine::Log::Exception(std::runtime_error("c"));
    // Info, Error and Exception make three; the warning went to the inner capture alone.
    EXPECT_EQ(outer.Entries().size(), 3u);
    EXPECT_FALSE(outer.Contains(Engine::LogLevel::Warning, "inner"));
    EXPECT_TRUE(outer.Contains(Engine::LogLevel::Exception, "c"));
}

TEST(Random, IntRangeExcludesItsUpperEndAndSeedsReproduce) {
    Engine::Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        const int value = Engine::Random::Range(-1, 2);
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 2);
        first.push_back(value);
    }
    // The same seed must replay the same 200 draws from -1, 0 and 1.
    Engine::Random::InitState(7);
    for (int expected : first) ASSERT_EQ(Engine::Random::Range(-1, 2), expected);
    // An empty range gives back its lower bound.
    EXPECT_EQ(Engine::Random::Range(5, 5), 5);
}

TEST(Random, FloatRangeStaysInsideInclusiveBounds) {
    for (int i = 0; i < 1000; ++i) {
        const float value = Engine::Random::Range(0.25f, 0.5f);
        ASSERT_GE(value, 0.25f);
        ASSERT_LE(value, 0.5f);
    }
}

TEST(Clock, VirtualClockMovesOnlyWhenAdvanced) {
    Engine::Clock::UseVirtual(true);
    Engine::Clock::SetVirtual(999.5);
    // Part milliseconds are cut off, not rounded: 999.5 reads as 999.
    EXPECT_EQ(Engine::Clock::TickCountMs(), 999);
    Engine::Clock::AdvanceVirtual(0.5);
    EXPECT_EQ(Engine::Clock::TickCountMs(), 1000);
    // A negative step is ignored, so the clock cannot run backwards.
    Engine::Clock::AdvanceVirtual(-5);
    EXPECT_EQ(Engine::Clock::TickCountMs(), 1000);
}

} // namespace
