// The sign-in calendar on its shipped template, over a level on a fresh hub with a clock of the
// test's own: when it opens by itself, the week's days, the cycle and its boxes, the doubled
// advert sign-in, and what is saved with a sign-in.
#include "progression/signin/SignInHudMediator.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/SignInStorage.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_SignInConfig.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "progression/DailyWindows.h"
#include "progression/common/DailyCountdown.h"
#include "services/modules/InterfaceComponents.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {
namespace {

using UI::Hud::SignInHudMediator;
using UI::Hud::SignInHudView;

// std::tm counts years from 1900 and months from 0, so tm_mon 11 is December. The weekday, day of
// the year and daylight saving fields stay zero, so code under test cannot rely on them.
std::tm OnDay(int day, int hour, int minute, int second = 0) {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    return when;
}

class SignInHudTest : public PlayWindowFixture {
protected:
    SignInHudTest() {
        Level::Interface::RegisterInterfaceComponents();
        UI::Hud::RegisterDailyWindows();
        view = AddWindow<SignInHudView>("SignInHud");
        // Days 1-7 pay 10, 20 ... 70 pearls; a box after 7 and one after 30 days.
        std::vector<Row> rows;
        // Day n pays 10 * n pearls, so a granted amount tells which day was paid.
        for (int day = 1; day <= 7; ++day)
            rows.push_back({{"Id", std::to_string(day)},
                            {"AwardCode", "Pearl"},
                            {"AwardCount", std::to_string(10 * day)},
                            {"IsAcc", "0"}});
        // Day is the count of sign-ins that opens the box, and AwardGroup points to the award rows
        // loaded below: group 50 pays 700 cash and group 51 pays 3000.
        rows.push_back(
            {{"Id", "8"}, {"Day", "7"}, {"AwardGroup", "50"}, {"SpriteName", "box1"}, {"IsAcc", "1"}});
        rows.push_back(
            {{"Id", "9"}, {"Day", "30"}, {"AwardGroup", "51"}, {"SpriteName", "box2"}, {"IsAcc", "1"}});
        LoadRows<Config::l_SignInConfig>(rows);
        LoadRows<Config::l_AwardConfig>(
            {{{"Id", "1"}, {"Group", "50"}, {"AwardCode", "Cash"}, {"AwardCount", "700"}},
             {{"Id", "2"}, {"Group", "51"}, {"AwardCode", "Cash"}, {"AwardCount", "3000"}}});
        context.Install(timer);
        context.ApplyInstall();
        GameManagerHooks hooks;
        // The hook reads the member on every call, so a test moves the time simply by assigning
        // clock.
        hooks.LocalTime = [this] { return clock; };
        StartLevel(std::move(hooks));
    }
    // The body runs before the members are destroyed, so the windows close while the timer and the
    // view still exist. The sign-in table is static and would otherwise carry its rows into the
    // next test.
    ~SignInHudTest() override {
        hudManager.ClearAdditional();
        Config::l_SignInConfig::Clear();
    }

    SignInHudMediator* Open() { return hudManager.ShowAdditional<SignInHudMediator>(); }
    bool IsOpen() const { return hudManager.IsAdditionalHud<SignInHudMediator>(); }
    SignInHudMediator& Window() const {
        return *const_cast<SignInHudMediator*>(
            static_cast<const SignInHudMediator*>(hudManager.AdditionalAt(0)));
    }
    Config::SignInStorage& Storage() { return Model().SignInStorage(); }
    // Sets the count, the stored day and the opened boxes together. Resetting the day lets a test
    // sign in several times without moving its clock.
    void SignedBefore(int count, std::vector<int> opened = {}) {
        Storage().signInDayNum = count;
        Storage().signInDay = "";
        Storage().SignInLengData = std::move(opened);
    }
    // A window that has paid out stays open until this event arrives. Raising it by hand stands in
    // for the end of the reward's flight.
    static void FlightsLanded() {
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_ListenCashTwen,
                                                       std::string("all"));
    }
    // Gives a 0-based slot for the objects Day1 to Day7, or -1 when no day is marked.
    int TodaysSlot() const {
        int shown = -1;
        for (int i = 0; i < 7; ++i)
            if (Shown(*view, "Week/Days/Day" + std::to_string(i + 1) + "/Today")) shown = i;
        return shown;
    }

    // One second of the game's timer.
    void TickSecond() {
        milliseconds += 1000.0;
        timer.Update();
    }

    std::tm clock = OnDay(5, 10, 0);
    double milliseconds = 0.0;
    // Reads milliseconds through the captured this, so game time stands still until TickSecond
    // moves it, independently of clock.
    Core::Timer timer{[this] { return milliseconds; }};
    Engine::Ref<SignInHudView> view;
};

TEST_F(SignInHudTest, OpensByItselfOnANewDayInTheFirstHotelOnlyAboveLevelThree) {
    Model().SaveLvl(3);
    Hub().RefActionBtn_Sigin();
    EXPECT_FALSE(IsOpen()) << "level 3 of the first hotel";

    Model().SaveLvl(4);
    Hub().RefActionBtn_Sigin();
    ASSERT_TRUE(IsOpen());
    // Signing in and letting the reward land closes the window, so the checks below start from a
    // closed one.
    ASSERT_TRUE(Press(*view, "Buttons/GetButton"));
    FlightsLanded();
    ASSERT_FALSE(IsOpen());

    clock = OnDay(5, 23, 59, 59);
    Hub().RefActionBtn_Sigin();
    EXPECT_FALSE(IsOpen()) << "signed in today";
    // Only two seconds after the last check and far less than 24 hours after the sign-in: the
    // calendar day counts, not the time passed.
    clock = OnDay(6, 0, 0, 1);
    Hub().RefActionBtn_Sigin();
    EXPECT_TRUE(IsOpen()) << "a new day began at midnight";
}

struct WeekCase {
    int signedBefore;
    int todaysSlot; // 0-based
    int countAfter;
};

TEST_F(SignInHudTest, TodaysDayFollowsTheCountAndTheCycleStartsAgainAfterThirty) {
    // The slot is the count modulo 7: 7 and 28 give slot 0, and 29 gives slot 1. The thirtieth
    // sign-in turns 29 into 0, not 30.
    const WeekCase cases[] = {{0, 0, 1}, {6, 6, 7}, {7, 0, 8}, {28, 0, 29}, {29, 1, 0}};
    for (const WeekCase& c : cases) {
        SCOPED_TRACE("signed " + std::to_string(c.signedBefore) + " times");
        // The 7-day box starts as opened, so the list can be seen to survive in the first four
        // cases and to be emptied only by the last.
        SignedBefore(c.signedBefore, {7});
        const int pearls = Model().Pearl();
        Open();
        EXPECT_EQ(TodaysSlot(), c.todaysSlot);
        EXPECT_EQ(TextAt(*view, "Cycle/Boxes/Counter/Count"), std::to_string(c.signedBefore));
        ASSERT_TRUE(Press(*view, "Buttons/GetButton"));
        EXPECT_EQ(Model().Pearl(), pearls + 10 * (c.todaysSlot + 1));
        EXPECT_EQ(Storage().signInDayNum, c.countAfter);
        EXPECT_EQ(Storage().SignInLengData.empty(), c.countAfter == 0) << "a new cycle closes the boxes";
        EXPECT_TRUE(IsOpen()) << "until the reward has flown in";
        FlightsLanded();
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(SignInHudTest, ASignInIsSavedWithItsRewardAndASecondPressOnlyCloses) {
    SignedBefore(2);
    const int pearls = Model().Pearl();
    Open();
    ASSERT_TRUE(Press(*view, "Buttons/GetButton"));
    // Loads a second model from what was saved, so the checks do not read the live one. With 2
    // sign-ins before, this is day 3, which pays 30 pearls.
    const auto saved = Domain::GameModel::Load(config);
    EXPECT_EQ(saved->Pearl(), pearls + 30) << "the reward is on disk";
    EXPECT_EQ(saved->SignInStorage().signInDayNum, 3) << "and the sign-in with it";
    EXPECT_EQ(saved->SignInStorage().signInDay, manager->LoadToday());
    EXPECT_TRUE(Shown(*view, "Week/Days/Day3/Signed"));
    EXPECT_FALSE(Shown(*view, "Week/Days/Day3/Today"));

    ASSERT_TRUE(Press(*view, "Buttons/GetButton"));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Model().Pearl(), pearls + 30) << "nothing granted twice";
}

TEST_F(SignInHudTest, ABoxOpensOnceWhenTheCountReachesItsDays) {
    const int cash = Model().LoadCash();
    // The sign-in raises the count from 6 to 7, which reaches the first box's Day and pays its 700
    // cash on top of the day's pearls.
    SignedBefore(6);
    Open();
    ASSERT_TRUE(Press(*view, "Buttons/GetButton"));
    EXPECT_EQ(Model().LoadCash(), cash + 700);
    EXPECT_EQ(Storage().SignInLengData, std::vector<int>{7});
    FlightsLanded();

    SignedBefore(6, {7}); // the same count again in this cycle
    Open();
    ASSERT_TRUE(Press(*view, "Buttons/GetButton"));
    EXPECT_EQ(Model().LoadCash(), cash + 700) << "not opened twice";
}

TEST_F(SignInHudTest, AnAdvertDoublesTheDayAndAfterAPlainSignInGrantsNothing) {
    ASSERT_FALSE(LoadResourceController::IsCloseAds) << "adverts answer at once";
    SignedBefore(0);
    int pearls = Model().Pearl();
    Open();
    ASSERT_TRUE(Press(*view, "Buttons/VideoButton"));
    // Day 1 pays 10, doubled to 20.
    EXPECT_EQ(Model().Pearl(), pearls + 20);
    FlightsLanded();
    ASSERT_FALSE(IsOpen());

    SignedBefore(1);
    pearls = Model().Pearl();
    Open();
    ASSERT_TRUE(Press(*view, "Buttons/GetButton"));
    ASSERT_TRUE(Press(*view, "Buttons/VideoButton"));
    // Day 2 pays 20 by itself, and a doubling would have made it 40.
    EXPECT_EQ(Model().Pearl(), pearls + 20) << "day 2 once, not doubled afterwards";
}

TEST_F(SignInHudTest, OpeningClosesCoercibleWindowsAndCountsDownToMidnight) {
    int closed = 0;
    // The handler holds a reference to the local counter, so it has to be taken off again before
    // the test returns. The this pointer is the key that offEvent finds it by.
    Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_UiPanelState, this,
                                             [&](const std::any&) { ++closed; });
    clock = OnDay(5, 10, 59, 30);
    Open();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TextAt(*view, "Buttons/Time"), "13时0分30秒");
    // The clock jumps 29 seconds but the timer ticks only once, so the new text must be computed
    // from the clock and not counted down by one.
    clock = OnDay(5, 10, 59, 59);
    TickSecond();
    EXPECT_EQ(TextAt(*view, "Buttons/Time"), "13时0分1秒");
    Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_UiPanelState, this);
}

struct CountdownCase {
    int hour, minute, second, untilHour;
    int hours, minutes, seconds;
};

TEST(DailyCountdownTest, CountsDownToTheNextWholeHourAndAFullDayAtTheHour) {
    // The half-minute cases check the carry: from 10:59:30 to midnight is 13:00:30, not 13:01:30.
    // A target hour already past wraps to the next day, as 20:00 until 9 gives 24 - 20 + 9 = 13
    // hours. Exactly at the hour the result is 24 hours and not 0, and one second later 23:59:59.
    const CountdownCase cases[] = {
        {10, 0, 0, 0, 14, 0, 0}, {23, 59, 30, 0, 0, 0, 30}, {10, 59, 30, 0, 13, 0, 30},
        {11, 0, 0, 0, 13, 0, 0}, {0, 0, 0, 0, 24, 0, 0},    {8, 59, 30, 9, 0, 0, 30},
        {9, 0, 0, 9, 24, 0, 0},  {20, 0, 0, 9, 13, 0, 0},   {9, 0, 1, 9, 23, 59, 59},
    };
    for (const CountdownCase& c : cases) {
        const auto left = UI::Hud::DailyCountdown::Until(OnDay(1, c.hour, c.minute, c.second), c.untilHour);
        EXPECT_EQ(std::vector<int>({left.hours, left.minutes, left.seconds}),
                  std::vector<int>({c.hours, c.minutes, c.seconds}))
            << c.hour << ":" << c.minute << ":" << c.second << " until " << c.untilHour;
    }
    // Hours and minutes of zero are still written, and the numbers are not padded to two digits.
    EXPECT_EQ((UI::Hud::DailyCountdown{0, 0, 30}).Text(), "0时0分30秒");
}

} // namespace
} // namespace Game::Testing
