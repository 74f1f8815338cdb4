// Play test of the camera rig on hotel 1 as authored: the places' signs queued one after
// another are shown in order, at most five, and the rig then goes back to the player; a sign
// already on screen is not queued.
#include <gtest/gtest.h>

#include <vector>

#include "characters/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "framework/core/CameraUtils.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"
#include "places/common/EntityHudView.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Transforms = std::vector<Engine::Ref<Engine::Transform>>;

class CameraPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
        launch.RunUntil([] { return false; }, 2); // the rig has framed the player
        rig = launch.Hub().mGameView->CameraController;
        ASSERT_TRUE(rig && rig->Camera);
        ASSERT_TRUE(rig->Target() == rig->PlayerTransform);
    }
    // The transforms of hotel 1's place signs, on screen or off it.
    Transforms Signs(bool onScreen) const {
        Transforms found;
        for (const auto& sign : launch.Hub().mLevelView->gameObject().GetComponentsInChildren<Game::Level::EntityHudView>(true))
            if (::CameraUtils::IsInView(*rig->Camera, sign->transform().position()) == onScreen)
                found.emplace_back(&sign->transform());
        return found;
    }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
    Engine::Ref<CameraController> rig;
};

TEST_F(CameraPlayTest, FiveQueuedSignsAreShownInOrderASixthIsRefusedThenTheRigReturnsToThePlayer) {
    const Transforms away = Signs(false);
    ASSERT_GE(away.size(), 6u) << "hotel 1 has places out of the first view";
    Transforms shown;
    for (std::size_t i = 0; i < 6; ++i) {
        rig->SetTarget(away[i], [&, i] { shown.push_back(away[i]); }, true);
        rig->ZoomIn(true, 10.0f, 0.8f);
    }
    EXPECT_EQ(rig->QueuedCount(), CameraController::MaxQueued) << "the sixth is refused";

    Transforms followed;
    ASSERT_TRUE(launch.RunUntil(
        [&] {
            if (rig->Target() && (followed.empty() || followed.back() != rig->Target()))
                followed.push_back(rig->Target());
            return shown.size() == 5 && rig->Target() == rig->PlayerTransform;
        },
        60 * 60));
    const Transforms firstFive(away.begin(), away.begin() + 5);
    EXPECT_EQ(shown, firstFive) << "each action runs on arrival, in order";
    Transforms expected{rig->PlayerTransform}; // until the first frame takes the queue
    expected.insert(expected.end(), firstFive.begin(), firstFive.end());
    expected.push_back(rig->PlayerTransform);
    EXPECT_EQ(followed, expected) << "the sixth is never shown";
    ASSERT_TRUE(launch.RunUntil([&] { return rig->isReach; }, 60 * 10)) << "back at the player";
}

TEST_F(CameraPlayTest, ASignAlreadyOnScreenIsNotQueuedOneOffScreenIs) {
    const Transforms near = Signs(true);
    ASSERT_FALSE(near.empty()) << "the desk's sign is in the first view";
    rig->SetTarget(near.front(), nullptr, true);
    EXPECT_EQ(rig->QueuedCount(), 0);
    EXPECT_TRUE(rig->UnlockQueue().empty());
    launch.RunUntil([] { return false; }, 30);
    EXPECT_TRUE(rig->Target() == rig->PlayerTransform);

    const Transforms away = Signs(false);
    ASSERT_FALSE(away.empty());
    rig->SetTarget(away.front(), nullptr, true);
    EXPECT_EQ(rig->QueuedCount(), 1) << "a sign off screen is queued at the same moment";
}

} // namespace
