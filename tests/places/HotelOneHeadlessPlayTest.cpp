// The game as `hotel --headless` runs it, on a save with the first toilet (restocked), the
// parking and two receptionists bought: guests check in, use the toilet's cabins and pay, and
// the horses their check-ins bring are served by the player standing at the parking's desk.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/common/PlayerController.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/states/GameLoadLevelState.h"
#include "flow/states/GamePlayState.h"
#include "places/common/ItemParkingController.h"
#include "places/parking/ParkingController.h"
#include "places/toilet/ToiletController.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Config::EntityType;

class HotelOneHeadlessPlayTest : public ::testing::Test {
protected:
    void SetUp() override { LoadResourceController::ResetForTests(); }
    void TearDown() override {
        launch.reset();
        LoadResourceController::ResetForTests();
    }
    GameManager& Manager() const { return *LoadResourceController::GetInstance().mGameManager; }
    bool Playing() const {
        GameStartBehaviour* start = launch->Start();
        return start && start->StateManager() &&
               dynamic_cast<States::GamePlayState*>(start->StateManager()->Current()) &&
               Engine::SceneManager::GetSceneByBuildIndex(1).isLoaded() &&
               LoadResourceController::GetInstance().mGameManager;
    }
    static std::string Id(EntityType type, int number) { return Utilities::MathUtil::GenerateEntityID(1, 1, type, number); }

    TestSupport::TempDataFolder data;
    std::unique_ptr<TestSupport::GameLaunch> launch;
};

TEST_F(HotelOneHeadlessPlayTest, GuestsUseTheCabinsAndHorsesPass) {
    launch = std::make_unique<TestSupport::GameLaunch>(data.path(), LaunchOptions{});
    ASSERT_TRUE(launch->RunUntil([&] { return Playing(); }));
    launch->RunUntil([] { return false; }, 30);

    // The save: the guide done, areas 1-2, rooms 1-3, two receptionists, toilet 1 restocked, the
    // parking; then the hotel is loaded again from it.
    Domain::GameModel& saved = *Manager().Model;
    LoadResourceController::IsGuidPattern = false;
    saved.SaveStar(20);
    for (int area = 1; area <= 2; ++area) saved.SavePlaceIsPurchased(Id(EntityType::Area, area));
    for (int room = 1; room <= 3; ++room) saved.SavePlaceIsPurchased(Id(EntityType::Room, room));
    saved.SavePlaceLvl(Id(EntityType::Reception, 0), 2);
    saved.SavePlaceIsPurchased(Id(EntityType::WC, 1));
    for (int cabin = 0; cabin < 3; ++cabin) saved.SaveVisitsCount(Id(EntityType::WC, 1) + "_" + std::to_string(cabin), 0);
    saved.SavePlaceIsPurchased(Id(EntityType::Stable, 1));
    saved.Save();
    launch->Start()->StateManager()->SwitchToState(std::make_unique<States::GameLoadLevelState>());
    launch->RunUntil([] { return false; }, 10);
    ASSERT_TRUE(launch->RunUntil([&] { return Playing(); }, 60 * 10));

    GameManager& level = Manager();
    ASSERT_NE(level.Parking, nullptr);
    ASSERT_TRUE(level.Parking->Model->IsPurchased);
    ASSERT_FALSE(level.Toilets.empty());
    Level::ToiletController& toilet = *level.Toilets.front();
    ASSERT_TRUE(toilet.Model->IsPurchased);
    // The player waits at the parking's desk.
    ASSERT_NE(level.Player, nullptr);
    level.Player->View->transform().SetPosition(level.Parking->Item()->Transform()->position());

    EXPECT_TRUE(launch->RunUntil([&] { return toilet.Model->Cash > 0; }, 60 * 120)) << "a guest used a cabin";
    EXPECT_TRUE(launch->RunUntil([&] { return level.Parking->Model->Cash > 0; }, 60 * 60)) << "a horse passed";
}

} // namespace
} // namespace Game::Testing
