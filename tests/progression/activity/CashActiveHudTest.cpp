// The cash exchange and the not-enough-cash prompt on their shipped templates, over a level on a
// fresh hub: the packs' cash and prices in and out of the offer's run, an exchange paid and
// granted in one step, the packs' limits, the discount line and a close that begins a new run.
#include <gtest/gtest.h>

#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "framework/core/TimeUtil.h"
#include "framework/core/Timer.h"
#include "progression/activity/CashActiveHudMediator.h"
#include "progression/activity/NotEnoughCashHudMediator.h"
#include "progression/activity/OfferWindows.h"
#include "progression/shop/ShopWindows.h"
#include "services/hud/ComAwardHudMediator.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using UI::Hud::CashActiveHudMediator;
using UI::Hud::CashActiveHudView;
using UI::Hud::NotEnoughCashHudMediator;
using UI::Hud::NotEnoughCashHudView;

// Builds the template path of one pack. An empty part names the pack itself, so Pack(0) is
// "Packs/Cash0" while Pack(0, "BuyButton/Price") is "Packs/Cash0/BuyButton/Price". The index
// starts at 0 and is also the pack's place in _cashItemView and exchangeCashBuyCount.
std::string Pack(int i, const std::string& part = "") {
    return "Packs/Cash" + std::to_string(i) + (part.empty() ? "" : "/" + part);
}

// The constructor does the whole preparation, so a test begins with the tables loaded, the level
// running and no run of the offer saved. Tests press the templates' nodes by path, then compare
// the model with what the window showed.
class CashActiveHudTest : public PlayWindowFixture {
protected:
    CashActiveHudTest() {
        UI::Hud::RegisterShopWindows();
        UI::Hud::RegisterOfferWindows();
        view = AddWindow<CashActiveHudView>("CashActiveHud");
        prompt = AddWindow<NotEnoughCashHudView>("NotEnoughCashHud");
        // An exchange opens the award window on top of the offer, so its template has to be there
        // as well.
        AddWindow<UI::Hud::ComAwardHudView>("ComAwardHud");
        // A money box of 300: hotel 1 at level 1 with room 2 at 100 (3 x 100); room 3 and the
        // rooms' entrance adds nothing for the room upgrades.
        LoadRows<Config::l_RoomConfig>(
            {{{"Id", "1"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"Number", "2"}, {"PricePurchase", "100"}},
             {{"Id", "2"}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"Number", "3"}, {"PricePurchase", "0"}}});
        // All three level rows carry an entrance fee of 0, which leaves the 3 x 100 of room 2 as
        // the whole money box.
        std::vector<Row> levels;
        for (int i = 1; i <= 3; ++i)
            levels.push_back(
                {{"Id", std::to_string(i)}, {"Hotel", "1"}, {"PrestigeLv", "1"}, {"EntranceFee", "0"}});
        LoadRows<Config::l_RoomLvlConfig>(levels);
        // Three packs, as the shipped template lays out; the first one can be taken twice.
        LoadRows<Config::l_ShopConfig>({
            {{"Id", "3"},
             {"ShopCode", "ExchangeCash"},
             {"CurrencyCode", "Pearl"},
             {"Price", "10"},
             {"PriceRatio", "0.5"},
             {"AwardCode", "Cash"},
             {"AwardRatio", "1.5"},
             {"CanBuyCount", "2"},
             {"IsShow", "1"},
             {"DurationTime", "6"},
             {"RefreshTime", "24"},
             {"IsOpenActivity", "1"}},
            {{"Id", "4"},
             {"ShopCode", "ExchangeCash"},
             {"CurrencyCode", "Pearl"},
             {"Price", "20"},
             {"PriceRatio", "0.8"},
             {"AwardCode", "Cash"},
             {"AwardRatio", "1.2"},
             {"CanBuyCount", "5"},
             {"IsShow", "1"}},
            {{"Id", "5"},
             {"ShopCode", "ExchangeCash"},
             {"CurrencyCode", "Cash"},
             {"Price", "50"},
             {"PriceRatio", "0.8"},
             {"AwardCode", "Cash"},
             {"AwardRatio", "1.5"},
             {"CanBuyCount", "5"},
             {"IsShow", "1"}},
        });
        // The timer goes into the context before the level starts, and its clock reads 0
        // throughout, so no real time enters a test.
        context.Install(timer);
        context.ApplyInstall();
        StartLevel();
        manager->RefInitializeDate(); // the shop day sizes the counters
    }
    // Closes the windows while the timer and the view references of this class still exist, since
    // members are destroyed only after this body has run.
    ~CashActiveHudTest() override { hudManager.ClearAdditional(); }

    template <class M> bool IsOpen() const { return hudManager.IsAdditionalHud<M>(); }
    void Open() { hudManager.ShowAdditional<CashActiveHudMediator>(); }
    Config::ShoppingStorage& Shopping() { return Model().ShoppingStorage(); }
    Config::ActivityTimesConfig& Times() { return Model().TimesModel(); }
    // Gives the pack's data rather than its drawn text. A wrong index throws through at() instead
    // of reading past the list.
    const UI::Hud::ShoppingItemView& PackView(int i) const {
        return *view->_cashItemView.at(static_cast<std::size_t>(i));
    }

    Core::Timer timer{[] { return 0.0; }};
    Engine::Ref<CashActiveHudView> view;
    Engine::Ref<NotEnoughCashHudView> prompt;
};

TEST_F(CashActiveHudTest, APackGivesItsShareOfTheMoneyBoxAndCostsLessWhileTheOfferRuns) {
    Open();
    EXPECT_EQ(PackView(0).Data.AwardCount, 1500) << "trunc(1.5 x (300 / 3) x 10)";
    // The second pack by the same rule: 1.2 x (300 / 3) x 20 = 2400.
    EXPECT_EQ(PackView(1).Data.AwardCount, 2400);
    // Outside a run the row's PriceRatio of 0.5 is left alone and the full price stands.
    EXPECT_EQ(TextAt(*view, Pack(0, "BuyButton/Price")), "10");
    EXPECT_FALSE(Shown(*view, Pack(0, "Discount")));

    hudManager.ClearAdditional();
    // The run is saved and given its 90 seconds before the window opens again, so the second
    // opening shows 10 x 0.5 = 5 and the discount mark.
    Hub().SaveShowActivity(ConstConfig::ShopCash);
    Times().Dur_Time_ShopCash = 90;
    Open();
    EXPECT_EQ(TextAt(*view, Pack(0, "BuyButton/Price")), "5");
    EXPECT_TRUE(Shown(*view, Pack(0, "Discount")));
    EXPECT_EQ(TextAt(*view, "Header/Time"),
              "距离优惠结束还有:<color=red>" + Utilities::TimeUtil::GetTimeFormat(90) + "</color>");
    // Pins the format itself, because the check above only compares the line with the same
    // function's result.
    EXPECT_EQ(Utilities::TimeUtil::GetTimeFormat(90), "1分30秒");
}

TEST_F(CashActiveHudTest, AnExchangePaysThePriceShownAndGivesTheCashShownUntilThePackIsSoldOut) {
    // 25 pearls pay for two exchanges at 10 and leave 5, too few for the second pack at 20.
    Model().SetPearl(25);
    const int cash = Model().Cash();
    Open();
    ASSERT_TRUE(Press(*view, Pack(0, "BuyButton")));
    EXPECT_EQ(Model().Pearl(), 15);
    EXPECT_EQ(Model().Cash(), cash + 1500) << "granted at once; the award window only shows it";
    EXPECT_EQ(Shopping().exchangeCashBuyCount.at(0), 1);
    ASSERT_TRUE(IsOpen<UI::Hud::ComAwardHudMediator>());
    // Hides the award window so that the second exchange starts from the same state as the first.
    hudManager.HideAdditional<UI::Hud::ComAwardHudMediator>();

    ASSERT_TRUE(Press(*view, Pack(0, "BuyButton")));
    EXPECT_EQ(Shopping().exchangeCashBuyCount.at(0), 2);
    EXPECT_FALSE(CanPress(*view, Pack(0, "BuyButton"))) << "sold out within the same opening";
    EXPECT_EQ(Model().Pearl(), 5);

    // This pack has 5 purchases left, so its button still takes the press; the purse refuses it,
    // and neither pearls nor counter move.
    ASSERT_TRUE(Press(*view, Pack(1, "BuyButton"))) << "20 pearls, 5 in the purse";
    EXPECT_EQ(Model().Pearl(), 5);
    EXPECT_EQ(Shopping().exchangeCashBuyCount.at(1), 0);
    ASSERT_FALSE(ToastLines().empty());
    EXPECT_EQ(ToastLines().back(), "珍珠不足!");

    const int before = Model().Cash();
    // The purse holds well over the price of 50 after the grants above, so a shortage is not what
    // keeps cash and counter unchanged here.
    ASSERT_TRUE(Press(*view, Pack(2, "BuyButton"))) << "a pack priced in cash";
    EXPECT_EQ(Model().Cash(), before);
    EXPECT_EQ(Shopping().exchangeCashBuyCount.at(2), 0);

    // The counter lives in the model's storage and not in the window, so a new opening still finds
    // 2 of 2 taken.
    hudManager.ClearAdditional();
    Open();
    EXPECT_FALSE(CanPress(*view, Pack(0, "BuyButton"))) << "sold out for good";
}

TEST_F(CashActiveHudTest, WithoutTimeLeftTheLineWaitsAndClosingBeginsTheNextRun) {
    Open();
    EXPECT_EQ(TextAt(*view, "Header/Time"), "优惠不定时开启中...");
    // No run may exist yet, otherwise the check after closing would prove nothing.
    ASSERT_FALSE(Hub().IsActivityTime(ConstConfig::ShopCash));
    ASSERT_TRUE(Press(*view, "Header/CloseButton"));
    EXPECT_TRUE(IsOpen<CashActiveHudMediator>()) << "the panels slide away first";
    // The window counts as open until its slide has ended, and 0.6 seconds are enough for that.
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen<CashActiveHudMediator>());
    EXPECT_TRUE(Hub().IsActivityTime(ConstConfig::ShopCash));
    // The row's DurationTime is in hours and the countdown in seconds: 6 x 3600 = 21600.
    EXPECT_EQ(Times().Dur_Time_ShopCash, 6 * 3600);
}

// Unlike the exchange window, the prompt is gone right after the press, with no time run in
// between. The get-cash button grants nothing by itself, so the cash stays equal for both buttons.
TEST_F(CashActiveHudTest, BothButtonsOfTheNotEnoughCashPromptCloseIt) {
    for (const char* button : {"Panel/CloseButton", "Panel/GetCashButton"}) {
        // Names the button in a failure message, since both passes share the same checks.
        SCOPED_TRACE(button);
        const int cash = Model().Cash();
        hudManager.ShowAdditional<NotEnoughCashHudMediator>();
        ASSERT_TRUE(Press(*prompt, button));
        EXPECT_FALSE(IsOpen<NotEnoughCashHudMediator>());
        EXPECT_EQ(Model().Cash(), cash);
    }
}

} // namespace
} // namespace Game::Testing
