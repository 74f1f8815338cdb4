/*
 * Checks single tweens from start to end: easing, delay, pause, restart, kill and callbacks. A
 * tween reads and writes a plain float through two small functions, and the tests step the main
 * manager with chosen scaled and unscaled times. Most tests compare the float and a completion
 * counter after a known number of frames. Handles are also used after their tween has gone, when
 * they must do nothing.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Ease;
using Engine::TweenHandle;
using Engine::TweenManager;
using Engine::Tweens;
using Engine::TweenTarget;

class TweenTest : public testing::Test {
protected:
    void SetUp() override { TweenManager::Main().KillAll(); }
    void TearDown() override { TweenManager::Main().KillAll(); }

    TweenHandle TweenValue(float end, float duration) {
        // The value is read through the getter when the tween starts, not here, so a test may
        // still change it after this call.
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                 duration);
    }
    static void Frames(int count, float dt, float unscaledDt = -1.0f) {
        // A negative unscaled time stands for the same step as the scaled one, so most tests pass
        // a single time.
        for (int i = 0; i < count; ++i)
            TweenManager::Main().Update(dt, unscaledDt < 0.0f ? dt : unscaledDt);
    }

    // Neither 0.1 nor 0.7 is exact in binary, and start + (end - start) can miss the end by a
    // rounding error. The exact checks therefore need the end value itself to be written.
    float value = 0.1f;
};

TEST_F(TweenTest, EndsExactlyAtItsTargetForEveryEase) {
    const Ease eases[] = {Ease::Linear,    Ease::OutSine,  Ease::OutQuad,    Ease::InOutQuad,
                          Ease::OutCubic,  Ease::OutQuart, Ease::InOutQuint, Ease::OutExpo,
                          Ease::InOutExpo, Ease::OutCirc,  Ease::OutBack};
    for (Ease ease : eases) {
        value = 0.1f;
        int completions = 0;
        TweenValue(0.7f, 1.0f).SetEase(ease).OnComplete([&] { ++completions; });
        // Sixty additions of a rounded 1/60 need not make exactly 1, yet the tween has to complete
        // by the sixtieth frame.
        Frames(60, 1.0f / 60.0f);
        EXPECT_EQ(value, 0.7f) << Engine::ToString(ease);
        EXPECT_EQ(completions, 1) << Engine::ToString(ease);
        Frames(5, 1.0f / 60.0f);
        EXPECT_EQ(completions, 1) << "a completed tween is dropped";
    }
    EXPECT_EQ(TweenManager::Main().Count(), 0u);
}

TEST_F(TweenTest, RunsItsFullDurationAndCompletesOnTheFrameThatReachesIt) {
    int completions = 0;
    auto tween = TweenValue(1.1f, 0.35f).OnComplete([&] { ++completions; });
    Frames(3, 0.1f);
    EXPECT_EQ(completions, 0);
    // The value runs from 0.1 to 1.1, a span of 1, so after 0.3 of 0.35 s it stands near 0.957.
    // The next frame goes 0.05 s too far and must still stop at 1.1.
    EXPECT_NEAR(value, 0.1f + 0.3f / 0.35f, 1e-5f);
    Frames(1, 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.1f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenTheTweenStarts) {
    TweenValue(1.0f, 1.0f).SetDelay(0.5f);
    Frames(4, 0.1f);
    value = 0.5f; // changed before the delay is over: the tween starts from here
    // The fifth frame uses up the delay exactly, leaving no time for the tween itself. Half a
    // second later it is half way from 0.5 to 1, at 0.75.
    Frames(1, 0.1f);
    EXPECT_EQ(value, 0.5f);
    Frames(5, 0.1f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenTest, ScaledTimeByDefaultUnscaledWhenAsked) {
    float unscaledValue = 0.0f;
    TweenValue(1.0f, 1.0f);
    Tweens::To<float>([&] { return unscaledValue; }, [&](const float& v) { unscaledValue = v; }, 1.0f, 1.0f)
        .SetIgnoreTimeScale(true);
    Frames(5, 0.0f, 0.1f); // time scale 0: game time stands still
    EXPECT_EQ(value, 0.1f);
    EXPECT_NEAR(unscaledValue, 0.5f, 1e-5f);
}

TEST_F(TweenTest, PausePlayAndRestart) {
    value = 0.0f;
    auto tween = TweenValue(1.0f, 1.0f);
    Frames(2, 0.25f);
    tween.Pause();
    // These frames add up to a full second, enough to finish the tween if the pause did not hold
    // it.
    Frames(4, 0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-6f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frames(1, 0.25f);
    EXPECT_NEAR(value, 0.75f, 1e-6f);
    tween.Restart();
    EXPECT_EQ(value, 0.0f) << "restart goes back to the start value at once";
    Frames(1, 0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-6f);
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenStaysAndCanBeReplayed) {
    value = 0.0f;
    int completions = 0;
    auto tween = TweenValue(2.0f, 0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
    Frames(6, 0.1f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    tween.Restart();
    Frames(5, 0.1f);
    EXPECT_EQ(value, 2.0f);
    // The callback stays attached through the restart, so the second run counts as well.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
    std::vector<int> calls;
    Tweens::DelayedCall(0.3f, [&] { calls.push_back(1); });
    Frames(2, 0.1f);
    EXPECT_TRUE(calls.empty());
    Frames(3, 0.1f);
    EXPECT_EQ(calls.size(), 1u);
}

struct KillCase {
    const char* name;
    bool complete;
    // At 0.5 s a plain kill leaves the value where it is, while completing first moves it to its
    // end of 1.
    float expectedValue;
    int expectedCompletions;
};

TEST_F(TweenTest, KillByTargetStopsEveryTweenOfThatTargetOnly) {
    const KillCase cases[] = {{"plain kill", false, 0.5f, 0}, {"kill and complete", true, 1.0f, 1}};
    for (const KillCase& c : cases) {
        value = 0.0f;
        float other = 0.0f;
        int completions = 0;
        const TweenTarget mine{1, {}};
        TweenValue(1.0f, 1.0f).SetTarget(mine).OnComplete([&] { ++completions; });
        Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f, {2, {}});
        Frames(1, 0.5f);
        EXPECT_EQ(Tweens::Kill(1, c.complete), 1) << c.name;
        Frames(1, 0.25f);
        EXPECT_EQ(value, c.expectedValue) << c.name;
        EXPECT_EQ(completions, c.expectedCompletions) << c.name;
        EXPECT_NEAR(other, 0.75f, 1e-6f) << c.name << ": another target's tween runs on";
        // The other tween is still running at 0.75 s and refers to variables of this loop pass, so
        // it has to go before they do.
        TweenManager::Main().KillAll();
    }
}

TEST_F(TweenTest, DiesWithItsTargetWithoutTouchingItOrCompleting) {
    auto alive = std::make_shared<bool>(true);
    value = 0.0f;
    int completions = 0;
    // The check holds its own share of the flag, so the flag exists for as long as the tween may
    // ask.
    auto tween =
        TweenValue(1.0f, 1.0f).SetTarget({3, [alive] { return *alive; }}).OnComplete([&] { ++completions; });
    Frames(1, 0.5f);
    *alive = false;
    value = -7.0f; // what the destroyed object last held; nothing may write it again
    Frames(4, 0.5f);
    EXPECT_EQ(value, -7.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenManager::Main().Count(), 0u);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweensDuringTheUpdate) {
    value = 0.0f;
    float second = 0.0f;
    TweenHandle follower;
    TweenValue(1.0f, 0.5f).OnComplete([&] {
        // Adds one tween and kills another while the manager is in the middle of its update, so
        // the update must bear changes to the set it is working through.
        follower = Tweens::To<float>([&] { return second; }, [&](const float& v) { second = v; }, 1.0f, 0.5f);
        Tweens::Kill(9);
    });
    auto victim = Tweens::DelayedCall(5.0f, [] {}).SetTarget({9, {}});
    Frames(1, 0.5f);
    EXPECT_EQ(second, 0.0f) << "a tween created during the update starts next frame";
    EXPECT_FALSE(victim.IsActive());
    Frames(1, 0.25f);
    EXPECT_NEAR(second, 0.5f, 1e-6f);
}

TEST_F(TweenTest, ZeroDurationTweenSetsItsEndOnTheFirstFrame) {
    int completions = 0;
    TweenValue(3.0f, 0.0f).OnComplete([&] { ++completions; });
    // No time passes in this frame, so completion cannot depend on a positive step, and dividing
    // by the duration would fail.
    Frames(1, 0.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, HandleOfAKilledTweenIsInertAndSafe) {
    auto tween = TweenValue(1.0f, 1.0f);
    tween.Kill();
    Frames(1, 0.1f);
    tween.SetEase(Ease::OutBack).Restart();
    // Had this reached the killed tween, the value would have jumped to 1; it still reads 0.1.
    tween.Complete();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 0.1f);
    // A handle that was not given a tween accepts the same calls as one whose tween is gone.
    TweenHandle empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

} // namespace
