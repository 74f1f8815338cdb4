// Play tests of the player's goods in the launched hotel 1 with its storeroom open: the paced
// pick-up at a shelf, the carried goods kept in the save, the drop at a dry cabin, the hand-over
// of a special good to the guest who asked for it, and leaving the level with goods in hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "characters/common/PlayerController.h"
#include "characters/common/UnitController.h"
#include "characters/guests/UnitInRoomState.h"
#include "characters/guests/UnitWaitingState.h"
#include "characters/player/PlayerIdleState.h"
#include "data/config/ConstConfig.h"
#include "data/config/EntityType.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryType.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "places/common/ItemToiletController.h"
#include "places/common/ItemUtilityView.h"
#include "places/toilet/ToiletController.h"
#include "places/utility/UtilityController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::Config::ConstConfig;
using Game::Config::EntityType;
using Game::Config::InventoryType;
using Game::Level::ItemUtilityView;
using Game::Level::UnitController;
using Utilities::MathUtil;
namespace Unit = Game::Level::Unit;

class PlayerGoodsPlayTest : public ::testing::Test {
protected:
    static std::string Id(EntityType type, int number) { return MathUtil::GenerateEntityID(1, 1, type, number); }

    // Past hotel 1's guide with area 2 bought and the stars the storeroom waits for, toilet 1
    // bought with its cabins dry and a receptionist at the desk; then hotel 1 loaded again.
    void PlayWithTheStoreroomOpen() {
        ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
        Game::Domain::GameModel& model = *launch.Manager().Model;
        model.SavePlaceIsPurchased(Id(EntityType::Area, 2));
        model.SavePlaceLvl(Id(EntityType::Reception, 0), 1);
        model.SavePlaceIsPurchased(Id(EntityType::WC, 1));
        model.SaveStar(12);
        ASSERT_TRUE(launch.LoadHotel(1));
        ASSERT_NE(Manager().Utility, nullptr);
        ASSERT_TRUE(Manager().Utility->Model->IsPurchased);
    }
    Game::GameManager& Manager() const { return launch.Manager(); }
    std::vector<InventoryType>& Carried() const { return Manager().Model->InventoryTypes(); }
    ItemUtilityView& Shelf(InventoryType good) const {
        for (const auto& [type, shelf] : Manager().Utility->ItemsMap)
            if (type == good) return *shelf;
        throw std::runtime_error("no shelf of that good");
    }
    // The player put down at a point and coming to a stand there.
    void StandAt(Engine::Vector3 at) {
        Game::Level::PlayerController& player = *Manager().Player;
        player.View->transform().SetPosition(at);
        if (auto agent = player.View->gameObject().GetComponent<Engine::NavMeshAgent>()) agent->Warp(at);
        player.SwitchToState(std::make_unique<Game::Level::Player::PlayerIdleState>());
    }
    // Frames until the predicate holds (-1: not within the budget).
    int FramesUntil(const std::function<bool()>& predicate, int budget) {
        int frames = 0;
        const bool held = launch.RunUntil([&] { return predicate() || ++frames > budget; }, budget + 2);
        return held && predicate() ? frames : -1;
    }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(PlayerGoodsPlayTest, AtTheShelfGoodsComePacedUpToTheLimitAreKeptDroppedAtACabinAndLostWithTheLevel) {
    PlayWithTheStoreroomOpen();
    ASSERT_TRUE(Carried().empty());
    StandAt(Shelf(InventoryType::Booze).Position());

    // A step once more than 0.6 s has gathered, then a 0.3 s flight: the first good lands after
    // about 0.9 s, the second as long after the first landed; then the player is full.
    const int first = FramesUntil([&] { return Carried().size() == 1; }, 120);
    EXPECT_GE(first, 54);
    EXPECT_LE(first, 60);
    const int second = FramesUntil([&] { return Carried().size() == 2; }, 120);
    EXPECT_GE(second, 54);
    EXPECT_LE(second, 60);
    launch.RunUntil([] { return false; }, 120);
    EXPECT_EQ(Carried(), (std::vector<InventoryType>{InventoryType::Booze, InventoryType::Booze})) << "full at 2";

    // Saved at once: a fresh read of the preferences (a killed game) has both.
    const auto saved = Game::Domain::GameModel::Load(*Manager().Config);
    EXPECT_EQ(saved->InventoryTypes(), (std::vector<InventoryType>{InventoryType::Booze, InventoryType::Booze}));

    // At a dry cabin one good flies in and restocks it; the cabin takes no second one.
    Game::Level::ItemToiletController& cabin = *Manager().Toilets.front()->CabinesMap.front().first;
    ASSERT_FALSE(cabin.IsAvailable());
    StandAt(cabin.Transform()->position());
    ASSERT_GE(FramesUntil([&] { return Carried().size() == 1; }, 120), 0);
    EXPECT_TRUE(cabin.IsAvailable());
    launch.RunUntil([] { return false; }, 60);
    EXPECT_EQ(Carried().size(), 1u);

    // Leaving the level loses what is carried.
    ASSERT_TRUE(launch.LoadHotel(1));
    EXPECT_TRUE(Carried().empty());
    EXPECT_TRUE(Game::Domain::GameModel::Load(*Manager().Config)->InventoryTypes().empty());
}

TEST_F(PlayerGoodsPlayTest, AGuestsSpecialGoodIsPickedOnlyWhileAskedForAndHandedOverOnce) {
    PlayWithTheStoreroomOpen();
    int flyIns = 0;
    Events::EventManager::Instance().onEvent(ConstConfig::Event_OpenCashTwen, this,
                                             [&flyIns](const std::any&) { ++flyIns; });
    Game::GameManager& manager = Manager();
    // No guest asks yet: the special shelves give nothing.
    StandAt(Shelf(InventoryType::Fan).Position());
    launch.RunUntil([] { return false; }, 90);
    EXPECT_TRUE(Carried().empty()) << "its marker is hidden";

    manager.SetIsSpecialNeedMust(true);
    ASSERT_TRUE(launch.RunUntil([&] { return !manager.CustomerRoomMap.empty(); }, 60 * 60));
    UnitController* guest = manager.CustomerRoomMap.begin()->first;
    ASSERT_TRUE(launch.RunUntil([&] { return dynamic_cast<Unit::UnitWaitingState*>(guest->CurrentState()); },
                                60 * 30));
    const InventoryType wanted = guest->Inventory;
    ASSERT_TRUE(wanted == InventoryType::Fan || wanted == InventoryType::Bucket);
    ItemUtilityView& shelf = Shelf(wanted);
    EXPECT_TRUE(shelf.Marker()->activeSelf()) << "the shelf of the asked good is marked";

    StandAt(shelf.Position());
    ASSERT_GE(FramesUntil([&] { return Carried().size() == 1; }, 120), 0);
    launch.RunUntil([] { return false; }, 90);
    EXPECT_EQ(Carried(), std::vector<InventoryType>{wanted}) << "one special good at a time";

    const int purse = manager.Model->Cash();
    StandAt(guest->View->transform().position());
    launch.RunUntil([] { return false; }, 2);
    EXPECT_TRUE(Carried().empty());
    EXPECT_EQ(manager.Model->Cash(), purse + 400);
    EXPECT_EQ(flyIns, 1) << "the player's hand-over flies the tip in";
    EXPECT_FALSE(shelf.Marker()->activeSelf());
    EXPECT_TRUE(std::find(manager.SpecialCustomers.begin(), manager.SpecialCustomers.end(), guest) ==
                manager.SpecialCustomers.end());
    ASSERT_TRUE(launch.RunUntil([&] { return dynamic_cast<Unit::UnitInRoomState*>(guest->CurrentState()); },
                                60 * 30));
    EXPECT_EQ(flyIns, 1) << "paid once";
    Events::EventManager::Instance().offEvent(ConstConfig::Event_OpenCashTwen, this);
}

} // namespace
