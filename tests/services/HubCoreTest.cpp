// The services hub's level start, one-second income and small services.
#include <gtest/gtest.h>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_IncomeAdditionConfig.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/files/Files.h"
#include "places/area/AreaController.h"
#include "progression/map/MapHudMediator.h"
#include "tests/services/HubFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using Config::InventoryType;

class HubCoreTest : public HubFixture {
protected:
    void SetUp() override {
        // Listening starts before the level does, so an event raised during the start is recorded
        // and counted too.
        Listen(std::string(ConstConfig::Event_IncomeAddition));
        StartLevel();
    }
    // Needs a started level, since the manager takes the area. The manager gets a plain pointer
    // while the areas member keeps the object alive, so the two lists have to be emptied together.
    void AddArea(int number, bool bought) {
        auto area = std::make_unique<Level::AreaController>();
        area->Area = number;
        area->Model->IsPurchased = bought;
        manager->Areas.push_back(area.get());
        areas.push_back(std::move(area));
    }
    std::vector<std::unique_ptr<Level::AreaController>> areas;
};

// Level 3 gives income 3, and addition row 2 raises the factor to 1 + 5 = 6. A payment is
// therefore 3 * 6 = 18, and the hourly figure is 18 * 360 = 6480.
TEST_F(HubCoreTest, IncomeComesEveryFifthSecondAndKeepsItsCountAcrossLevels) {
    LoadRows<Config::l_IncomeAdditionConfig>(
        {{{"Id", "1"}, {"AwardCount", "2"}}, {{"Id", "2"}, {"AwardCount", "5"}}});
    Model().SaveLvl(3);
    Model().MapStorageData().AdditionList = {2};
    Hub().OnSetIncomeAddition(*manager); // income 3, addition 1 + 5
    EXPECT_EQ(Hub().OnGetIncomHour(), 3 * 6 * 360);

    // Three seconds pass here and two more after the switch. If the count restarted with the
    // level, the stored income would still be 0 at the end.
    for (int tick = 0; tick < 3; ++tick)
        Hub().OnRefSceneIncom();
    EndLevel();
    StartLevel(); // a hotel switch: the running count goes on
    // Model() reads through the new level's manager, so the level and the addition are set on its
    // model again before the income is worked out.
    Model().SaveLvl(3);
    Model().MapStorageData().AdditionList = {2};
    Hub().OnSetIncomeAddition(*manager);
    Hub().OnRefSceneIncom();
    EXPECT_EQ(Hub().StoredIncome(), 0);
    Hub().OnRefSceneIncom(); // the fifth
    EXPECT_EQ(Hub().StoredIncome(), 18);

    // The first call hands out the stored 18 and empties the store, so the second gets 0.
    EXPECT_EQ(Hub().OnGetIncome(), 18);
    EXPECT_EQ(Hub().OnGetIncome(), 0);
    const auto& raised = Raised(std::string(ConstConfig::Event_IncomeAddition));
    // The list must hold 18, 0 and 0 and nothing else. The size is asserted first because the
    // lines below index into it, and a stray event from a level start or an unpaid second would
    // fail it.
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(raised[0]), 18);
    EXPECT_EQ(std::any_cast<int>(raised[1]), 0);
    EXPECT_EQ(std::any_cast<int>(raised[2]), 0);
}

// Each case names a hotel, its areas with their bought flags, and the goods expected from
// successive requests. In hotel 2, area 5 alone puts MaTouQin before HotWater, while area 10
// listed but not bought adds nothing.
TEST_F(HubCoreTest, SpecialRequestGoodsFollowTheHotelAndItsBoughtAreas) {
    struct Case {
        const char* name;
        int hotel;
        std::vector<std::pair<int, bool>> areas;
        std::vector<InventoryType> asked;
    };
    const Case cases[] = {
        {"Hotel1Alternates", 1, {}, {InventoryType::Fan, InventoryType::Bucket, InventoryType::Fan}},
        {"Hotel2NoArea", 2, {{10, false}}, {InventoryType::HotWater, InventoryType::HotWater}},
        {"Hotel2AllAreas",
         2,
         {{3, true}, {5, true}, {10, true}},
         {InventoryType::MaTouQin, InventoryType::Quilt, InventoryType::HotWater}},
        {"Hotel2AreaFive", 2, {{5, true}}, {InventoryType::MaTouQin, InventoryType::HotWater}},
        {"Hotel3AreaEight",
         3,
         {{8, true}, {11, false}},
         {InventoryType::JZHHD, InventoryType::MiJi, InventoryType::HYDXG}},
        {"Hotel3AreaThree", 3, {{3, true}}, {InventoryType::HYDXG, InventoryType::HYDXG}},
        {"OtherHotel", 4, {}, {InventoryType::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager's plain pointers go first. Clearing the owning list before them would leave
        // the manager pointing at destroyed areas.
        manager->Areas.clear();
        areas.clear();
        for (const auto& [number, bought] : c.areas)
            AddArea(number, bought);
        Model().SetHotel(c.hotel);
        Hub().Initialize(); // counts from 0 again
        std::vector<InventoryType> asked;
        // The length of the expected list sets how many requests are made. Hotel 1 asks three
        // times, so its third answer shows the rotation coming back from Bucket to Fan.
        for (std::size_t i = 0; i < c.asked.size(); ++i)
            asked.push_back(Hub().GetInventoryType());
        EXPECT_EQ(asked, c.asked);
    }
}

// The two speed bonuses multiply: the ride's percentage is taken from the walking speed that
// already has the character's bonus. With a walk speed of 4 and a ride addition of 20, the results
// would be 4 * 1.5 = 6 and then 6 * 1.2 = 7.2. The carrying bonus is simply added.
TEST_F(HubCoreTest, WalkSpeedAndCarryingCapacityCarryTheCharactersBonuses) {
    Model().PersonPowerAndPifuStorage().addition_Speed = 0.5f;
    Model().PersonPowerAndPifuStorage().addition_Transfer = 3;
    const float walk = Hub().Config()->PlayerWalkSpeed;
    EXPECT_FLOAT_EQ(Hub().GetAdditionSpeed(Config::RideType::None), walk + walk * 0.5f);
    const float ride = walk + walk * 0.5f;
    EXPECT_FLOAT_EQ(Hub().GetAdditionSpeed(Config::RideType::Wolf),
                    ride + ride * (static_cast<float>(Hub().Config()->RideAddition) / 100.0f));
    EXPECT_EQ(Hub().GetPlayerInventoriesMax(), Hub().Config()->PlayerInventoriesMax + 3);
}

TEST_F(HubCoreTest, HotelNameOutsideTheConfiguredHotelsIsEmpty) {
    LoadResourceController::OpeningHotel = 2;
    EXPECT_EQ(Hub().GetHotelName(), "云栖客栈");
    // Capture begins after the valid lookup, so the two entries counted below belong to hotels 9
    // and 0. Hotels are numbered from 1, which makes 0 as invalid as 9.
    Engine::LogCapture log;
    LoadResourceController::OpeningHotel = 9;
    EXPECT_EQ(Hub().GetHotelName(), "");
    LoadResourceController::OpeningHotel = 0;
    EXPECT_EQ(Hub().GetHotelName(), "");
    EXPECT_EQ(log.Entries().size(), 2u);
}

// The maximum already stands at 100 on a fresh hub, so 50 leaves it alone and 120 replaces it.
TEST_F(HubCoreTest, FloodCountOnlyRises) {
    Hub().InputFloodNums(50);
    EXPECT_EQ(Hub().FloodMax(), 100);
    Hub().InputFloodNums(120);
    EXPECT_EQ(Hub().FloodMax(), 120);
}

TEST_F(HubCoreTest, TheElevatorOpensTheMapOnTheNextHotelAndTheLastHotelOnItself) {
    auto view = Engine::GameObject::Create("Map");
    view->SetActive(false);
    // The hub looks for its windows among these. Without this entry a click would open nothing and
    // only warn, as the next test shows.
    gameView->Huds.push_back(view->AddComponent<UI::Hud::MapHudView>());
    // Reads the window opened last, so a second click is checked on its own entry and not on the
    // first one's.
    auto lastOpened = [this]() -> UI::Hud::OpenMapId {
        const auto* map = dynamic_cast<const UI::Hud::MapHudMediator*>(
            hudManager.AdditionalAt(hudManager.AdditionalCount() - 1));
        return map != nullptr ? map->mapIndex : UI::Hud::OpenMapId{};
    };
    Hub().OnElevatorClick();
    EXPECT_EQ(lastOpened().ThisMapIndex, 1);
    EXPECT_EQ(lastOpened().OpenMapIndex, 2);
    // From hotel 1 the map opens on 1 + 1 = 2. Hotel 3 has no successor, so the target stays at 3.
    Model().SetHotel(3);
    Hub().OnElevatorClick();
    EXPECT_EQ(lastOpened().ThisMapIndex, 3);
    EXPECT_EQ(lastOpened().OpenMapIndex, 3);
}

TEST_F(HubCoreTest, AWindowNotInTheStartSceneWarnsOncePerTypeAndOpensNothing) {
    Engine::LogCapture log;
    Hub().OnElevatorClick();
    Hub().OnElevatorClick();
    Hub().OpenAreaUpWindow(nullptr);
    int warnings = 0;
    for (const auto& entry : log.Entries())
        warnings += entry.level == Engine::LogLevel::Warning;
    // Two clicks on the elevator ask for the same window type and warn once; the area window is a
    // second type and adds the other warning. Entries of other levels are not counted.
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(hudManager.AdditionalCount(), 0);
}

TEST_F(HubCoreTest, TheLevelStartResetsTheBoostersAndTheSpecialRequests) {
    // These switches are static and outlive a level, so each is set to the opposite of its
    // starting value. Note that IsNeedComplete starts as true, unlike the others.
    LoadResourceController::RideId_using = 3;
    LoadResourceController::IsChickenBloodIng = true;
    LoadResourceController::IsSpecialNeed = true;
    LoadResourceController::IsNeedComplete = false;
    Hub().UseNewRide(Config::RideType::Ox, true);
    // Proves the ride time was running, so the zero after the restart is a real reset.
    EXPECT_GT(Hub().UsingTime_Ride(), 0);
    EndLevel();
    StartLevel();
    EXPECT_EQ(Hub().UsingTime_Ride(), 0);
    EXPECT_EQ(LoadResourceController::RideId_using, 0);
    EXPECT_FALSE(LoadResourceController::IsChickenBloodIng);
    EXPECT_FALSE(LoadResourceController::IsSpecialNeed);
    EXPECT_TRUE(LoadResourceController::IsNeedComplete);
}

TEST_F(HubCoreTest, ASharePictureNameThatIsNoPlainFileNameIsRefused) {
    std::vector<bool> answers;
    Engine::LogCapture log;
    // One name climbs to the parent folder, one enters a subfolder and one is absolute. The
    // answers are read without running a frame, so a refusal has to call back with false at once.
    for (const char* picture : {"../Share1", "sub/Share1", "/tmp/Share1"})
        Hub().ShareClick([&answers](bool shared) { answers.push_back(shared); }, 4, 0, "t", "c", picture);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    // This is where the first name would have landed, one level above the data folder.
    EXPECT_FALSE(Engine::Files::Exists(Engine::Application::persistentDataPath().parent_path() / "Share1"));
}

} // namespace
} // namespace Game::Testing
