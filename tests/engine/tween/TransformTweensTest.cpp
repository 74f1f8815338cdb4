/*
 * Runs the ready-made tweens for transforms and interface components through the real frame loop
 * instead of stepping the manager by hand. A frame lasts 1/60 s, so the frame counts follow from
 * the durations: 0.25 s is 15 frames and 0.7 s is 42. End values are mostly compared exactly,
 * since a finished tween must leave the very number it was given. The tests also cover time scale,
 * destroyed objects and killing by target.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Transform;
using Engine::Tweens;
using Engine::Vector3;

class TransformTweensTest : public TestSupport::EngineTest {
protected:
    TransformTweensTest() { Engine::TweenManager::Main().KillAll(); }
    ~TransformTweensTest() override {
        Engine::TweenManager::Main().KillAll();
        // The time scale is a global, and a test here sets it to 0; left so, it would freeze
        // scaled tweens in later tests.
        Engine::Time::timeScale = 1.0f;
    }

    Ref<GameObject> object = GameObject::Create("panel");
    // Goes through the object at each call, so it may be used only while that object lives. After
    // the destruction test has destroyed the object, it looks at the reference itself.
    Transform& transform() { return object->transform(); }
};

TEST_F(TransformTweensTest, TheFrameLoopAdvancesTweensAndTheyEndExactlyOnTheirTargets) {
    const Vector3 end(0.3f, -1.7f, 2.9f);
    int completions = 0;
    Tweens::DOMove(transform(), end, 0.5f).SetEase(Engine::Ease::OutExpo).OnComplete([&] { ++completions; });
    // OutBack runs past 1.3 on its way, so the exact check below also shows that the overshoot is
    // gone at the end.
    Tweens::DOScale(transform(), 1.3f, 0.5f).SetEase(Engine::Ease::OutBack);
    RunFrames(15);
    EXPECT_NE(transform().position().x, end.x);
    RunFrames(15); // 30 frames at 1/60 s: exactly 0.5 s
    EXPECT_EQ(transform().position().x, end.x);
    EXPECT_EQ(transform().position().y, end.y);
    EXPECT_EQ(transform().position().z, end.z);
    EXPECT_EQ(transform().localScale().x, 1.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TransformTweensTest, LocalMoveAndRotateWorkInTheirOwnSpaces) {
    auto parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    transform().SetParent(&parent->transform(), false);
    Tweens::DOLocalMove(transform(), {1, 2, 3}, 0.25f);
    Tweens::DORotate(transform(), {0, 90, 0}, 0.25f);
    RunFrames(15);
    EXPECT_EQ(transform().localPosition().x, 1.0f);
    // The parent stands at x = 10 and the local move ends at 1, which makes 11 in world space.
    EXPECT_NEAR(transform().position().x, 11.0f, 1e-5f);
    // Compared by angle, because a quaternion and its negation describe the same rotation and
    // their components could differ.
    EXPECT_LT(Quaternion::Angle(transform().rotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
}

TEST_F(TransformTweensTest, TimeScaleStopsScaledTweensButNotUnscaledOnes) {
    auto other = GameObject::Create("other");
    Tweens::DOLocalMove(transform(), {1, 0, 0}, 1.0f);
    Tweens::DOLocalMove(other->transform(), {1, 0, 0}, 1.0f).SetIgnoreTimeScale(true);
    Engine::Time::timeScale = 0.0f;
    RunFrames(30);
    EXPECT_EQ(transform().localPosition().x, 0.0f);
    // Thirty frames are 0.5 s of unscaled time, half of this one-second move, while the scaled
    // tween received no time at all.
    EXPECT_NEAR(other->transform().localPosition().x, 0.5f, 1e-4f);
}

TEST_F(TransformTweensTest, ATweenDiesWithItsDestroyedTransform) {
    int completions = 0;
    auto tween = Tweens::DOMove(transform(), {5, 5, 5}, 1.0f).OnComplete([&] { ++completions; });
    RunFrames(10);
    Engine::SceneObject::Destroy(object);
    RunFrames(1); // destroyed at the end of this frame
    // With the 11 frames before, this goes beyond the tween's 60 frames, so a tween that had
    // outlived its transform would have completed by now.
    RunFrames(60);
    EXPECT_FALSE(object);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Engine::TweenManager::Main().Count(), 0u);
}

TEST_F(TransformTweensTest, KillByTransformStopsOnlyItsTweens) {
    auto other = GameObject::Create("other");
    Tweens::DOMove(transform(), {1, 0, 0}, 1.0f);
    Tweens::DOScale(transform(), 2.0f, 1.0f);
    auto kept = Tweens::DOMove(other->transform(), {1, 0, 0}, 1.0f);
    RunFrames(6);
    // Counts the move and the scale of this transform; the other object's tween is not among them.
    EXPECT_EQ(Tweens::Kill(transform()), 2);
    const Vector3 stopped = transform().position();
    RunFrames(6);
    EXPECT_EQ(transform().position().x, stopped.x);
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(TransformTweensTest, PathStartsWhereTheTransformIsAndEndsOnTheLastWaypoint) {
    transform().SetPosition({0, 0, 0});
    // The starting position is not listed, since the path takes it from the transform itself.
    const std::vector<Vector3> waypoints = {{1, 2, 0}, {2, 3, 1}, {3.3f, 0.7f, -2.1f}};
    std::vector<Vector3> visited;
    Tweens::DOPath(transform(), waypoints, 0.7f, 10).SetEase(Engine::Ease::InOutQuad);
    for (int i = 0; i < 42; ++i) {
        RunFrames(1);
        visited.push_back(transform().position());
    }
    EXPECT_EQ(transform().position().x, 3.3f);
    EXPECT_EQ(transform().position().y, 0.7f);
    EXPECT_EQ(transform().position().z, -2.1f);
    float nearestToSecond = 1e9f;
    for (const Vector3& p : visited)
        nearestToSecond = std::min(nearestToSecond, Vector3::Distance(p, waypoints[1]));
    // The legs add up to about 8 units over 42 frames, and the easing doubles the average speed in
    // the middle. Positions there lie up to about 0.4 apart, so the nearest one may miss the
    // waypoint by about 0.2.
    EXPECT_LT(nearestToSecond, 0.25f) << "the curve runs through the waypoints";
}

} // namespace

namespace {

class InterfaceTweensTest : public TestSupport::EngineTest {
protected:
    InterfaceTweensTest() { Engine::TweenManager::Main().KillAll(); }
    ~InterfaceTweensTest() override { Engine::TweenManager::Main().KillAll(); }
};

TEST_F(InterfaceTweensTest, FadeAnchorAndFillEndExactlyOnTheirTargets) {
    auto object = Engine::GameObject::Create("window");
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto image = object->AddComponent<Engine::Image>();
    auto rect = object->AddComponent<Engine::RectTransform>();
    group->alpha = 0.0f;
    Engine::Tweens::DOFade(*group, 0.9f, 0.3f).SetEase(Engine::Ease::OutExpo);
    // The cast picks the overload for a Graphic, which fades the alpha of the image's colour.
    Engine::Tweens::DOFade(static_cast<Engine::Graphic&>(*image), 0.35f, 0.3f);
    Engine::Tweens::DOFillAmount(*image, 0.15f, 0.3f).SetEase(Engine::Ease::OutCirc);
    Engine::Tweens::DOAnchorPos(*rect, {12.5f, -40.25f}, 0.3f).SetEase(Engine::Ease::OutExpo);
    // Eighteen frames are the full 0.3 s shared by the four tweens.
    RunFrames(18);
    EXPECT_EQ(group->alpha, 0.9f);
    EXPECT_EQ(image->color.a, 0.35f);
    EXPECT_EQ(image->fillAmount(), 0.15f);
    EXPECT_EQ(rect->anchoredPosition.x, 12.5f);
    EXPECT_EQ(rect->anchoredPosition.y, -40.25f);
    EXPECT_EQ(Engine::Tweens::Kill(*group), 0) << "already finished";
}

} // namespace
