/*
 * Checks how a sequence lays its children out in time, runs them, rewinds them and ends. The tests
 * step the shared main manager by fixed frames, while the child tweens write the fixture's floats
 * and log their completion against the fixture's clock. The resulting log shows both order and
 * time. Further tests cover children that die, are killed or are refused, and sequences nested in
 * one another.
 */
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::SequenceHandle;
using Engine::TweenHandle;
using Engine::TweenManager;
using Engine::Tweens;
using Engine::TweenTarget;

class SequenceTest : public testing::Test {
protected:
    void SetUp() override { TweenManager::Main().KillAll(); }
    // The tweens hold references into this fixture, while the manager outlives it. One left over
    // would write to a destroyed object in a later test.
    void TearDown() override { TweenManager::Main().KillAll(); }

    // A tween of one of the test's values that records when it completes.
    TweenHandle Named(const std::string& name, float& slot, float end, float duration,
                      TweenTarget target = {}) {
        // The slot is held by reference, so two tweens given the same slot work on one value and
        // the later one picks up where the earlier one stopped.
        return Tweens::To<float>([&slot] { return slot; }, [&slot](const float& v) { slot = v; }, end,
                                 duration, std::move(target))
            .OnComplete([this, name] {
                completions.push_back({name, clock});
            });
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the update, so a completion is logged with the time at the
            // end of the frame that caused it.
            clock += dt;
            TweenManager::Main().Update(dt, dt);
        }
    }

    struct Completion {
        std::string name;
        double time;
    };
    std::vector<Completion> completions;
    double clock = 0.0;
    float a = 0.0f, b = 0.0f, d = 0.0f, e = 0.0f;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalPlaceEachTweenInTime) {
    auto sequence = Tweens::NewSequence();
    // A runs from 0 to 0.2 and B joins it from 0 to 0.4. C is appended after the longer of the
    // two, from 0.4 to 0.6, and the interval lasts until 0.7. D sits at 0.05 to 0.15 without
    // moving the end, and E takes 0.7 to 0.8.
    sequence.Append(Named("A", a, 1.0f, 0.2f))
        .Join(Named("B", b, 1.0f, 0.4f))
        .Append(Named("C", a, 2.0f, 0.2f))
        .AppendInterval(0.1f)
        .Insert(0.05f, Named("D", d, 1.0f, 0.1f))
        .Append(Named("E", e, 1.0f, 0.1f))
        .OnComplete([this] {
            completions.push_back({"sequence", clock});
        });
    EXPECT_NEAR(sequence.Duration(), 0.8, 1e-6);

    Frames(10, 0.05f); // 0.5 s: A done, C half way from A's end value
    EXPECT_EQ(a, 1.5f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(e, 0.0f) << "E waits behind the interval";
    Frames(6, 0.05f);

    const std::vector<std::pair<std::string, double>> expected = {{"D", 0.15}, {"A", 0.2}, {"B", 0.4},
                                                                  {"C", 0.6},  {"E", 0.8}, {"sequence", 0.8}};
    // Stops the test on a wrong count, as the loop below indexes both lists by the same number.
    ASSERT_EQ(completions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(completions[i].name, expected[i].first) << i;
        EXPECT_NEAR(completions[i].time, expected[i].second, 1e-4) << completions[i].name;
    }
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(e, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, OneLongFrameStillCompletesChildrenInTimeOrder) {
    auto sequence = Tweens::NewSequence();
    sequence.Append(Named("A", a, 1.0f, 0.3f))
        .Insert(0.0f, Named("B", b, 1.0f, 0.6f))
        .Insert(0.1f, Named("D", d, 1.0f, 0.1f))
        .OnComplete([this] {
            completions.push_back({"sequence", clock});
        });
    // One frame passes the ends of D at 0.2, A at 0.3 and B at 0.6. Their logged times are
    // therefore equal, and only the order tells whether the children were completed by their place
    // in time.
    Frames(1, 5.0f);
    std::vector<std::string> order;
    for (const auto& completion : completions)
        order.push_back(completion.name);
    EXPECT_EQ(order, (std::vector<std::string>{"D", "A", "B", "sequence"}));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(d, 1.0f);
}

TEST_F(SequenceTest, RestartRewindsEveryChildToItsStart) {
    auto sequence = Tweens::NewSequence();
    // Without SetAutoKill(false) the sequence would be dropped on completion, and Restart would
    // have nothing left to act on.
    sequence.Append(Named("A", a, 1.0f, 0.2f)).Append(Named("C", a, 3.0f, 0.2f)).SetAutoKill(false);
    Frames(10, 0.05f);
    EXPECT_EQ(a, 3.0f);
    sequence.Restart();
    // Both children write the same value, and C began from 1. Reading 0 means that A's start value
    // is the one left standing after the rewind.
    EXPECT_EQ(a, 0.0f);
    Frames(6, 0.05f);
    EXPECT_EQ(a, 2.0f) << "C half way again, from the value A left";
}

TEST_F(SequenceTest, AFinishedChildRestartedThroughItsOwnHandleRunsAgain) {
    auto sequence = Tweens::NewSequence();
    auto quick = Named("A", a, 1.0f, 0.1f);
    sequence.Append(quick).Join(Named("B", b, 1.0f, 0.4f));
    // After 0.15 s A has finished and B is still running, so the sequence itself is not complete
    // when its child is restarted.
    Frames(3, 0.05f);
    ASSERT_EQ(a, 1.0f);
    quick.Restart();
    EXPECT_EQ(a, 0.0f);
    Frames(1, 0.05f);
    EXPECT_GT(a, 0.0f) << "the sequence steps the restarted child again";
    Frames(5, 0.05f);
    EXPECT_EQ(a, 1.0f);
    std::vector<std::string> order;
    for (const auto& completion : completions)
        order.push_back(completion.name);
    // A is logged twice because its second run completes too, and that run ends before B does at
    // 0.4.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A", "B"}));
}

TEST_F(SequenceTest, AChildWhoseTargetDiedIsSkippedAndTheRestRunsOn) {
    bool dAlive = true;
    auto sequence = Tweens::NewSequence();
    sequence.Append(Named("A", a, 1.0f, 0.2f))
        .Join(Named("D", d, 1.0f, 0.4f, {5, [&dAlive] { return dAlive; }}))
        .Append(Named("E", e, 1.0f, 0.2f));
    Frames(2, 0.05f);
    dAlive = false;
    // Set after the target's death, so any further write by D would replace the -1.
    d = -1.0f;
    Frames(20, 0.05f);
    EXPECT_EQ(d, -1.0f);
    EXPECT_EQ(e, 1.0f);
    std::vector<std::string> order;
    for (const auto& completion : completions)
        order.push_back(completion.name);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "E"}));
}

TEST_F(SequenceTest, KillingTheTargetOfAChildKillsTheWholeSequence) {
    int sequenceCompletions = 0;
    auto sequence = Tweens::NewSequence();
    sequence.Append(Named("A", a, 1.0f, 0.2f, {8, {}})).Append(Named("E", e, 1.0f, 0.2f)).OnComplete([&] {
        ++sequenceCompletions;
    });
    Frames(1, 0.1f);
    // Only A carries target 8, so the count is 1 although E goes down with it. This differs from a
    // target that died by itself, where just that child is skipped.
    EXPECT_EQ(Tweens::Kill(8), 1);
    Frames(10, 0.1f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(e, 0.0f);
    EXPECT_EQ(sequenceCompletions, 0);
}

TEST_F(SequenceTest, AStartedSequenceOrAnAlreadyNestedTweenIsNotAddedAgain) {
    Engine::LogCapture log;
    auto first = Tweens::NewSequence();
    auto child = Named("A", a, 1.0f, 0.2f);
    first.Append(child);
    auto second = Tweens::NewSequence();
    second.Append(child);
    EXPECT_EQ(second.Duration(), 0.0);
    Frames(1, 0.05f);
    // The sequence has already been stepped by a frame, so this addition is refused and the
    // duration stays at 0.2.
    first.Append(Named("late", b, 1.0f, 0.2f));
    EXPECT_NEAR(first.Duration(), 0.2, 1e-6);
    // One warning for the child that already belonged to the first sequence, and one for the late
    // addition.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
}

TEST_F(SequenceTest, NestedSequencesAndDelayedCallsKeepTheirPlace) {
    std::vector<std::string> calls;
    auto inner = Tweens::NewSequence();
    // The inner sequence lasts 0.2 + 0.1 = 0.3 s. Placed after the first call at 0.1, it ends at
    // 0.4, which is when its own call is due.
    inner.AppendInterval(0.2f).Append(Tweens::DelayedCall(0.1f, [&] { calls.push_back("inner call"); }));
    auto outer = Tweens::NewSequence();
    outer.Append(Tweens::DelayedCall(0.1f, [&] { calls.push_back("first"); }))
        .Append(inner)
        .Append(Tweens::DelayedCall(0.0f, [&] { calls.push_back("last"); }));
    EXPECT_NEAR(outer.Duration(), 0.4, 1e-6);
    Frames(7, 0.05f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // This frame reaches 0.4 s, where the inner call and the last one fall due together. They must
    // run in the order in which they were added.
    Frames(1, 0.05f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "inner call", "last"}));
}

} // namespace
