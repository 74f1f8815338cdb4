/*
 * Runs an Animator against a small controller written as JSON and checks its state machine. A test
 * sets parameters or calls Play, then steps the animator with Update or the frame loop, and reads
 * back the current state, its time or its clip. Transitions are taken during that step and not
 * when a parameter is set, which is why many tests call Update(0.0f): it evaluates conditions
 * without moving time. The last test covers controllers that cannot be parsed or loaded.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::Animator;
using Engine::AnimatorController;
using Json = nlohmann::ordered_json;

// Walk and Idle on the base layer ("iswalk" switches them), a one-shot Wave that returns to
// Idle, a carry layer, and a trigger, a float and an int that take Any state to Jump/Run/Sit.
const char* const kController = R"({
  "parameters": [{"name": "iswalk", "type": "Bool"}, {"name": "jump", "type": "Trigger"},
                 {"name": "pace", "type": "Float"}, {"name": "seat", "type": "Int", "default": 0}],
  "layers": [
    {"name": "Base", "default": "Idle",
     "states": [{"name": "Idle", "length": 2}, {"name": "Walk", "clip": "Walk_Loop", "length": 1},
                {"name": "Wave", "length": 0.5, "loop": false}, {"name": "Jump"}, {"name": "Run"},
                {"name": "Sit"}],
     "transitions": [{"from": "Walk", "to": "Idle", "conditions": [{"parameter": "iswalk", "mode": "IfNot"}]},
                     {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "iswalk", "mode": "If"}]},
                     {"from": "Wave", "to": "Idle", "exitTime": 1},
                     {"from": "Any", "to": "Jump", "conditions": [{"parameter": "jump"}]},
                     {"from": "Any", "to": "Run", "conditions": [{"parameter": "pace", "mode": "Greater", "threshold": 1.5}]},
                     {"from": "Any", "to": "Sit", "conditions": [{"parameter": "seat", "mode": "Equals", "threshold": 2}]}]},
    {"name": "Carry", "states": [{"name": "Carry"}]},
    {"name": "Heavy", "weight": 0.5, "states": [{"name": "Heavy"}]}]
})";

// Gives each test its own animator, with the controller parsed afresh, so parameters and states
// changed by one test do not reach another.
class AnimatorTest : public TestSupport::EngineTest {
protected:
    Engine::Ref<Animator> MakeAnimator() {
        std::string error;
        auto loaded = AnimatorController::Parse(Json::parse(kController), error);
        // The parse error is printed with the failure, so a mistake in the JSON above shows its
        // reason.
        EXPECT_NE(loaded, nullptr) << error;
        Engine::Ref<Animator> animator = Engine::GameObject::Create("Guest")->AddComponent<Animator>();
        animator->SetController(loaded);
        return animator;
    }
};

TEST_F(AnimatorTest, LayersStartWithTheirWeightsAndTakeNewOnes) {
    Engine::Ref<Animator> animator = MakeAnimator();
    ASSERT_EQ(animator->layerCount(), 3);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f) << "the first layer defaults to full weight";
    // Carry gives no weight, and a layer after the first then starts at 0; Heavy states its 0.5.
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_EQ(animator->GetLayerWeight(2), 0.5f);
    animator->SetLayerWeight(1, 1.0f);
    animator->SetLayerWeight(2, 0.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(2), 0.0f);
    // Carry names no default state, so its single state is the one it starts in.
    EXPECT_EQ(animator->CurrentStateName(1), "Carry");
}

TEST_F(AnimatorTest, BoolTakesWalkToIdleAndBack) {
    Engine::Ref<Animator> animator = MakeAnimator();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetBool("iswalk", true);
    // A zero-length step is enough to take the transition, as Idle to Walk has no exit time.
    animator->Update(0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    // Walk names its own clip, Walk_Loop, so the clip name differs from the state name.
    EXPECT_EQ(animator->CurrentClipName(), "Walk_Loop");
    animator->SetBool("iswalk", false);
    RunFrames(1); // the frame loop steps enabled animators
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayStartsAStateSecondsInAndTimeRunsWithSpeed) {
    Engine::Ref<Animator> animator = MakeAnimator();
    // The third argument is a start time in seconds, not a fraction of the state's length.
    animator->Play("Walk", 0, 0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_FLOAT_EQ(animator->CurrentStateTime(), 0.25f);
    animator->speed = 2.0f;
    // Keeps the animator in Walk: with iswalk false, the next Update would take the transition to
    // Idle.
    animator->SetBool("iswalk", true);
    animator->Update(0.125f);
    // 0.25 + 0.125 * 2 = 0.5 seconds; Walk is 1 second long, so the normalized time is 0.5 as
    // well.
    EXPECT_FLOAT_EQ(animator->CurrentStateTime(), 0.5f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    animator->speed = 0.0f;
    animator->Update(1.0f);
    EXPECT_FLOAT_EQ(animator->CurrentStateTime(), 0.5f) << "speed 0 holds the pose";

    animator->Play("Heavy"); // layer -1: the first layer that has it
    EXPECT_EQ(animator->CurrentStateName(2), "Heavy");
    // Playing a state on layer 2 leaves the base layer where it was.
    EXPECT_EQ(animator->CurrentStateName(0), "Walk");
}

TEST_F(AnimatorTest, ExitTimeReturnsAOneShotStateToIdle) {
    Engine::Ref<Animator> animator = MakeAnimator();
    animator->Play("Wave");
    // 0.4 of 0.5 seconds is a normalized time of 0.8, short of the exit time 1.
    animator->Update(0.4f);
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    // Reaches 0.5 seconds, a normalized time of 1, so the transition without conditions fires in
    // this same step.
    animator->Update(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, TriggerFloatAndIntConditions) {
    Engine::Ref<Animator> animator = MakeAnimator();
    // The jump condition gives no mode: for a trigger, being set is enough.
    animator->SetTrigger("jump");
    animator->Update(0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Jump");
    EXPECT_FALSE(animator->GetBool("jump")) << "taking the transition uses the trigger up";
    // Shows that the used trigger does not fire again and that Jump, which has no way out of its
    // own, holds.
    animator->Update(0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Jump");

    // Greater is strict, so a value equal to the threshold 1.5 does not pass.
    animator->SetFloat("pace", 1.5f);
    animator->Update(0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Jump") << "not greater than the threshold";
    animator->SetFloat("pace", 1.6f);
    animator->Update(0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_FLOAT_EQ(animator->GetFloat("pace"), 1.6f);
    // pace is still 1.6, so the condition into Run holds throughout; a restart would put the time
    // back to 0.
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(animator->CurrentStateTime(), 0.5f)
        << "an Any transition does not restart its own target";

    // Takes away the condition into Run, which would otherwise still hold beside the one into Sit.
    animator->SetFloat("pace", 0.0f);
    animator->SetInteger("seat", 2);
    animator->Update(0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
    EXPECT_EQ(animator->GetInteger("seat"), 2);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersWarnOnce) {
    Engine::Ref<Animator> animator = MakeAnimator();
    // Opened after the animator is built, so the count below covers just the calls in this test.
    Engine::LogCapture log;
    animator->Play("Dance");
    animator->Play("Dance");
    animator->SetBool("isdancing", true);
    EXPECT_FALSE(animator->GetBool("isdancing"));
    animator->SetTrigger("iswalk"); // a bool is not a trigger
    // One for Dance although it is played twice, one for isdancing, and one for using the bool
    // iswalk as a trigger.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "state Dance"));
    // The calls that warned changed nothing: the base layer is still in its default state.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnUnreadableControllerGivesAnEmptyAnimator) {
    std::string error;
    // A layer needs at least one state, or there would be nothing to start in.
    EXPECT_EQ(
        AnimatorController::Parse(Json::parse(R"({"layers": [{"name": "Base", "states": []}]})"), error),
        nullptr);
    EXPECT_NE(error.find("no states"), std::string::npos);
    // A condition on a parameter that was not declared rejects the whole controller, not just that
    // transition.
    EXPECT_EQ(AnimatorController::Parse(Json::parse(R"({"layers": [{"name": "B", "states": [{"name": "A"}],
        "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "nope"}]}]}]})"),
                                        error),
              nullptr);
    // A root that is valid JSON but not an object gives null instead of throwing.
    EXPECT_EQ(AnimatorController::Parse(Json::parse(R"([1, 2])"), error), nullptr);

    Engine::LogCapture log;
    Engine::Ref<Animator> animator = Engine::GameObject::Create("Guest")->AddComponent<Animator>();
    // This overload takes an asset path. A failed load is logged as an error and leaves the
    // animator without a controller.
    animator->SetController("Animators/NoSuchController");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Animators/NoSuchController"));
    EXPECT_FALSE(animator->hasController());
    EXPECT_EQ(animator->layerCount(), 0);
    // The calls from here on must do nothing on an animator with no layers, and must not warn,
    // unlike unknown names on a loaded controller.
    animator->Play("Walk");
    animator->SetBool("iswalk", true);
    animator->Update(1.0f);
    EXPECT_EQ(animator->CurrentClipName(), "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << "an empty animator stays quiet";
}

} // namespace
