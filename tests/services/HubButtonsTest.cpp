// The side buttons, daily tasks, pass points and the VIP and courier buttons.
#include <gtest/gtest.h>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_PassCardConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/core/Log.h"
#include "tests/services/HubFixture.h"

namespace Game::Testing {
namespace {

using Config::ButtonType;
using Config::ConstConfig;
using Config::TaskType;

// Fixture that watches the events sent to the side buttons and the pass card. Starting a level may
// already send some, so tests look at the newest entry with back() or clear the record first.
class HubButtonsTest : public HubFixture {
protected:
    // The listeners and the offer rows come before StartLevel, so that the hub finds the rows when
    // it starts and nothing it sends is missed.
    void SetUp() override {
        Listen(std::string(ConstConfig::Event_BtnHudButton));
        Listen(std::string(ConstConfig::Event_PassCardStatus));
        LoadOfferRows();
        StartLevel();
    }
    // Fixes the hub's clock at local noon of the given day. std::tm counts years from 1900 and
    // months from 0, and tm_isdst = -1 lets mktime work out summer time for that date. The moment
    // is captured by value, so time stands still until the next call.
    void SetNow(int year, int month, int day) {
        std::tm then{};
        then.tm_year = year - 1900;
        then.tm_mon = month - 1;
        then.tm_mday = day;
        then.tm_hour = 12;
        then.tm_isdst = -1;
        const std::time_t moment = std::mktime(&then);
        Hub().Hooks.Now = [moment] { return moment; };
    }
    // Gives every pass status sent so far, oldest first. The cast throws if the event carries
    // anything but a float.
    std::vector<float> PassStatus() {
        std::vector<float> values;
        for (const std::any& data : Raised(std::string(ConstConfig::Event_PassCardStatus)))
            values.push_back(std::any_cast<float>(data));
        return values;
    }
};

TEST_F(HubButtonsTest, ATaskTypeDrawnTwiceCountsOnlyItsFirstRow) {
    Config::ToDayTaskStorage& tasks = Model().ToDayTaskStorage();
    tasks.dayTaskData.resize(3);
    tasks.dayTaskData[0].Id = 1, tasks.dayTaskData[0].TaskCode = TaskType::UsePet,
    tasks.dayTaskData[0].TaskTargetCount = 1;
    tasks.dayTaskData[1].Id = 2, tasks.dayTaskData[1].TaskCode = TaskType::UseVehicle,
    tasks.dayTaskData[1].TaskTargetCount = 5;
    tasks.dayTaskData[2].Id = 3, tasks.dayTaskData[2].TaskCode = TaskType::UsePet,
    tasks.dayTaskData[2].TaskTargetCount = 1;
    // Rows 0 and 2 share a type, but one use counts for the first alone. Its target of 1 is then
    // reached, which turns on the button's award mark.
    Hub().AwaitToDayTask(TaskType::UsePet);
    EXPECT_EQ(tasks.dayTaskData[0].CurrentCount, 1);
    EXPECT_EQ(tasks.dayTaskData[2].CurrentCount, 0);
    ASSERT_FALSE(Buttons(ButtonType::Task).empty());
    EXPECT_TRUE(Buttons(ButtonType::Task).back().award);

    // Received tasks are kept by Id, so 1 means the first row. With that reward taken and the
    // other two rows unfinished, nothing is left to collect. Passing None refreshes the button
    // without counting a use.
    tasks.receivedTask = {1};
    Hub().AwaitToDayTask(TaskType::None);
    EXPECT_EQ(tasks.dayTaskData[0].CurrentCount, 1) << "None counts nothing";
    EXPECT_FALSE(Buttons(ButtonType::Task).back().award);
}

// While the guide holds tasks back, a use is dropped and not kept for later. The button event is
// still sent, with active false, so that the button gets hidden.
TEST_F(HubButtonsTest, TasksWaitForTheirGuideStep) {
    LoadResourceController::IsGuidPattern = true;
    Model().ToDayTaskStorage().dayTaskData.resize(1);
    Model().ToDayTaskStorage().dayTaskData[0].TaskCode = TaskType::UsePet;
    Hub().AwaitToDayTask(TaskType::UsePet);
    EXPECT_EQ(Model().ToDayTaskStorage().dayTaskData[0].CurrentCount, 0);
    EXPECT_FALSE(Buttons(ButtonType::Task).back().active);
}

TEST_F(HubButtonsTest, PassPointsGainOneLevelPerCall) {
    // Levels are the rows of the current period in order, priced 20, 50 and 50. The row of period
    // 2 sits between them to show that it is skipped.
    LoadRows<Config::l_PassCardConfig>({{{"Id", "1"}, {"Period", "1"}, {"LevelPrice", "20"}},
                                        {{"Id", "2"}, {"Period", "1"}, {"LevelPrice", "50"}},
                                        {{"Id", "3"}, {"Period", "2"}, {"LevelPrice", "5"}},
                                        {{"Id", "4"}, {"Period", "1"}, {"LevelPrice", "50"}}});
    const struct {
        int points;
        int lvl;
        int now;
        float status;
    } steps[] = {
        // At the last level the price is still taken, one level's worth per call.
        {30, 2, 10, 0.2f},
        {100, 3, 60, 1.2f},
        {0, 3, 10, 0.2f},
        {100, 3, 60, 1.2f},
    };
    // The steps build on each other. 30 points pay 20 and leave 10 of 50, or 0.2. Then 10 + 100 -
    // 50 = 60 at the last level reads 1.2, as the status is not capped at 1. Adding 0 still takes
    // another 50 and leaves 10.
    for (const auto& step : steps) {
        Hub().OnPassCardBecaming(step.points);
        EXPECT_EQ(Model().PassCardStorage().lvl, step.lvl);
        EXPECT_EQ(Model().PassCardStorage().guangNow, step.now);
        EXPECT_FLOAT_EQ(PassStatus().back(), step.status);
    }
    // The total of all points earned (30 + 100 + 0 + 100); the prices taken from guangNow do not
    // lower it.
    EXPECT_EQ(Model().PassCardStorage().guangAll, 230);
}

// A price of 0 would mean dividing by zero, so the status reads 1.0 instead. With no further row
// the level stays at 1, and two calls log the problem once.
TEST_F(HubButtonsTest, APassLevelWithoutAPriceReadsFullWithoutFailing) {
    LoadRows<Config::l_PassCardConfig>({{{"Id", "1"}, {"Period", "1"}, {"LevelPrice", "0"}}});
    Engine::LogCapture log;
    Hub().OnPassCardBecaming(5);
    Hub().OnPassCardBecaming(5);
    EXPECT_EQ(PassStatus(), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(Model().PassCardStorage().lvl, 1);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(HubButtonsTest, APassLevelWithoutAPriceIsPassedOneLevelACall) {
    LoadRows<Config::l_PassCardConfig>({{{"Id", "1"}, {"Period", "1"}, {"LevelPrice", "0"}},
                                        {{"Id", "2"}, {"Period", "1"}, {"LevelPrice", "0"}},
                                        {{"Id", "3"}, {"Period", "1"}, {"LevelPrice", "10"}}});
    // Even 0 points pass a free level, but just one of the two per call. The second call passes
    // the other and keeps its 4 points, which read 4 / 10 = 0.4 against the next price.
    Hub().OnPassCardBecaming(0);
    EXPECT_EQ(Model().PassCardStorage().lvl, 2);
    Hub().OnPassCardBecaming(4);
    EXPECT_EQ(Model().PassCardStorage().lvl, 3);
    EXPECT_EQ(Model().PassCardStorage().guangNow, 4) << "nothing is taken for a free level";
    EXPECT_FLOAT_EQ(PassStatus().back(), 0.4f);
}

// The countdown runs to the season date, or to the refresh date once the first has passed. With
// both behind, the button goes inactive and the time left is 0.
TEST_F(HubButtonsTest, ThePassCardButtonCountsDownToItsSeasonDate) {
    LoadRows<Config::l_PassCardConfig>({{{"Id", "1"}, {"Period", "1"}, {"LevelPrice", "20"}}});
    const struct {
        const char* name;
        int year, month, day;
        bool active;
        int secondsLeft;
    } cases[] = {
        // Noon to the local midnight that starts the date.
        {"BeforeTheSeason", 2026, 12, 30, true, 12 * 3600},
        {"FallsBackToTheRefreshDate", 2027, 1, 30, true, 12 * 3600},
        {"BothPassed", 2027, 2, 2, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetNow(c.year, c.month, c.day);
        Hub().RefActionBtn_PassCard();
        EXPECT_EQ(Buttons(ButtonType::PassCard).back().active, c.active);
        EXPECT_EQ(Model().TimesModel().Dur_Time_PassCard, c.secondsLeft);
    }
    // A taken free card for level 1 leaves nothing to collect. Emptying the list makes that reward
    // available again, so the award mark returns.
    Model().PassCardStorage().freeCards = {1};
    SetNow(2026, 12, 30);
    Hub().RefActionBtn_PassCard();
    EXPECT_FALSE(Buttons(ButtonType::PassCard).back().award);
    Model().PassCardStorage().freeCards = {};
    Hub().RefActionBtn_PassCard();
    EXPECT_TRUE(Buttons(ButtonType::PassCard).back().award);
}

TEST_F(HubButtonsTest, ABadSeasonDateKeepsThePassCardButtonInactive) {
    // The rows from SetUp are replaced by ones whose dates cannot be read, and Initialize lets the
    // hub start over with them. Two refreshes must log the problem once.
    Config::l_ShopConfig::Clear();
    LoadOfferRows("soon", "later");
    Hub().Initialize();
    Engine::LogCapture log;
    Hub().RefActionBtn_PassCard();
    Hub().RefActionBtn_PassCard();
    EXPECT_FALSE(Buttons(ButtonType::PassCard).back().active);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(HubButtonsTest, DateTextsAndDiscountTexts) {
    // A date needs exactly three parts and a month that exists; otherwise the result is empty and
    // not a wrong number of seconds.
    EXPECT_FALSE(LoadResourceController::SecondsUntilDate("2027/13/1", 0));
    EXPECT_FALSE(LoadResourceController::SecondsUntilDate("2027/1", 0));
    EXPECT_FALSE(LoadResourceController::SecondsUntilDate("2027/1/1/1", 0));
    EXPECT_FALSE(LoadResourceController::SecondsUntilDate("", 0));
    EXPECT_TRUE(LoadResourceController::SecondsUntilDate("2027/1/1", 0));
    // The ratio is the share still paid, so the text shows the rest: 0.8 gives 20%. In float 1 -
    // 0.65 is not exactly 0.35, so the text must be rounded, yet 12.5% has to keep its decimal.
    const std::pair<float, const char*> discounts[] = {{0.8f, "20%"}, {1.0f, "0%"},   {0.65f, "35%"},
                                                       {0.5f, "50%"}, {0.0f, "100%"}, {0.875f, "12.5%"}};
    for (const auto& [ratio, text] : discounts)
        EXPECT_EQ(LoadResourceController::DiscountText(ratio), text);
}

TEST_F(HubButtonsTest, WithTheGuideOffEveryButtonShows) {
    LoadRows<Config::l_PassCardConfig>({{{"Id", "1"}, {"Period", "1"}, {"LevelPrice", "20"}}});
    // The pass card button also depends on the date, so the clock is set to a day before its
    // season date.
    SetNow(2026, 12, 30);
    Hub().RefGamePlayButtonState();
    for (ButtonType type :
         {ButtonType::Person, ButtonType::ProgressBar, ButtonType::Shop, ButtonType::CashGift,
          ButtonType::Task, ButtonType::Compass, ButtonType::PassCard, ButtonType::Map}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Must stop the test when nothing was sent, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(Buttons(type).empty());
        EXPECT_TRUE(Buttons(type).back().active);
    }
}

TEST_F(HubButtonsTest, WithoutTheShopTableNoButtonIsSent) {
    Config::l_ShopConfig::Clear();
    // The level is started again so that the hub comes up without the table. Clearing the record
    // afterwards drops what the two starts sent, leaving just the refresh to be judged.
    EndLevel();
    StartLevel();
    Raised(std::string(ConstConfig::Event_BtnHudButton)).clear();
    Hub().RefGamePlayButtonState();
    EXPECT_TRUE(Raised(std::string(ConstConfig::Event_BtnHudButton)).empty());
}

TEST_F(HubButtonsTest, TheMapWaitsForASecondHotelWhileTheGuideRuns) {
    // The model has one hotel throughout, so the guide flag is the one thing that changes the
    // answer.
    LoadResourceController::IsGuidPattern = true;
    Hub().RefActionBtn_Map();
    EXPECT_FALSE(Buttons(ButtonType::Map).back().active);
    LoadResourceController::IsGuidPattern = false;
    Hub().RefActionBtn_Map();
    EXPECT_TRUE(Buttons(ButtonType::Map).back().active) << "one hotel, guide off";
}

TEST_F(HubButtonsTest, AVipAtLevelZeroShowsNoButtonAndOpensNoStep) {
    // Step 23 can be watched only while the guide runs. At level 0 the VIP's hide time is set all
    // the same; the button and the step are what wait for level 1.
    LoadResourceController::IsGuidPattern = true;
    Model().SaveLvl(0);
    Hub().HasVipGuest(true);
    EXPECT_FALSE(Buttons(ButtonType::Vip).back().active);
    EXPECT_FALSE(Hub().IngIsGuidStep(23));
    EXPECT_EQ(Model().TimesModel().Ref_Time_Vip, Hub().Config()->VIPHideTime);

    Model().SaveLvl(1);
    Hub().HasVipGuest(true);
    EXPECT_TRUE(Buttons(ButtonType::Vip).back().active);
    EXPECT_TRUE(Hub().IngIsGuidStep(23));
    // When the guest leaves, the timer goes back to 0 and does not keep its remaining time.
    Hub().HasVipGuest(false);
    EXPECT_EQ(Model().TimesModel().Ref_Time_Vip, 0);
}

TEST_F(HubButtonsTest, TheCourierButtonShowsItsCountdown) {
    // 65 seconds split into 65 / 60 = 1 minute and 65 % 60 = 5 seconds, without a leading zero. A
    // count of 0 hides the button.
    Hub().HasRunBrotherUnlockGuest(65);
    EXPECT_TRUE(Buttons(ButtonType::RunBrother).back().active);
    EXPECT_EQ(Buttons(ButtonType::RunBrother).back().timesCon, "1分5秒");
    Hub().HasRunBrotherUnlockGuest(0);
    EXPECT_FALSE(Buttons(ButtonType::RunBrother).back().active);
}

} // namespace
} // namespace Game::Testing
