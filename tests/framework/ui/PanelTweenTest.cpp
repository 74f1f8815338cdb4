/*
 * Runs the opening and closing panel animations through a real window and a hand-driven tween
 * clock. Showing the window starts a fade and slide towards a resting position; the close button
 * starts the reverse, whose completion callback hides the window through the manager. Time passes
 * only in RunFrames, so each test chooses whether it looks during an animation or after it. The
 * view needs a canvas group and a rect transform before the window is first shown.
 */
#include "framework/ui/PanelTween.h"

#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/ui/HudTestWindows.h"

namespace Game::Testing {
namespace {

using Game::UI::Hud::PanelTween;

// A window whose view fades and slides in when shown and hides itself when its closing animation ends.
class AnimatedMediator : public AMediator {
public:
    using AMediator::AMediator;
    // The fractional coordinates make the exact comparisons strict: a position summed up from
    // small steps could miss them by rounding.
    static inline Engine::Vector2 rest{13.7f, -421.3f};
    void Show() override {
        AMediator::Show();
        PanelTween::PlayOpen(Group(), Panel(), rest);
    }
    void OnCloseButtonClick() {
        // The window stays listed and its view active until the animation ends. The callback uses
        // this, so the mediator has to live until then.
        PanelTween::PlayClose(Group(), Panel(), rest,
                              [this] { _hudManager->HideAdditional<AnimatedMediator>(); });
    }
    Engine::Ref<Engine::CanvasGroup> Group() const {
        return View()->template GetComponent<Engine::CanvasGroup>();
    }
    Engine::Ref<Engine::RectTransform> Panel() const {
        return View()->template GetComponent<Engine::RectTransform>();
    }
};

class PanelTweenTest : public ::testing::Test, public HudFixture {
protected:
    void SetUp() override {
        // Show fetches both components from the view, so they are added before any window opens.
        a->GetGameObject().AddComponent<Engine::CanvasGroup>();
        a->GetGameObject().AddComponent<Engine::RectTransform>();
    }
    void TearDown() override {
        // Closes and frees the windows while the log, which is destroyed before the fixture base,
        // can still take their lines.
        hudManager.ClearAdditional();
        Engine::MainThreadQueue::Drain();
    }
    // Uneven frames, so the last one overshoots the duration.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            Engine::TweenManager::Main().Update(0.07f, 0.07f);
    }
    Log log;
};

TEST_F(PanelTweenTest, OpeningEndsExactlyAtTheTarget) {
    AnimatedMediator* window = hudManager.ShowAdditional<AnimatedMediator>(&log, "A");
    EXPECT_EQ(window->Group()->alpha, 0.0f);
    // Show sets the start values itself, before any frame has run: the panel begins 200 above its
    // rest, at y = -421.3 + 200 = -221.3.
    EXPECT_EQ(window->Panel()->anchoredPosition, AnimatedMediator::rest + Engine::Vector2(0, 200));
    // Three frames make 0.21 s, partway through; five more make 0.56 s, past the end, where the
    // values must be exact and not overshoot.
    RunFrames(3);
    EXPECT_GT(window->Group()->alpha, 0.0f);
    EXPECT_LT(window->Group()->alpha, 1.0f);
    RunFrames(5);
    EXPECT_EQ(window->Group()->alpha, 1.0f);
    EXPECT_EQ(window->Panel()->anchoredPosition, AnimatedMediator::rest);
}

TEST_F(PanelTweenTest, ClosingAnimationsCompletionHidesTheWindow) {
    AnimatedMediator* window = hudManager.ShowAdditional<AnimatedMediator>(&log, "A");
    RunFrames(8);
    window->OnCloseButtonClick();
    RunFrames(3);
    EXPECT_TRUE(hudManager.IsAdditionalHud<AnimatedMediator>()) << "still closing";
    EXPECT_TRUE(a->IsActive());
    RunFrames(5);
    EXPECT_FALSE(hudManager.IsAdditionalHud<AnimatedMediator>());
    EXPECT_FALSE(a->IsActive());
    // The closed view keeps alpha 0, so a later opening has to set its own start values.
    EXPECT_EQ(a->GetGameObject().GetComponent<Engine::CanvasGroup>()->alpha, 0.0f);

    // Opened again, the panel comes back to the same resting place.
    window = hudManager.ShowAdditional<AnimatedMediator>(&log, "A again");
    RunFrames(8);
    EXPECT_EQ(window->Panel()->anchoredPosition, AnimatedMediator::rest);
}

TEST_F(PanelTweenTest, ClosingWhileOpeningReplacesTheOpening) {
    AnimatedMediator* window = hudManager.ShowAdditional<AnimatedMediator>(&log, "A");
    // After 0.14 s the opening is still running. If it kept going beside the closing, both would
    // write the same alpha and position, and the panel might not end at 0.
    RunFrames(2);
    window->OnCloseButtonClick();
    RunFrames(8);
    EXPECT_FALSE(hudManager.IsAdditionalHud<AnimatedMediator>());
    EXPECT_EQ(a->GetGameObject().GetComponent<Engine::CanvasGroup>()->alpha, 0.0f);
}

} // namespace
} // namespace Game::Testing
