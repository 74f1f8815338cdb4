// Play test of the advert growth fund in the real launch: hotel 1 past its guide opens it from
// the main HUD's growth-fund button with the shipped rewards; a claimed reward is paid once and
// kept, with what it paid, across a restart.
#include <gtest/gtest.h>

#include <vector>

#include "data/config/ButtonType.h"
#include "data/model/GameModel.h"
#include "data/model/LevelProgressStorage.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "progression/levelprogress/AdsVerLevelProgressHudMediator.h"
#include "services/LoadResourceController.h"
#include "services/hud/GamePlayHudMediator.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using UI::Hud::AdsVerLevelProgressHudMediator;

class FundPlayTest : public ::testing::Test {
protected:
    static Managers::HudManager& Huds() { return *LoadResourceController::GetInstance().mHudManager; }
    template <class T> static T* Window() {
        for (int i = 0; i < Huds().AdditionalCount(); ++i)
            if (auto* window = dynamic_cast<const T*>(Huds().AdditionalAt(i))) return const_cast<T*>(window);
        return nullptr;
    }
    static bool FundOpen() { return Huds().IsAdditionalHud<AdsVerLevelProgressHudMediator>(); }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(FundPlayTest, TheGrowthFundButtonOpensTheAdvertFundAndAClaimIsPaidOnceAndKept) {
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    ASSERT_TRUE(launch.RunUntil([] { return Window<UI::Hud::GamePlayHudMediator>() != nullptr; }, 600));
    Window<UI::Hud::GamePlayHudMediator>()->OnFunctionClick(Config::ButtonType::ProgressBar);
    ASSERT_TRUE(FundOpen());
    AdsVerLevelProgressHudMediator* fund = Window<AdsVerLevelProgressHudMediator>();
    ASSERT_FALSE(fund->Rows().empty());
    UI::Hud::AdsVerLevelProgressItemItemView& first = *fund->Rows()[0]->Cell(0);
    ASSERT_TRUE(first.isCanGet) << "the fund's first reward at level 1";
    const int cash = launch.Manager().Model->Cash();
    const int reward = first.Config.AwardCount;
    first._showbutton->onClick.Invoke();
    first._showbutton->onClick.Invoke();
    EXPECT_EQ(launch.Manager().Model->Cash(), cash + reward) << "paid once";
    const int claimedId = first.Config.Id;
    // On disk before the flight lands: a kill now loses neither the claim nor its cash.
    const auto saved = Domain::GameModel::Load(*LoadResourceController::GetInstance().Config());
    EXPECT_EQ(saved->LevelProgressStorageList().at(0).HasReceiveData, (std::vector<int>{claimedId}));
    EXPECT_EQ(saved->Cash(), cash + reward);

    ASSERT_TRUE(launch.LoadHotel(1));
    Domain::GameModel& model = *launch.Manager().Model;
    EXPECT_EQ(model.LevelProgressStorageList().at(0).HasReceiveData, (std::vector<int>{claimedId}));
    EXPECT_EQ(model.Cash(), cash + reward);
}

} // namespace
} // namespace Game::Testing
