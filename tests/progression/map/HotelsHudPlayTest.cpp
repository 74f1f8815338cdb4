// Play tests of the hotel switch window on the authored hotels: its slots, a slot's travel
// (unlocking the hotel, no price), the close that pauses the player, and a configured hotel
// whose scene is not in the build.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "progression/map/HotelsHudMediator.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using UI::Hud::HotelSlotView;
using UI::Hud::HotelsHudMediator;

// Each test starts with hotel 1 played past its guide, opens the window with Open and then works
// on the returned mediator's slots and buttons directly, without simulated taps. What happened is
// read back from the hud manager, the game model or the log.
class HotelsHudPlayTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(launch.PlayHotelOnePastItsGuide()); }

    HotelsHudMediator* Open() {
        auto* window = LoadResourceController::GetInstance().OpenWindow<HotelsHudMediator>();
        // A condition that is never true makes RunUntil use up its whole limit, so calls like this
        // are plain waits.
        launch.RunUntil([] { return false; }, 2);
        return window;
    }

    // Declared before `launch`, which is built from its path; members are destroyed in reverse
    // order, so the folder outlives the launch.
    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(HotelsHudPlayTest, EveryHotelHasASlotAndThePlayedOneSaysYouAreHereEachOpeningAnew) {
    // The second round repeats all the checks, so slots left over from the first opening would
    // show up as a wrong count.
    for (int opening = 0; opening < 2; ++opening) {
        HotelsHudMediator* window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->_slots.size(), 3u);
        const Engine::Transform& container = *window->View()->Container;
        for (int hotel = 1; hotel <= 3; ++hotel) {
            const HotelSlotView& slot = *window->_slots[static_cast<size_t>(hotel - 1)];
            SCOPED_TRACE(hotel);
            EXPECT_EQ(slot._slotHotelSceneIndex, hotel);
            // The played hotel shows the holder in place of the button: for hotel 1 the button is
            // off and the holder on, for 2 and 3 the reverse.
            EXPECT_EQ(slot._button->gameObject().activeSelf(), hotel != 1);
            EXPECT_EQ(slot._youAreHereHolder->activeSelf(), hotel == 1);
        }
        LoadResourceController::GetInstance().mHudManager->HideAdditional<HotelsHudMediator>();
        launch.RunUntil([] { return false; }, 1);
        EXPECT_EQ(container.childCount(), 1) << "only the template stays";
    }
}

TEST_F(HotelsHudPlayTest, ASlotUnlocksItsHotelAndLoadsItForNothing) {
    Domain::GameModel& model = *launch.Manager().Model;
    const int cash = model.Cash(), pearls = model.Pearl();
    HotelsHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    // Index 2 is hotel 3. Hotel 2 is skipped, so the list becomes {1, 3}: hotels need not be
    // unlocked in order.
    window->_slots[2]->_button->onClick.Invoke();
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(3); }, 60 * 10));
    // Fetched again after the load rather than read through `model`, which was taken before it.
    Domain::GameModel& third = *launch.Manager().Model;
    EXPECT_EQ(third.HotelList(), (std::vector<int>{1, 3}));
    EXPECT_EQ(third.LoadLvl(3), 1);
    EXPECT_EQ(third.LoadPrestige(3), 1);
    EXPECT_EQ(third.Pearl(), pearls);
    // Cash() reads the purse of the hotel in OpeningHotel, so it is pointed back at hotel 1 before
    // the comparison.
    LoadResourceController::OpeningHotel = 1;
    EXPECT_EQ(third.Cash(), cash) << "hotel 1's purse untouched";
}

TEST_F(HotelsHudPlayTest, ClosingLeavesThePlayerPausedUntilTheJoystickIsTouched) {
    HotelsHudMediator* window = Open();
    ASSERT_NE(window, nullptr);
    window->View()->CloseButton->onClick.Invoke();
    EXPECT_FALSE(LoadResourceController::GetInstance().mHudManager->IsAdditionalHud<HotelsHudMediator>());
    launch.RunUntil([] { return false; }, 30);
    EXPECT_NE(dynamic_cast<Level::Player::PlayerPauseState*>(launch.Manager().Player->CurrentState()), nullptr);
}

TEST_F(HotelsHudPlayTest, AHotelWhoseSceneIsNotInTheBuildGetsNoSlotAndIsLogged) {
    Config::GameUIConfig& ui = Config::GameUIConfig::Load();
    // A copy of the list, put back before the expectations run.
    const auto shipped = ui.Hotels;
    ui.Hotels.push_back({9, "UITexture/hotel/hotel9", "九号客栈"});
    Engine::LogCapture log;
    HotelsHudMediator* window = Open();
    // A null window is handled here instead of with ASSERT_NE, whose early return would skip
    // restoring the hotel list.
    const size_t slots = window != nullptr ? window->_slots.size() : 0;
    // Hotel 9 has no slot to press, so the click handler is called directly.
    if (window != nullptr) window->OnSlotClick(9);
    ui.Hotels = shipped;
    EXPECT_EQ(slots, 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Error. Hotel Scene Index 9 not found in Build Settings"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "OnSlotClick. Hotel Scene Index Not Exists: 9"));
    EXPECT_TRUE(LoadResourceController::GetInstance().mHudManager->IsAdditionalHud<HotelsHudMediator>())
        << "the window stays";
    EXPECT_EQ(launch.Manager().Model->HotelList(), (std::vector<int>{1, 9})) << "unlocked all the same";
}

} // namespace
} // namespace Game::Testing
