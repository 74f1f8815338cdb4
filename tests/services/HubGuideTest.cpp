// The newbie guide's steps as the services hub keeps them.
#include <gtest/gtest.h>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/GuideMode.h"
#include "tests/services/HubFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using Config::GuideMode;

// A guide mask that points at one object for the steps it is told.
class TestGuideMask : public Engine::MonoBehaviour, public IGuideMaskSteps {
public:
    std::vector<int> targeted;
    // Shows and closes share one list, so tests can check their order as well as their number.
    std::vector<std::string> calls;
    Engine::Ref<Engine::GameObject> target;

    // An empty answer means the step has no target. Listed steps all share the same object.
    std::vector<Engine::Ref<Engine::GameObject>> GetGuidArray(int step) const override {
        if (std::find(targeted.begin(), targeted.end(), step) == targeted.end()) return {};
        return {target};
    }
    void OnGuid(int step) override { calls.push_back("show " + std::to_string(step)); }
    void CloseGuideMask() override { calls.push_back("close"); }
};

class HubGuideTest : public HubFixture {
protected:
    void SetUp() override {
        // The constructor leaves the guide switched off, so it is turned on before the level
        // starts.
        LoadResourceController::IsGuidPattern = true;
        Listen(std::string(ConstConfig::Event_GuidItemGroup));
        Listen(std::string(ConstConfig::Event_UiPanelState));
        StartLevel();
        // The handler belongs to this manager. A test that ends the level and starts another gets
        // no progress lines from the new one.
        manager->PROGRESS_CHANGED += {this, &HubGuideTest::OnProgress};
    }
    // Runs before the fixture's destructor, while the manager is still alive. A test in this class
    // must therefore finish with a level running.
    void TearDown() override { manager->PROGRESS_CHANGED -= {this, &HubGuideTest::OnProgress}; }
    void OnProgress(int stars) { order.push_back("progress " + std::to_string(stars)); }

    std::vector<std::pair<int, bool>> GuideEvents() {
        std::vector<std::pair<int, bool>> events;
        for (const std::any& data : Raised(std::string(ConstConfig::Event_GuidItemGroup))) {
            // The reference form throws on a payload of another type, so a wrong event fails the
            // test and is not skipped.
            const auto& mode = std::any_cast<const GuideMode&>(data);
            events.emplace_back(mode.id, mode.value);
        }
        return events;
    }
    std::vector<std::string> order;
};

// IsHasGuid tells whether a step is settled, IngIsGuidStep whether it is running. An open step is
// running but not yet settled.
TEST_F(HubGuideTest, OpenedStepRunsAndIsNotSettledUntilClosed) {
    EXPECT_FALSE(Hub().IsHasGuid(2));
    Hub().OpenGuidStep(2);
    EXPECT_TRUE(Hub().IngIsGuidStep(2));
    EXPECT_TRUE(Hub().IsBtnShow(2));
    EXPECT_FALSE(Hub().IsHasGuid(2));

    Hub().OpenGuidStep(2); // again: raised again, listed once
    EXPECT_EQ(Hub().IngGuidStepList, std::vector<int>{2});
    EXPECT_EQ(GuideEvents(), (std::vector<std::pair<int, bool>>{{2, true}, {2, true}}));
}

// Closing settles step 2 at once and reports progress, here with 0 stars, but step 3 opens only
// after a delay. Frames last 1/60 s, so 40 frames give 0.67 s and 45 give 0.75 s, and the delay
// must fall between the two.
TEST_F(HubGuideTest, ClosingStepTwoSavesRaisesProgressThenChainsStepThree) {
    Hub().OpenGuidStep(2);
    Hub().CloseGuidStep(2);
    EXPECT_TRUE(Hub().IsHasGuid(2));
    EXPECT_FALSE(Hub().IngIsGuidStep(2));
    EXPECT_EQ(order, std::vector<std::string>{"progress 0"});
    EXPECT_FALSE(Hub().IngIsGuidStep(3));

    RunFrames(40); // 0.67 s: not yet
    EXPECT_FALSE(Hub().IngIsGuidStep(3));
    RunFrames(5);
    EXPECT_TRUE(Hub().IngIsGuidStep(3));
    EXPECT_EQ(GuideEvents(), (std::vector<std::pair<int, bool>>{{2, true}, {2, false}, {3, true}}));

    // The finished step is in the saved model.
    auto reloaded = Domain::GameModel::Load(config);
    // Step 3 is running but unfinished, so the saved list holds step 2 alone. The size is asserted
    // before the first entry is read.
    ASSERT_EQ(reloaded->GuideModeList.size(), 1u);
    EXPECT_EQ(reloaded->GuideModeList[0].id, 2);
}

// For steps 6, 22 and 23 the opening event is raised and the closing one, with false, is not. The
// mask still hears both, or it would stay up over a finished step.
TEST_F(HubGuideTest, QuietStepsCloseWithoutTheirEventButStillCloseTheMask) {
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Mask");
    Engine::Ref<TestGuideMask> mask = object->AddComponent<TestGuideMask>();
    Hub().GuideMask = mask.Get();
    for (int step : {6, 22, 23}) {
        Hub().OpenGuidStep(step);
        Hub().CloseGuidStep(step);
        EXPECT_TRUE(Hub().IsHasGuid(step));
    }
    EXPECT_EQ(GuideEvents(), (std::vector<std::pair<int, bool>>{{6, true}, {22, true}, {23, true}}));
    EXPECT_EQ(mask->calls,
              (std::vector<std::string>{"show 6", "close", "show 22", "close", "show 23", "close"}));
}

TEST_F(HubGuideTest, StepsWithATargetCloseTheGivingWayWindows) {
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Mask");
    Engine::Ref<TestGuideMask> mask = object->AddComponent<TestGuideMask>();
    mask->target = object;
    mask->targeted = {7, 8};
    Hub().GuideMask = mask.Get();

    // Clearing the windows takes two things: a step that asks for it and a target on the mask.
    // Step 8 has only the target, step 9 only the place in the list, and step 7 has both, so the
    // count stops at 1.
    Hub().OpenGuidStep(8); // a target, but not a step that clears windows
    EXPECT_TRUE(Raised(std::string(ConstConfig::Event_UiPanelState)).empty());
    EXPECT_TRUE(Hub().IsIngGuid());
    Hub().OpenGuidStep(7);
    EXPECT_EQ(Raised(std::string(ConstConfig::Event_UiPanelState)).size(), 1u);
    Hub().OpenGuidStep(9); // in the list, but no target
    EXPECT_EQ(Raised(std::string(ConstConfig::Event_UiPanelState)).size(), 1u);
}

// Step 7 would clear the windows if the mask gave it a target. With no mask set it still opens,
// but the hub does not count as guiding.
TEST_F(HubGuideTest, WithoutAMaskNoStepHasATarget) {
    Hub().OpenGuidStep(7);
    EXPECT_FALSE(Hub().IsIngGuid());
    EXPECT_TRUE(Raised(std::string(ConstConfig::Event_UiPanelState)).empty());
}

TEST_F(HubGuideTest, StepsOfAnotherHotelAreSettled) {
    // Step 19 belongs to hotel 2 in the shipped guide list.
    EXPECT_TRUE(Hub().IsHasGuid(19));
    // A settled step cannot be opened, so no event follows.
    Hub().OpenGuidStep(19);
    EXPECT_TRUE(GuideEvents().empty());
}

// Step 5 was never opened, so closing it must neither mark it settled nor raise a closing event.
TEST_F(HubGuideTest, ClosingAStepThatIsNotRunningDoesNothing) {
    Hub().CloseGuidStep(5);
    EXPECT_FALSE(Hub().IsHasGuid(5));
    EXPECT_TRUE(GuideEvents().empty());
}

// Closing step 0 queues step 1. The 60 frames make one second, so the step falls due while no
// level exists, and the next level must not pick it up. Step 0 stays settled across the restart.
TEST_F(HubGuideTest, AChainedStepFallingDueBetweenLevelsIsDropped) {
    Hub().OpenGuidStep(0);
    Hub().CloseGuidStep(0);
    EndLevel();
    RunFrames(60);
    StartLevel();
    EXPECT_FALSE(Hub().IngIsGuidStep(1));
    EXPECT_TRUE(Hub().IsHasGuid(0));
}

// Steps count as settled here without being recorded. Opening and closing them raises nothing and
// leaves the model's list empty, so running with the guide off does not mark any step as finished.
TEST_F(HubGuideTest, WithTheGuideOffEveryStepIsSettled) {
    LoadResourceController::IsGuidPattern = false;
    for (int step = 0; step <= 30; ++step) {
        EXPECT_TRUE(Hub().IsHasGuid(step));
        EXPECT_TRUE(Hub().IsBtnShow(step));
        Hub().OpenGuidStep(step);
        Hub().CloseGuidStep(step);
    }
    EXPECT_TRUE(GuideEvents().empty());
    EXPECT_TRUE(Model().GuideModeList.empty());
}

} // namespace
} // namespace Game::Testing
