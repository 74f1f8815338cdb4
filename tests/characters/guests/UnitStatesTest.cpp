/*
 * Drives a single guest through its walking, idle, removal and reception states and checks speed,
 * arrival and facing. The first fixture gives the guest a bare figure, so its walks run without a
 * navigation agent; the second adds an agent, an animator and a baked floor, so arrival depends on
 * the agent's path. In both, a test switches the state by hand, then advances frames until the
 * controller's idle mark or a callback shows the result. The controller is released before the
 * level it was built on.
 */
#include <memory>

#include <gtest/gtest.h>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitIdleState.h"
#include "characters/guests/UnitReceptionState.h"
#include "characters/guests/UnitWalkState.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/support/LevelFixture.h"

namespace Game::Testing {
namespace {

using Level::UnitController;
using Level::UnitView;

class UnitStatesTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        StartLevel();
        auto figure = Engine::GameObject::Create("Guest");
        view = figure->AddComponent<UnitView>();
        unit = std::make_unique<UnitController>(view, 0, *context, true);
    }
    void TearDown() override {
        unit.reset();
        LevelFixture::TearDown();
    }

    Engine::Ref<UnitView> view;
    std::unique_ptr<UnitController> unit;
};

TEST_F(UnitStatesTest, AGuestWalksAtTheGuestsSpeedAndIdlesWhereItArrives) {
    EXPECT_FLOAT_EQ(unit->Model->WalkSpeed, config.CustomerWalkSpeed);
    // Set by hand so that the switch to walking has a mark to clear.
    unit->IsIdle = true;
    const Engine::Vector3 place{config.CustomerWalkSpeed, 0.0f, 0.0f}; // one second away
    unit->SwitchToState(std::make_unique<Level::Unit::UnitWalkState>(place));
    EXPECT_FALSE(unit->IsIdle) << "walking clears the idle mark";

    // Thirty frames make about half a second, so the guest should be about halfway. The next wait
    // allows 60 more frames for the remaining half.
    RunFrames(30);
    EXPECT_NEAR(view->Position().x, config.CustomerWalkSpeed * 0.5f, 0.05f);
    EXPECT_FALSE(unit->IsIdle);
    ASSERT_TRUE(RunUntil(60, [&] { return unit->IsIdle; }));
    // Compared with the target itself, not within a tolerance: the last step must land on the
    // point rather than stop short or overshoot.
    EXPECT_EQ(view->Position(), place);
    EXPECT_NE(dynamic_cast<Level::Unit::UnitIdleState*>(unit->CurrentState()), nullptr);
}

TEST_F(UnitStatesTest, AHorseWalksAtTheHorsesSpeed) {
    // The last constructor argument selects the walker: true takes the customer speed, false the
    // horse speed.
    UnitController horse(view, 0, *context, false);
    EXPECT_FLOAT_EQ(horse.Model->WalkSpeed, config.HorseWalkSpeed);
}

TEST_F(UnitStatesTest, AGuestAtItsRemovalPointReportsItOnceAndDisposingTwiceIsHarmless) {
    int removed = 0;
    unit->ON_REMOVE += {this, [&](UnitController* who) {
                            EXPECT_EQ(who, unit.get());
                            ++removed;
                        }};
    unit->SwitchToState(
        std::make_unique<Level::Unit::UnitWalkToRemoveState>(Engine::Vector3{0.0f, 0.0f, 1.0f}));
    ASSERT_TRUE(RunUntil(120, [&] { return removed > 0; }));
    // The extra frames would expose a second report from a state that keeps running after it has
    // arrived.
    RunFrames(10);
    EXPECT_EQ(removed, 1);
    // No expectation follows; the check is that both calls return, and that the controller can
    // still be destroyed afterwards in TearDown.
    unit->Dispose();
    unit->Dispose();
}

TEST_F(UnitStatesTest, AWalkEndsWithoutMovingWhenTheFigureIsGone) {
    unit->SwitchToState(std::make_unique<Level::Unit::UnitWalkState>(Engine::Vector3{5.0f, 0.0f, 0.0f}));
    // Destroyed at once rather than at the end of the frame, so the very next update of the walk
    // already finds no figure. The idle mark staying false shows that losing the figure is not
    // treated as an arrival.
    Engine::SceneObject::DestroyImmediate(view->gameObject());
    RunFrames(5);
    EXPECT_FALSE(unit->IsIdle);
}

// A guest with a walking agent on a 20 x 20 floor.
class UnitAgentWalkTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        StartLevel();
        // Read as centre and size, the box spans -10 to 10 in x and z, and its top lies at y = 0,
        // where the guests walk.
        const Engine::NavBox floor{{0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}};
        // A failed assertion in SetUp skips the test body but still runs TearDown, where resetting
        // an empty unit does nothing.
        ASSERT_TRUE(Engine::NavMesh::Bake(std::vector<Engine::NavBox>{floor}, "test"));
        auto figure = Engine::GameObject::Create("Guest");
        figure->AddComponent<Engine::NavMeshAgent>();
        auto model = Engine::GameObject::Create("Model");
        model->transform().SetParent(&figure->transform());
        model->AddComponent<Engine::Animator>(); // no controller: the plays are recorded by the view
        view = figure->AddComponent<UnitView>();
        unit = std::make_unique<UnitController>(view, 0, *context, true);
    }
    void TearDown() override {
        unit.reset();
        LevelFixture::TearDown();
        // The mesh is reached through static calls and is not owned by the fixture, so without
        // this the floor would remain for later tests.
        Engine::NavMesh::Clear();
    }

    Engine::Ref<UnitView> view;
    std::unique_ptr<UnitController> unit;
};

TEST_F(UnitAgentWalkTest, TheAgentWalksAtTheGuestsSpeed) {
    EXPECT_FLOAT_EQ(view->agent()->speed, config.CustomerWalkSpeed);
}

TEST_F(UnitAgentWalkTest, AGuestAtItsPointArrivesOnlyAfterTheArrivalTestHeldForTheStableTime) {
    unit->SwitchToState(std::make_unique<Level::Unit::UnitWalkState>(view->Position()));
    EXPECT_FALSE(view->IsAIArrival()) << "a pending path is not an arrival, even at distance 0";
    // The clock starts after the switch, so the measured time covers the wait for the path as well
    // as the stable time. The 0.1 s margin leaves room for those few frames.
    const float start = Seconds();
    ASSERT_TRUE(RunUntil(60, [&] { return unit->IsIdle; }));
    EXPECT_GE(Seconds() - start, view->requiredStableTime);
    EXPECT_LT(Seconds() - start, view->requiredStableTime + 0.1f);
    EXPECT_FALSE(view->agent()->enabled()) << "an idle guest's agent is off";
}

TEST_F(UnitAgentWalkTest, AGuestWalksTheMeshToItsPoint) {
    // The point is 5 units from the origin (a 3-4-5 triangle). An agent stops near its target
    // rather than exactly on it, hence the 0.25 tolerance.
    const Engine::Vector3 place{4.0f, 0.0f, 3.0f};
    unit->SwitchToState(std::make_unique<Level::Unit::UnitWalkState>(place));
    ASSERT_TRUE(RunUntil(600, [&] { return unit->IsIdle; }));
    EXPECT_LT((view->Position() - place).magnitude(), 0.25f);
}

TEST_F(UnitAgentWalkTest, AStopInAToiletLineFacesByTheToiletsSign) {
    // Only the sign matters, not the size: 2 turns the guest to 90 degrees, -1 to -90, which reads
    // back as 270, and 0 leaves it at 0. The index must be set before the switch because the
    // facing is checked with no frame run.
    for (const auto& [veer, yaw] : std::vector<std::pair<int, float>>{{2, 90.0f}, {-1, 270.0f}, {0, 0.0f}}) {
        unit->UnitVeerIndex = veer;
        unit->SwitchToState(std::make_unique<Level::Unit::UnitIdleState>());
        EXPECT_NEAR(view->transform().eulerAngles().y, yaw, 0.01f) << "veer " << veer;
    }
}

TEST_F(UnitAgentWalkTest, AReceptionistNamedOnePlaysTheFirstDeskPose) {
    // Only the name ending in _1 gives the first pose; another number or no number at all falls to
    // the second. The name is changed before each switch, since the pose is expected as soon as
    // the state is entered.
    for (const auto& [name, pose] :
         std::vector<std::pair<std::string, Level::AnimationType>>{{"Receptionist_1", Level::AnimationType::Reception},
                                                                   {"Receptionist_2", Level::AnimationType::Reception2},
                                                                   {"Receptionist", Level::AnimationType::Reception2}}) {
        view->gameObject().name = name;
        unit->SwitchToState(std::make_unique<Level::Unit::UnitReceptionState>());
        EXPECT_EQ(view->currentAnimation(), pose) << name;
        EXPECT_NEAR(view->transform().eulerAngles().y, 180.0f, 0.01f);
    }
}

} // namespace
} // namespace Game::Testing
