// Play tests of leaving a hotel for another one: the level's places, guests and player go with
// the old scene, also when the switch comes before they have run a single frame.
#include <gtest/gtest.h>

#include <memory>

#include "data/model/GameModel.h"
#include "framework/flow/GameManager.h"
#include "framework/flow/GameStartBehaviour.h"
#include "framework/flow/states/GameLoadLevelState.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

class HotelSwitchPlayTest : public ::testing::TestWithParam<int> {
protected:
    // Saves the other hotel and leaves play for its load, as the hotel switch does.
    static void SwitchTo(TestSupport::HotelLaunch& launch, int hotel) {
        launch.Manager().Model->SetHotel(hotel);
        launch.Manager().Model->Save();
        launch.Start()->StateManager()->SwitchToState(std::make_unique<Game::States::GameLoadLevelState>());
    }
    TestSupport::TempDataFolder data;
};

// The frames of play run before the switch: 0 is the very frame play starts, before any view
// of the level has started.
TEST_P(HotelSwitchPlayTest, SwitchingHotelsAfterAFewFramesOfPlayLoadsTheOtherHotel) {
    TestSupport::HotelLaunch launch(data.path());
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }));
    launch.RunUntil([] { return false; }, GetParam());

    SwitchTo(launch, 2);
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(2); }, 60 * 10));
    launch.RunUntil([] { return false; }, 30);
    EXPECT_EQ(launch.Manager().Model->Hotel(), 2);

    SwitchTo(launch, 1);
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }, 60 * 10));
    launch.RunUntil([] { return false; }, 30);
    EXPECT_EQ(launch.Manager().Model->Hotel(), 1);
}

INSTANTIATE_TEST_SUITE_P(FramesBeforeTheSwitch, HotelSwitchPlayTest, ::testing::Values(0, 1, 30),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "After" + std::to_string(info.param) + "Frames";
                         });

} // namespace
