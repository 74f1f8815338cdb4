// Play test of the goods hotel 2's area 2 asks for, in the launched game: the player fetches milk
// tea and saddles from the storeroom's shelves, two at a time, and stands on the area's buy pad;
// the area opens once its price and every good are in, and not before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerIdleState.h"
#include "data/config/EntityType.h"
#include "data/config/GameUIConfig.h"
#include "data/config/InventoryType.h"
#include "data/model/GameModel.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/AreaModel.h"
#include "places/common/ItemUtilityView.h"
#include "places/utility/UtilityController.h"
#include "services/intro/TweenCamera.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::Config::InventoryType;

class HotelTwoAreaGoodsPlayTest : public ::testing::Test {
protected:
    // Hotel 2 at level 2 with its guide done, its storeroom open and cash for the area.
    void PlayHotelTwo() {
        ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
        ASSERT_TRUE(launch.LoadHotel(2));
        Game::Domain::GameModel& model = *Manager().Model;
        for (const Game::Config::GuideMode& step : Game::Config::GameUIConfig::Load().GuideModeList)
            if (step.hotel == 2) model.GuideModeList.push_back(step);
        model.Save();
        Engine::PlayerPrefs::SetInt(Game::Intro::TweenCamera::PrefKey(2), 1);
        model.SaveLvl(2);
        model.SaveStar(5);
        model.SetCash(5000);
        ASSERT_TRUE(launch.LoadHotel(2));
        ASSERT_NE(Manager().Utility, nullptr);
        ASSERT_TRUE(Manager().Utility->Model->IsPurchased) << "the storeroom is open";
    }
    Game::GameManager& Manager() const { return launch.Manager(); }
    std::vector<InventoryType>& Carried() const { return Manager().Model->InventoryTypes(); }
    Engine::Vector3 Shelf(InventoryType good) const {
        for (const auto& [type, shelf] : Manager().Utility->ItemsMap)
            if (type == good) return shelf->Position();
        ADD_FAILURE() << "no shelf of that good";
        return {};
    }
    void StandAt(Engine::Vector3 at) {
        Game::Level::PlayerController& player = *Manager().Player;
        player.View->transform().SetPosition(at);
        if (auto agent = player.View->gameObject().GetComponent<Engine::NavMeshAgent>()) agent->Warp(at);
        player.SwitchToState(std::make_unique<Game::Level::Player::PlayerIdleState>());
    }
    bool Run(int frames, const std::function<bool()>& until) { return launch.RunUntil(until, frames); }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(HotelTwoAreaGoodsPlayTest, TheAreaOpensOnceItsPriceAndEveryGoodAreIn) {
    PlayHotelTwo();
    Game::Level::AreaController* area = Manager().FindArea(2);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->Model->purchase.size(), 2u) << "milk tea and saddles";
    const Engine::Vector3 pad = area->ItemBuyUpdate->Transform()->position();

    // Empty-handed on the pad: the price is paid, the area stays shut. (Standing on, the next
    // step would open the area's window, which shows the goods still wanted.)
    StandAt(pad);
    ASSERT_TRUE(Run(60 * 20, [&] { return area->Model->PricePurchase <= 0; }));
    EXPECT_FALSE(area->Model->IsPurchased) << "no goods delivered yet";

    // Two goods a trip (a good left over stays in hand): milk tea until none is wanted, then saddles.
    const auto wanted = [&](InventoryType good) {
        for (const auto& row : area->Model->purchase)
            if (row.Type == good) return row.Num;
        return 0;
    };
    for (InventoryType good : {InventoryType::MilkTea, InventoryType::Saddle}) {
        for (int trip = 0; trip < 4 && wanted(good) > 0; ++trip) {
            StandAt(Shelf(good));
            ASSERT_TRUE(Run(60 * 5, [&] { return Carried().size() >= 2; })) << "picked up at the shelf";
            Run(60, [] { return false; }); // full: the shelf's last turn passes before the player walks off
            StandAt(pad);
            // Everything carried that the area still wants flies in, one good at a time.
            const auto handedOver = [&] {
                for (InventoryType carried : Carried())
                    if (wanted(carried) > 0) return false;
                return true;
            };
            ASSERT_TRUE(Run(60 * 10, handedOver)) << "delivered at the pad: " << wanted(good) << " still wanted";
        }
        EXPECT_LE(wanted(good), 0);
    }
    ASSERT_TRUE(Run(60 * 5, [&] { return area->Model->IsPurchased; }));
    EXPECT_TRUE(Manager().Model->LoadPlaceIsPurchased(area->Model->ID));
}

} // namespace
