// The timed offers: their gates, countdowns across pauses and prices.
#include <gtest/gtest.h>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/core/Log.h"
#include "framework/core/Timer.h"
#include "progression/activity/ActivityHudMediator.h"
#include "progression/activity/SpecialOfferHudMediator.h"
#include "tests/services/HubFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;

// Sets up one started level on HubFixture in which the high gift and the surprise gift can open
// their windows. The tests mostly write the saved countdowns through Times(), call one hub step by
// hand and read the countdowns, the running state or the open windows back.
class HubOffersTest : public HubFixture {
protected:
    void SetUp() override {
        // The offer rows, both window views and the timer are in place before StartLevel, so the
        // level starts with what the offers work on.
        LoadOfferRows();
        for (const char* name : {"ActivityHud", "SpecialOfferHud"}) {
            auto object = Engine::GameObject::Create(name);
            // Inactive from the start, so adding the view does not put a window on show before the
            // hub opens one.
            object->SetActive(false);
            // Wrapped in std::string because == on two const char* would compare addresses, not
            // text.
            if (std::string(name) == "ActivityHud")
                gameView->Huds.push_back(object->AddComponent<UI::Hud::ActivityHudView>());
            else
                gameView->Huds.push_back(object->AddComponent<UI::Hud::SpecialOfferHudView>());
        }
        context.Install(timer); // the gift windows count their time on it
        StartLevel();
    }
    // The gift windows stop counting on the timer as they close: they close while it lives.
    void TearDown() override {
        hudManager.ClearAdditional();
        hudManager.HideSingle();
    }
    // Returns the model's own countdowns by reference, so a test can set a remaining time in
    // seconds and the hub's next step works on that value.
    Config::ActivityTimesConfig& Times() { return Model().TimesModel(); }

    // The clock stands at 0, so real time does not leak into the exact countdowns expected here.
    // As a member of the derived class the timer is destroyed before the HubFixture part, which is
    // why the windows are closed in TearDown and not left to the base.
    Core::Timer timer{[] { return 0.0; }};
};

// Runs the same hub pass for several hotel and level pairs and looks at which gift windows it
// opened. The cases share one model, so whatever a case starts has to be undone before the next.
TEST_F(HubOffersTest, GiftGates) {
    struct Case {
        const char* name;
        int hotel;
        int level;
        bool highTaken;
        bool highOpens;
        bool surpriseOpens;
    };
    // The rows sit on both sides of the gates: in hotel 1 the surprise gift opens at level 5 and
    // the high gift at 6, while in hotel 2 the high gift comes first, at level 2, and the surprise
    // gift at 3.
    const Case cases[] = {
        {"Hotel1Level5", 1, 5, false, false, true},     {"Hotel1Level6", 1, 6, false, true, true},
        {"Hotel1Level4", 1, 4, false, false, false},    {"Hotel2Level1", 2, 1, false, false, false},
        {"Hotel2Level2", 2, 2, false, true, false},     {"Hotel2Level3", 2, 3, false, true, true},
        {"Hotel1Level6Taken", 1, 6, true, false, true}, // taken for good: last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model().SetHotel(c.hotel);
        Model().SaveLvl(c.level);
        if (c.highTaken) Model().SaveActivity(ConstConfig::HighGift);
        // Raised by hand first, so that finding it false afterwards proves the pass lowered it.
        manager->IsShowAdsUI = true;
        Hub().RefGameActivity(false);
        EXPECT_EQ(hudManager.IsAdditionalHud<UI::Hud::ActivityHudMediator>(), c.highOpens);
        EXPECT_EQ(hudManager.IsAdditionalHud<UI::Hud::SpecialOfferHudMediator>(), c.surpriseOpens);
        // With no window to wait for, the pass itself must let the pop-ups go on. Two rows get
        // here: hotel 1 at level 4 and hotel 2 at level 1.
        if (!c.highOpens && !c.surpriseOpens) {
            EXPECT_FALSE(manager->IsShowAdsUI);
        }
        hudManager.ClearAdditional();
        // Start each case with the offers stopped.
        for (auto name : {ConstConfig::HighGift, ConstConfig::SurpriseGift})
            Hub().DelShowActivity(name);
        // A countdown left over would make the next case see an offer that is running or waiting,
        // and a running offer does not open its window again.
        Times() = {};
    }
}

// At level 6 both gifts are due, so one pass starts both open times in seconds: 24 h is 86400 and
// 12 h is 43200.
TEST_F(HubOffersTest, ADueGiftStartsItsOpenTimeOnce) {
    Model().SaveLvl(6);
    Hub().RefGameActivity(false);
    EXPECT_TRUE(Hub().IsActivityTime(ConstConfig::HighGift));
    EXPECT_EQ(Times().Dur_Time_HighGift, 24 * 3600);
    EXPECT_EQ(Times().Dur_Time_SurpriseGift, 12 * 3600);
    // The window of the first pass is closed, so one found after the second pass could only have
    // been opened by it.
    hudManager.ClearAdditional();
    Hub().RefGameActivity(false); // running now: advanced, not opened again
    EXPECT_FALSE(hudManager.IsAdditionalHud<UI::Hud::ActivityHudMediator>());
}

TEST_F(HubOffersTest, ARunningOfferCostsItsDrawnRatioForTheWholePeriod) {
    Hub().SaveShowActivity(ConstConfig::HighGift);
    // The full price is 99 and the drawn ratio 0.8: 99 * 0.8 = 79.2, charged as 79.
    EXPECT_EQ(Hub().GetActivityPrice(*Hub().highGift, ConstConfig::HighGift, 0), 79);
    EXPECT_FLOAT_EQ(Model().ShoppingStorage().highGiftCurrentRatio, 0.8f);
    // The second query must reuse the stored ratio; a new draw could change the price while the
    // offer is still running.
    EXPECT_EQ(Hub().GetActivityPrice(*Hub().highGift, ConstConfig::HighGift, 0), 79);
    // Stopping the offer also puts the stored ratio back to 1, so the price is the full 99 again.
    Hub().DelShowActivity(ConstConfig::HighGift);
    EXPECT_EQ(Hub().GetActivityPrice(*Hub().highGift, ConstConfig::HighGift, 0), 99);
    EXPECT_FLOAT_EQ(Model().ShoppingStorage().highGiftCurrentRatio, 1.0f);
}

TEST_F(HubOffersTest, TimeAwayIsTakenOnceFromARunningCashExchange) {
    Hub().shopCash = Config::l_ShopConfig::FirstOfKind(Config::ShopType::ExchangeCash);
    Hub().SaveShowActivity(ConstConfig::ShopCash);
    Times().Dur_Time_ShopCash = 500;
    // The time away is set by hand and the resume call makes it due; the button refresh that
    // follows takes it off: 500 - 100 = 400.
    LoadResourceController::leaveGameTotalSeconds = 100;
    Hub().OnApplicationResume();
    Hub().RefActionBtn_Shop();
    EXPECT_EQ(Times().Dur_Time_ShopCash, 400);
    // These two refreshes also deal with the offers. If the time away were still due, they would
    // bring the 400 down to 300.
    Hub().RefActionBtn_CashActivity();
    Hub().RefGamePlayButtonState();
    EXPECT_EQ(Times().Dur_Time_ShopCash, 400);

    // Taken off as it stands, -30 would lengthen the offer to 430.
    LoadResourceController::leaveGameTotalSeconds = -30; // a clock set back: nothing is added
    Hub().OnApplicationResume();
    Hub().RefActionBtn_Shop();
    EXPECT_EQ(Times().Dur_Time_ShopCash, 400);
}

// The high gift closes when its open time is 0 and gets no waiting time. The zero wait does not
// reopen it either, though the same zero reopens the surprise gift in the next test: the offer
// decides, not the countdown.
TEST_F(HubOffersTest, AnOfferWithoutReopeningStaysClosedAfterItsOpenTime) {
    Hub().SaveShowActivity(ConstConfig::HighGift);
    Times().Dur_Time_HighGift = 0;
    Hub().HighGiftUpdateDurTime();
    EXPECT_FALSE(Hub().IsActivityTime(ConstConfig::HighGift));
    EXPECT_EQ(Times().Ref_Time_HighGift, 0);
    Hub().HighGiftUpdateRefTime();
    EXPECT_FALSE(Hub().IsActivityTime(ConstConfig::HighGift));
}

// Walks one full cycle by setting each countdown to 0 and calling its update: open, then 24 h of
// waiting, then open again for 12 h.
TEST_F(HubOffersTest, AReopeningOfferAlternatesOpenAndWaiting) {
    Hub().SaveShowActivity(ConstConfig::SurpriseGift);
    Times().Dur_Time_SurpriseGift = 0;
    Hub().SurpriseUpdateDurTime();
    EXPECT_FALSE(Hub().IsActivityTime(ConstConfig::SurpriseGift));
    EXPECT_EQ(Times().Ref_Time_SurpriseGift, 24 * 3600);
    Times().Ref_Time_SurpriseGift = 0;
    Hub().SurpriseUpdateRefTime();
    EXPECT_TRUE(Hub().IsActivityTime(ConstConfig::SurpriseGift));
    EXPECT_EQ(Times().Dur_Time_SurpriseGift, 12 * 3600);
}

// Both hour fields of the high gift are bad, "1.5" for having a fraction and "x" for being no
// number, yet two passes over them may log a single error.
TEST_F(HubOffersTest, HoursThatAreNoWholeNumberCountZeroAndAreLoggedOnce) {
    Config::l_ShopConfig::Clear();
    LoadRows<Config::l_ShopConfig>({
        {{"Id", "1"},
         {"ShopCode", "HighGift"},
         {"IsShow", "1"},
         {"DurationTime", "1.5"},
         {"RefreshTime", "x"}},
        {{"Id", "2"},
         {"ShopCode", "SurpriseGift"},
         {"IsShow", "1"},
         {"DurationTime", "12"},
         {"RefreshTime", "24"}},
    });
    // Run again so that the hub takes its offers from the new rows and not from those just
    // cleared.
    Hub().Initialize();
    Model().SaveLvl(6);
    // Capturing starts after Initialize, so the count covers the two passes below and nothing
    // before them.
    Engine::LogCapture log;
    Hub().RefGameActivity(false);
    EXPECT_EQ(Times().Dur_Time_HighGift, 0);
    Hub().RefGameActivity(false);
    int hourErrors = 0;
    for (const auto& entry : log.Entries())
        hourErrors += entry.message.find("whole hours") != std::string::npos;
    EXPECT_EQ(hourErrors, 1);
}

TEST_F(HubOffersTest, ClosingAGiftWindowLetsThePopUpsGoOnAndRedrawsTheButtons) {
    Listen(std::string(ConstConfig::Event_BtnHudButton));
    Model().SaveLvl(6);
    Hub().RefGameActivity(false);
    manager->IsShowAdsUI = true;
    // Emptied just before the close, so the button data read below comes from the redraw that the
    // close raises.
    Raised(std::string(ConstConfig::Event_BtnHudButton)).clear();
    hudManager.HideAdditional<UI::Hud::ActivityHudMediator>();
    EXPECT_FALSE(manager->IsShowAdsUI);
    auto highGift = Buttons(Config::ButtonType::HighGift);
    ASSERT_EQ(highGift.size(), 1u);
    EXPECT_TRUE(highGift[0].active);
    EXPECT_TRUE(highGift[0].discount);
    // The ratio of 0.8 is shown as the part taken off: 1 - 0.8 = 20%.
    EXPECT_EQ(highGift[0].discountCon, "20%");
}

// The second step goes on from the first: 100 - 40 leaves 60 s of waiting, then 70 s away use up
// those 60 and run 10 s into the new open time.
TEST_F(HubOffersTest, AWaitingGiftWaitsTheTimeAwayLessAndComesBackWhenItRunsOut) {
    Times().Ref_Time_SurpriseGift = 100;
    struct Step {
        int away;
        int waitLeft;
        bool running;
    };
    Engine::LogCapture log;
    for (const Step& step : {Step{40, 60, false}, Step{70, 0, true}}) {
        SCOPED_TRACE(step.away);
        LoadResourceController::leaveGameTotalSeconds = step.away;
        Hub().OnApplicationResume();
        Hub().RefGamePlayButtonState();
        Hub().RefGamePlayButtonState(); // the time away is taken once
        EXPECT_EQ(Times().Ref_Time_SurpriseGift, step.waitLeft);
        EXPECT_EQ(Hub().IsActivityTime(ConstConfig::SurpriseGift), step.running);
    }
    EXPECT_EQ(Times().Dur_Time_SurpriseGift, 12 * 3600 - 10) << "back 10 s before the player was";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "offer: Surprise_Gift back"));
    EXPECT_FALSE(hudManager.IsAdditionalHud<UI::Hud::SpecialOfferHudMediator>()) << "back without its window";
}

// The first pass is the control: with these rows an untaken high gift does come back, so staying
// closed in the second pass is due to its being taken.
TEST_F(HubOffersTest, ATakenHighGiftNeverComesBackWhenItsWaitRunsOut) {
    Config::l_ShopConfig::Clear();
    LoadRows<Config::l_ShopConfig>({
        {{"Id", "1"}, {"ShopCode", "HighGift"}, {"IsShow", "1"}, {"DurationTime", "24"}, {"RefreshTime", "48"},
         {"IsOpenActivity", "1"}},
        {{"Id", "2"}, {"ShopCode", "SurpriseGift"}, {"IsShow", "1"}, {"DurationTime", "12"}, {"RefreshTime", "24"}},
    });
    Hub().Initialize();
    for (bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "taken" : "not taken");
        if (taken) Model().SaveActivity(ConstConfig::HighGift);
        // The first pass leaves the offer running. It is stopped and both countdowns cleared, so
        // each pass starts from the same expired wait.
        Hub().DelShowActivity(ConstConfig::HighGift);
        Times().Ref_Time_HighGift = 0;
        Times().Dur_Time_HighGift = 0;
        Hub().HighGiftUpdateRefTime();
        EXPECT_EQ(Hub().IsActivityTime(ConstConfig::HighGift), !taken);
    }
}

} // namespace
} // namespace Game::Testing
