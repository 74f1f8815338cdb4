// A window group's fade-and-slide step: where the ease applies.
#include "services/hud/GroupFadeSlide.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using UI::Hud::GroupFadeSlide;

// Builds bare canvas groups and steps the main tween manager by hand, so a tween can be read at an
// exact fraction of its time.
class GroupFadeSlideTest : public TestSupport::EngineTest {
protected:
    // The RectTransform is needed beside the group, because the slide moves the anchored position
    // while the fade changes the alpha.
    Engine::CanvasGroup& Group(const char* name) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::RectTransform>();
        return *object->AddComponent<Engine::CanvasGroup>();
    }
    static Engine::Vector2 Position(const Engine::CanvasGroup& group) {
        return group.gameObject().GetComponent<Engine::RectTransform>()->anchoredPosition;
    }
};

TEST_F(GroupFadeSlideTest, TheEaseShapesTheFadeTooUnlessItIsKeptForTheSlide) {
    Engine::CanvasGroup& both = Group("Both");
    Engine::CanvasGroup& slideOnly = Group("SlideOnly");
    Engine::CanvasGroup& plain = Group("Plain");
    Engine::SequenceHandle sequence = Engine::Tweens::NewSequence();
    // All three tweens start at time 0 of one sequence and last 1 s, so their values can be
    // compared after a single update. The resting position is zero, so y runs from 200 down to 0.
    GroupFadeSlide{.slide = 200.0f, .seconds = 1.0f, .ease = Engine::Ease::OutExpo}.InsertInto(sequence, both,
                                                                                               {});
    GroupFadeSlide{.slide = 200.0f, .seconds = 1.0f, .ease = Engine::Ease::OutExpo, .easeFade = false}
        .InsertInto(sequence, slideOnly, {});
    // The reference for an unshaped fade; its alpha is set by hand because a bare fade starts from
    // the current value.
    plain.alpha = 0.0f;
    sequence.Insert(0.0f, Engine::Tweens::DOFade(plain, 1.0f, 1.0f)); // a fade of the tweens' own ease

    // A quarter of the way, where OutExpo is far from a default ease: about 0.82 by the usual 1 -
    // 2^(-10t), which leaves y near 35.
    Engine::TweenManager::Main().Update(0.25f, 0.25f);
    EXPECT_NEAR(both.alpha, Engine::EvaluateEase(Engine::Ease::OutExpo, 0.25f), 1e-4f);
    EXPECT_NEAR(slideOnly.alpha, plain.alpha, 1e-4f);
    EXPECT_NE(slideOnly.alpha, both.alpha);
    EXPECT_EQ(Position(slideOnly), Position(both)) << "the slide is eased either way";
    EXPECT_NEAR(Position(both).y, 200.0f * (1.0f - Engine::EvaluateEase(Engine::Ease::OutExpo, 0.25f)),
                1e-2f);
}

} // namespace
} // namespace Game::Testing
