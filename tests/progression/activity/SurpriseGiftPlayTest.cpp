// Play test of the surprise gift in the real launch with the local channel SDK: an area bought
// in hotel 1 at level 5 starts the offer and opens its window, its adverts grant the pack and
// the next pack grows, the countdown ends the run and the time until the next run brings it back.
#include <gtest/gtest.h>

#include "data/config/ConstConfig.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "places/area/AreaController.h"
#include "places/area/AreaReadyToPurchaseState.h"
#include "places/common/ItemController.h"
#include "progression/activity/ActivityHudMediator.h"
#include "progression/activity/SpecialOfferHudMediator.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using UI::Hud::SpecialOfferHudMediator;

class SurpriseGiftPlayTest : public ::testing::Test {
protected:
    static Managers::HudManager& Huds() { return *LoadResourceController::GetInstance().mHudManager; }
    static SpecialOfferHudMediator* Window() {
        for (int i = 0; i < Huds().AdditionalCount(); ++i)
            if (const auto* window = dynamic_cast<const SpecialOfferHudMediator*>(Huds().AdditionalAt(i)))
                return const_cast<SpecialOfferHudMediator*>(window);
        return nullptr;
    }
    Domain::GameModel& Model() const { return *launch.Manager().Model; }
    Level::AreaController* ReadyArea() const {
        for (Level::AreaController* area : launch.Manager().Areas)
            if (dynamic_cast<Level::Area::AreaReadyToPurchaseState*>(area->CurrentState()) != nullptr)
                return area;
        return nullptr;
    }
    // The player on the area's buy pad until the area is bought.
    bool BuyArea(Level::AreaController& area) {
        int frame = 0;
        return launch.RunUntil(
            [&] {
                if (area.Model->IsPurchased) return true;
                if (++frame % 5 == 0) area.ItemBuyUpdate->FirePlayerOnItem();
                return false;
            },
            3000);
    }
    static int PackPearls() {
        const Config::l_ShopConfig* gift = Config::l_ShopConfig::FirstOfKind(Config::ShopType::SurpriseGift);
        int pearls = 0;
        for (const Config::l_AwardConfig* award : Config::l_AwardConfig::FindGroup(gift->AwardGroup))
            if (award->AwardCode == Config::AwardType::Pearl) pearls += award->AwardCount;
        return pearls;
    }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(SurpriseGiftPlayTest, AnAreaBoughtAtLevelFiveStartsTheGiftWhoseAdvertsGrantAGrowingPack) {
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    Model().SaveLvl(5);
    Model().SaveCash(1'000'000);
    ASSERT_TRUE(launch.LoadHotel(1));
    ASSERT_FALSE(Model().IsShowGetActivity(ConstConfig::SurpriseGift));
    Level::AreaController* area = ReadyArea();
    ASSERT_NE(area, nullptr) << "level 5 offers an area";

    Engine::LogCapture log; // what a headless run prints of the offer's runs
    ASSERT_TRUE(BuyArea(*area));
    ASSERT_TRUE(launch.RunUntil([] { return Window() != nullptr; }, 60)) << "the purchase opens the gift";
    EXPECT_TRUE(Model().IsShowGetActivity(ConstConfig::SurpriseGift));
    const Config::l_ShopConfig* row = Config::l_ShopConfig::FirstOfKind(Config::ShopType::SurpriseGift);
    EXPECT_NEAR(Model().TimesModel().Dur_Time_SurpriseGift, std::stoi(row->DurationTime) * 3600, 2);
    EXPECT_FALSE(Huds().IsAdditionalHud<UI::Hud::ActivityHudMediator>()) << "the high gift waits for level 6";

    // Each completed advert counts, the last one grants the pack.
    SpecialOfferHudMediator* window = Window();
    const int needed = window->cureentPrice;
    ASSERT_GT(needed, 0);
    const int pearls = Model().Pearl();
    const auto watched = [this] { return Model().ShoppingStorage().specialGiftAdvCount.at(1); };
    for (int advert = 1; advert < needed; ++advert) {
        window->View()->_buyAdvButton->onClick.Invoke();
        ASSERT_TRUE(launch.RunUntil([&] { return watched() == advert; }, 600)) << "advert " << advert;
    }
    window->View()->_buyAdvButton->onClick.Invoke();
    ASSERT_TRUE(launch.RunUntil([] { return Window() == nullptr; }, 600))
        << "the last advert grants the pack";
    EXPECT_EQ(Model().Pearl(), pearls + PackPearls());
    EXPECT_EQ(Model().Activity_Spectial(), 1);
    EXPECT_EQ(watched(), 0);
    EXPECT_TRUE(Model().IsShowGetActivity(ConstConfig::SurpriseGift)) << "the run goes on";

    // The countdown ends the run; the time until the next run brings it back.
    Model().TimesModel().Dur_Time_SurpriseGift = 2;
    ASSERT_TRUE(
        launch.RunUntil([this] { return !Model().IsShowGetActivity(ConstConfig::SurpriseGift); }, 240));
    EXPECT_NEAR(Model().TimesModel().Ref_Time_SurpriseGift, std::stoi(row->RefreshTime) * 3600, 2)
        << "waiting for its next run (counting since)";
    Model().TimesModel().Ref_Time_SurpriseGift = 2;
    ASSERT_TRUE(launch.RunUntil([this] { return Model().IsShowGetActivity(ConstConfig::SurpriseGift); }, 240))
        << "back after its waiting time, with no area bought";
    EXPECT_NEAR(Model().TimesModel().Dur_Time_SurpriseGift, std::stoi(row->DurationTime) * 3600, 2);

    for (const char* run :
         {"offer: Surprise_Gift started", "offer: Surprise_Gift ended", "offer: Surprise_Gift back"})
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, run)) << run;

    // The next pack carries the bonus.
    LoadResourceController::GetInstance().OpenWindow<SpecialOfferHudMediator>();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->AwardsShown().front().AwardCount,
              Config::l_AwardConfig::FindGroup(row->AwardGroup).front()->AwardCount + 1);
}

} // namespace
} // namespace Game::Testing
