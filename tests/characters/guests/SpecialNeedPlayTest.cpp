// Play test of a guest's special need in the launched game: the play state builds hotel 1's
// storeroom from what is saved, and once it stands open a checked-in guest asks for a good at
// its door; the good handed over (the player's flag first) pays the tip once, saved.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <ostream>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitInRoomState.h"
#include "characters/guests/UnitWaitingState.h"
#include "data/config/ConstConfig.h"
#include "data/config/EntityType.h"
#include "data/config/InventoryType.h"
#include "data/model/GameModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "places/common/UtilityModel.h"
#include "places/utility/UtilityController.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::Config::ConstConfig;
using Game::Config::EntityType;
using Game::Config::InventoryType;
using Game::Level::UnitController;
using Utilities::MathUtil;
namespace Unit = Game::Level::Unit;

struct HandOver {
    const char* by;
    bool byPlayer;
    int flyIns;
};
void PrintTo(const HandOver& c, std::ostream* out) { *out << c.by; }

class SpecialNeedPlayTest : public ::testing::TestWithParam<HandOver> {
protected:
    // A player past hotel 1's guide with area 2 bought and the stars the storeroom waits for,
    // a receptionist at the desk; then hotel 1 loaded again from that save.
    void PlayWithTheStoreroomOpen() {
        ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
        Game::Domain::GameModel& model = *launch.Manager().Model;
        model.SavePlaceIsPurchased(MathUtil::GenerateEntityID(1, 1, EntityType::Area, 2));
        model.SavePlaceLvl(MathUtil::GenerateEntityID(1, 1, EntityType::Reception, 0), 1);
        model.SaveStar(12);
        ASSERT_TRUE(launch.LoadHotel(1));
        Events::EventManager::Instance().onEvent(ConstConfig::Event_OpenCashTwen, this,
                                                 [this](const std::any&) { ++flyIns; });
    }
    void TearDown() override { Events::EventManager::Instance().offEvent(ConstConfig::Event_OpenCashTwen, this); }

    // The first guest to check in, once it waits at its door.
    UnitController* WaitingGuest() {
        Game::GameManager& manager = launch.Manager();
        if (!launch.RunUntil([&] { return !manager.CustomerRoomMap.empty(); }, 60 * 60)) return nullptr;
        UnitController* guest = manager.CustomerRoomMap.begin()->first;
        if (!launch.RunUntil([&] { return In<Unit::UnitWaitingState>(*guest); }, 60 * 30)) return nullptr;
        return guest;
    }
    template <class State> static bool In(const UnitController& guest) {
        return dynamic_cast<State*>(guest.CurrentState()) != nullptr;
    }
    int SavedPurse() const {
        return Engine::PlayerPrefs::GetInt(launch.Manager().Model->AccountID + "_Cash1", -1);
    }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
    int flyIns = 0;
};

TEST_P(SpecialNeedPlayTest, TheOpenStoreroomBringsANeedWhoseGoodPaysTheTipOnceSaved) {
    PlayWithTheStoreroomOpen();
    Game::GameManager& manager = launch.Manager();
    ASSERT_NE(manager.Utility, nullptr) << "the play state builds the storeroom";
    ASSERT_TRUE(manager.Utility->Model->IsPurchased) << "its area and stars open it";

    const HandOver& c = GetParam();
    {
        manager.SetIsSpecialNeedMust(true); // the next guest to check in asks for a good
        UnitController* guest = WaitingGuest();
        ASSERT_NE(guest, nullptr);
        ASSERT_NE(guest->Inventory, InventoryType::None);
        EXPECT_FALSE(Game::LoadResourceController::IsNeedComplete) << "one need open";

        const int purse = manager.Model->Cash();
        Events::EventManager::Instance().dispacthEvent("Event_OwnerOverSpecialNeedState", std::any(c.byPlayer));
        Events::EventManager::Instance().dispacthEvent("SpecialNeedState", std::any(InventoryType::None));
        EXPECT_EQ(manager.Model->Cash(), purse + 400);
        EXPECT_EQ(SavedPurse(), purse + 400);
        EXPECT_EQ(flyIns, c.flyIns);
        EXPECT_TRUE(Game::LoadResourceController::IsNeedComplete);
        ASSERT_TRUE(launch.RunUntil([&] { return In<Unit::UnitInRoomState>(*guest); }, 60 * 30));
        EXPECT_GE(manager.Model->Cash(), purse + 400);
        EXPECT_EQ(flyIns, c.flyIns) << "paid once";
    }
}

// The fly-in of the coins plays only when the player met the need, not for the courier.
INSTANTIATE_TEST_SUITE_P(ByWhoBringsTheGood, SpecialNeedPlayTest,
                         ::testing::Values(HandOver{"the player", true, 1}, HandOver{"the courier", false, 0}),
                         [](const ::testing::TestParamInfo<HandOver>& info) {
                             return info.param.byPlayer ? "ThePlayer" : "TheCourier";
                         });

} // namespace
