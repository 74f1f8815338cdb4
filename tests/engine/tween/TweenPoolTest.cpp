/*
 * Checks the memory side of tweens: blocks handed out by a pool, owning pointers that keep a tween
 * alive, and handles that merely refer to one. Finished tweens must give their blocks back for
 * reuse, and an old handle must not reach the new tenant. Some tests look at the main manager's
 * pool, others make their own so that its counts start fresh.
 */
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenPtr.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Engine::Ease;
using Engine::Tween;
using Engine::TweenHandle;
using Engine::TweenManager;
using Engine::TweenPool;
using Engine::TweenPtr;
using Engine::Tweens;

class TweenPoolTest : public testing::Test {
protected:
    void SetUp() override { TweenManager::Main().KillAll(); }
    void TearDown() override { TweenManager::Main().KillAll(); }

    // A tween that changes nothing, used just to occupy a block for a known time.
    static TweenHandle Wait(float seconds) { return Tweens::DelayedCall(seconds, [] {}); }
    static void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i)
            TweenManager::Main().Update(dt, dt);
    }
};

// The handle of a finished tween must never reach the tween that took its block next, even
// though that one lives at the same address.
TEST_F(TweenPoolTest, AHandleOfAGoneTweenDoesNotReachTheTweenThatReusedItsBlock) {
    TweenHandle gone = Wait(0.1f);
    Frames(1, 0.1f); // completes and is dropped: its block is free
    const std::size_t blocks = TweenManager::Main().Pool().BlockCount();
    TweenHandle next = Wait(1.0f);
    // The checks below mean something only if the new tween really took the freed block, so the
    // test stops here otherwise.
    ASSERT_EQ(TweenManager::Main().Pool().BlockCount(), blocks) << "the freed block is taken again";

    EXPECT_FALSE(gone.IsActive());
    EXPECT_FALSE(gone.IsComplete());
    EXPECT_EQ(gone.Duration(), 0.0);
    gone.SetDelay(5.0f).Kill();
    EXPECT_TRUE(next.IsActive()) << "killing through the old handle leaves the new tween alone";
    Frames(9, 0.1f);
    EXPECT_TRUE(next.IsActive()) << "nor did the old handle's delay reach it";
    // The tenth frame reaches 1.0 s. Had the old handle's delay of 5 s arrived, the tween would
    // still be waiting.
    Frames(1, 0.1f);
    EXPECT_FALSE(next.IsActive());
}

TEST_F(TweenPoolTest, FlightsMadeAndFinishedFrameAfterFrameReuseTheSameBlocks) {
    float value = 0.0f;
    const auto flight = [&] {
        auto sequence = Tweens::NewSequence();
        sequence.Append(Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 0.05f)
                            .SetEase(Ease::InOutQuad));
        sequence.AppendInterval(0.05f);
    };
    // Warm-up: a flight lasts 0.1 s and seven frames about 0.117 s, so it is finished before the
    // next begins. The pool has reached its working size when the blocks are counted.
    for (int i = 0; i < 5; ++i) {
        flight();
        Frames(7, 1.0f / 60.0f);
    }
    const TweenPool& pool = TweenManager::Main().Pool();
    const std::size_t blocks = pool.BlockCount();
    for (int i = 0; i < 200; ++i) {
        flight();
        Frames(7, 1.0f / 60.0f);
    }
    EXPECT_EQ(pool.BlockCount(), blocks);
    EXPECT_EQ(pool.FreeCount(), blocks) << "every flight gave its blocks back";
}

TEST_F(TweenPoolTest, ATweenLivesWhileAnyOwnerKeepsIt) {
    // Declared before the pointers, so it is destroyed after them and they can still return their
    // block.
    TweenPool pool;
    TweenPtr<> first(pool.New<Tween>(1.0f));
    const TweenHandle handle(first.get());
    TweenPtr<> second = first;
    first.reset();
    EXPECT_TRUE(handle.IsActive()) << "the second owner keeps it";
    second.reset();
    // The handle still exists but does not count as an owner, so the tween ended with the second
    // pointer.
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(pool.FreeCount(), pool.BlockCount());
}

// Completing through a handle runs the callback, and a callback that kills every tween drops
// this one from the manager while its own Complete is still running.
TEST_F(TweenPoolTest, ACompletionThatDropsItsOwnTweenEndsSafely) {
    int completions = 0;
    TweenHandle tween = Wait(10.0f).OnComplete([&] {
        ++completions;
        TweenManager::Main().KillAll();
    });
    tween.Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    Frames(1, 0.1f);
    EXPECT_EQ(completions, 1);
}

struct Thrower final : Tween {
    // The throw comes after the Tween base has been built, so New has to cope with a construction
    // that fails half way.
    Thrower() : Tween(1.0f) { throw std::runtime_error("no"); }
};

TEST_F(TweenPoolTest, AFailedConstructionGivesItsBlockBack) {
    TweenPool pool;
    EXPECT_THROW(pool.New<Thrower>(), std::runtime_error);
    EXPECT_EQ(pool.FreeCount(), pool.BlockCount());
}

} // namespace
