// Play tests of the elevator: on the authored hotel 1 it waits for the level cap, is bought and
// opens its doors and travel pad; the hotel switch then plays hotel 2 with its places, and hotel
// 3's elevator, leading to no configured hotel, stays out of sight.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "characters/player/PlayerPauseState.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_TaskConfig.h"
#include "engine/core/Log.h"
#include "framework/core/MathUtil.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/states/GameLoadLevelState.h"
#include "flow/states/GamePlayState.h"
#include "places/common/ItemController.h"
#include "places/common/ItemType.h"
#include "places/elevator/ElevatorController.h"
#include "places/elevator/ElevatorHiddenState.h"
#include "places/elevator/ElevatorNoHotelSceneState.h"
#include "places/elevator/ElevatorPurchasedState.h"
#include "places/elevator/ElevatorReadyToPurchaseState.h"
#include "places/elevator/ElevatorView.h"
#include "places/elevator/ElevatorWaitForLevelState.h"
#include "places/parking/ParkingController.h"
#include "places/toilet/ToiletController.h"
#include "places/utility/UtilityController.h"
#include "tests/places/support/HotelPlacesFixture.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Level::ElevatorController;
namespace ElevatorState = Level::Elevator::ElevatorState;

// True for the given state or one derived from it, and false when the elevator has no current
// state.
template <class State> bool IsIn(const ElevatorController& elevator) {
    return dynamic_cast<State*>(elevator.CurrentState()) != nullptr;
}

class ElevatorPlayTest : public HotelPlacesFixture {};

TEST_F(ElevatorPlayTest, WaitsForTheLevelCapIsBoughtWithoutStarsAndOpensItsDoorsAndTravelPad) {
    SavePurchased(1, 1, Config::EntityType::Area, 7);
    Play();
    manager->Model->SaveLvl(7);
    manager->Model->SetCash(20000);
    // Used only up to the restart; afterwards the elevator is fetched from the manager again.
    ElevatorController& elevator = *manager->Elevator;
    EXPECT_EQ(elevator.Model->NextHotel, 2);
    EXPECT_EQ(elevator.Model->ID, Utilities::MathUtil::GenerateEntityID(1, 1, Config::EntityType::Elevator, 2));
    Restart(); // level 7 is saved now
    ElevatorController& waiting = *manager->Elevator;
    ASSERT_TRUE(IsIn<ElevatorState::ElevatorWaitForLevelState>(waiting));
    // The elevator asks for level 8, one above the saved 7, so a single level-up is enough to
    // release it.
    EXPECT_EQ(waiting.Model->TargetPurchaseValue, 8);

    // Standing on its pad tells the level needed and pauses the player.
    Level::PlayerController& player = MakePlayer(waiting.BuyUpdateItem()->Transform()->position());
    std::vector<int> needed;
    // The address of needed marks whose handler this is. The lambda writes to that local vector,
    // so it has to be taken off before the test ends.
    manager->ON_NOTIFICATION_NEED_LVL += {&needed, [&](Engine::Vector3, int level) { needed.push_back(level); }};
    waiting.BuyUpdateItem()->FirePlayerOnItem();
    // Compares the whole list, so a second notification would fail the test just as a wrong level
    // would.
    ASSERT_EQ(needed, std::vector<int>{8});
    EXPECT_NE(dynamic_cast<Level::Player::PlayerPauseState*>(player.CurrentState()), nullptr);
    EXPECT_TRUE(manager->ContainsItem(waiting.BuyUpdateItem())) << "offered again";
    // Removal goes by the address; the empty lambda only fills the other half of the pair.
    manager->ON_NOTIFICATION_NEED_LVL -= {&needed, [](Engine::Vector3, int) {}};

    // Level 8: offered, paid off for 10000, no stars; the doors open at x -2 and 2.
    int stars = 0;
    bool announced = false;
    manager->ADD_GAME_PROGRESS += {&stars, [&stars](Engine::Vector3, int add, int) { stars += add; }};
    manager->ELEVATOR_PURCHASED += {&announced, [&announced] { announced = true; }};
    // A daily task with a target of 1 is in place before the purchase, so that the purchase has
    // something to count towards.
    Config::l_TaskConfig buildHotel;
    buildHotel.Id = 1;
    buildHotel.TaskCode = Config::TaskType::BuildHotel;
    buildHotel.TaskTargetCount = 1;
    manager->Model->ToDayTaskStorage().dayTaskData = {buildHotel};
    // The level is stored before it is announced, so whoever reads the model on the announcement
    // already finds 8.
    manager->Model->SaveLvl(8);
    manager->FireLevelChanged(8);
    ASSERT_TRUE(IsIn<ElevatorState::ElevatorReadyToPurchaseState>(waiting));
    worker->Pay(*waiting.BuyUpdateItem());
    ASSERT_TRUE(RunUntil(3000, [&] { return IsIn<ElevatorState::ElevatorPurchasedState>(waiting); }));
    worker->Leave();
    // The 20000 set before the restart, less the price of 10000.
    EXPECT_EQ(manager->Model->Cash(), 10000);
    // Sums the stars of each progress event, so an event that adds none would pass as well.
    EXPECT_EQ(stars, 0);
    EXPECT_TRUE(announced);
    EXPECT_EQ(manager->Model->ToDayTaskStorage().dayTaskData.front().CurrentCount, 1) << "the daily task BuildHotel";
    const Level::ElevatorView& view = *waiting.View;
    EXPECT_FLOAT_EQ(view._leftDoor->localPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(view._rightDoor->localPosition().x, 2.0f);
    // Hotel 1's doors slide along x only, so z must still equal the closed place.
    EXPECT_FLOAT_EQ(view._leftDoor->localPosition().z, view.LeftDoorClosedPosition().z);
    EXPECT_TRUE(view.IsBuy);

    // Its travel pad (Elevator: the idle player on it opens the map) is offered.
    ASSERT_NE(waiting.ShowHudItem(), nullptr);
    EXPECT_EQ(waiting.ShowHudItem()->Type(), Level::ItemType::Elevator);
    EXPECT_TRUE(manager->ContainsItem(waiting.ShowHudItem()));
    manager->ADD_GAME_PROGRESS -= {&stars, [](Engine::Vector3, int, int) {}};
    manager->ELEVATOR_PURCHASED -= {&announced, [] {}};
}

// A launch of the game whose hotel is switched the way the world map travels.
class Launch : public TestSupport::GameLaunch {
public:
    explicit Launch(const std::filesystem::path& folder) : GameLaunch(folder, {}) {
        // The controller is shared by the whole process. It is reset before and after each launch,
        // so no game manager is carried over from one test to the next.
        LoadResourceController::ResetForTests();
    }
    ~Launch() { LoadResourceController::ResetForTests(); }
    GameManager* Manager() const { return LoadResourceController::GetInstance().mGameManager; }
    // The hotel number is also the build index of its scene. The null checks come first because
    // this is polled while the game is still starting or changing levels, when the start object or
    // the manager may be absent.
    bool PlayingHotel(int hotel) const {
        Game::GameStartBehaviour* start = Start();
        const bool playing =
            start && start->StateManager() &&
            dynamic_cast<Game::States::GamePlayState*>(start->StateManager()->Current()) != nullptr;
        return playing && Engine::SceneManager::GetSceneByBuildIndex(hotel).isLoaded() && Manager() &&
               Manager()->Model->Hotel() == hotel;
    }
    // Needs a hotel in play, since the manager and the start object are used unchecked. Returns
    // false if the new hotel is not playing within the limit of 600.
    bool TravelTo(int hotel) {
        // The condition is never true, so this runs its full 30 and the result is of no interest.
        RunUntil([] { return false; }, 30); // the level's places have started
        Manager()->Model->SetHotel(hotel);
        // Saved before the switch, so the new hotel number is already stored when the load state
        // begins.
        Manager()->Model->Save();
        Start()->StateManager()->SwitchToState(std::make_unique<Game::States::GameLoadLevelState>());
        // The model holds the new number from the moment it is set, so it is the loaded scene and
        // the play state that show the arrival.
        return RunUntil([&] { return PlayingHotel(hotel); }, 60 * 10);
    }
};

TEST(ElevatorTravelTest, TheNextHotelLoadsWithItsPlacesAndTheLastHotelsElevatorStaysHidden) {
    TestSupport::TempDataFolder data;
    Launch launch(data.path());
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }));
    ASSERT_NE(launch.Manager()->Parking, nullptr);

    ASSERT_TRUE(launch.TravelTo(2));
    // Good for hotel 2 only; after the next journey the manager is asked for anew.
    GameManager& second = *launch.Manager();
    EXPECT_EQ(second.Parking, nullptr) << "only hotel 1 has the parking";
    EXPECT_FALSE(second.Toilets.empty());
    EXPECT_NE(second.Utility, nullptr);
    ASSERT_NE(second.Elevator, nullptr);
    EXPECT_EQ(second.Elevator->Model->NextHotel, 3);
    EXPECT_TRUE(IsIn<ElevatorState::ElevatorHiddenState>(*second.Elevator)) << "its area is not bought";

    // Capturing starts just before the journey to hotel 3, so the warning found below comes from
    // that journey and not from an earlier load.
    Engine::LogCapture log;
    ASSERT_TRUE(launch.TravelTo(3));
    ASSERT_NE(launch.Manager()->Elevator, nullptr);
    EXPECT_TRUE(IsIn<ElevatorState::ElevatorNoHotelSceneState>(*launch.Manager()->Elevator));
    // Hotel 3 would lead to hotel 4, and no scene has that index.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Warning. Hotel Scene Index 4 not found in Build Settings"));
    // The controller exists and has a state of its own; being out of sight means that its meshes
    // are switched off.
    EXPECT_FALSE(launch.Manager()->Elevator->View->MeshesHolder->activeSelf());
}

} // namespace
} // namespace Game::Testing
