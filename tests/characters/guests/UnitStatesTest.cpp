#include <memory>

#include <gtest/gtest.h>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitIdleState.h"
#include "characters/guests/UnitWalkState.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "engine/core/Transform.h"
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
    unit->IsIdle = true;
    const Engine::Vector3 place{config.CustomerWalkSpeed, 0.0f, 0.0f}; // one second away
    unit->SwitchToState(std::make_unique<Level::Unit::UnitWalkState>(place));
    EXPECT_FALSE(unit->IsIdle) << "walking clears the idle mark";

    RunFrames(30);
    EXPECT_NEAR(view->Position().x, config.CustomerWalkSpeed * 0.5f, 0.05f);
    EXPECT_FALSE(unit->IsIdle);
    ASSERT_TRUE(RunUntil(60, [&] { return unit->IsIdle; }));
    EXPECT_EQ(view->Position(), place);
    EXPECT_NE(dynamic_cast<Level::Unit::UnitIdleState*>(unit->CurrentState()), nullptr);
}

TEST_F(UnitStatesTest, AHorseWalksAtTheHorsesSpeed) {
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
    RunFrames(10);
    EXPECT_EQ(removed, 1);
    unit->Dispose();
    unit->Dispose();
}

TEST_F(UnitStatesTest, AWalkEndsWithoutMovingWhenTheFigureIsGone) {
    unit->SwitchToState(std::make_unique<Level::Unit::UnitWalkState>(Engine::Vector3{5.0f, 0.0f, 0.0f}));
    Engine::SceneObject::DestroyImmediate(view->gameObject());
    RunFrames(5);
    EXPECT_FALSE(unit->IsIdle);
}

} // namespace
} // namespace Game::Testing
