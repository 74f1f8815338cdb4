/*
 * Exercises what the game manager renews by date: shop counters that turn over with the calendar
 * day and daily tasks that wait until nine in the morning, together with the default knapsack and
 * the sign-in check. A test loads table rows, sets the clock and the random rolls, and then calls
 * Build, which returns a manager whose storages are already renewed. To reach a later day it moves
 * the clock and calls RefInitializeDate on the same manager. Saved preferences outlive a manager,
 * so tests that build several in a row clear them where a fresh start matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/model/GameModel.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "data/tables/progression/l_TaskConfig.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/GameManagerFixture.h"

namespace Game::Testing {
namespace {

namespace T = Config;

class GameManagerDailyTest : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        // The default table asks for three tasks and offers five, which leaves the draw a choice.
        // Tests that need other numbers load again before they call Build.
        LoadTasks(3, 5);
    }
    // A day row asking for `perDay` tasks and `candidates` task rows of hotel 1.
    void LoadTasks(int perDay, int candidates, const std::string& kind = "CleanRoom") {
        // MaxRate has two meanings in this table. In the day row it is the number of tasks to
        // draw; in a task row it is the upper limit of the task's target.
        std::vector<Row> rows = {{{"Id", "100"},
                                  {"IsDayTask", "1"},
                                  {"MaxRate", std::to_string(perDay)},
                                  {"TaskText", "all"},
                                  {"TaskCode", "None"},
                                  {"AwardCode", "Pearl"}}};
        for (int i = 1; i <= candidates; ++i)
            rows.push_back({{"Id", std::to_string(i)},
                            {"TaskCode", kind},
                            {"TaskText", "do it {0} times"},
                            {"AwardCode", "Cash"},
                            {"Hotel", "1"},
                            {"Rate", "3"},
                            {"MaxRate", "10"}});
        LoadRows<T::l_TaskConfig>(rows);
    }
    std::string Stamp(const std::string& date) const { return account + "_" + date; }
    // The whole saved text of the manager, compared before and after to show that nothing was
    // written.
    std::string SavedText() const { return Engine::PlayerPrefs::GetString("Trovask_Manager"); }
};

TEST_F(GameManagerDailyTest, DayStampIsTheAccountAndTheLocalDate) {
    SetClock(2026, 3, 7, 10, 0);
    auto manager = Build();
    // Month and day are padded to two digits, while the hour is not: five past midnight gives "0".
    EXPECT_EQ(manager->LoadToday(), "player1_2026/03/07");
    EXPECT_EQ(manager->LoadHour(), "10");
    SetClock(2026, 3, 7, 0, 5);
    EXPECT_EQ(manager->LoadHour(), "0");

    account = "player2";
    auto other = Build();
    EXPECT_EQ(other->LoadToday(), "player2_2026/03/07");
}

TEST_F(GameManagerDailyTest, TasksRenewFromNineInTheMorning) {
    SetClock(2026, 12, 25, 10, 0);
    auto manager = Build();
    ASSERT_EQ(manager->Model->ToDayTaskStorage().taskInDay, Stamp("2026/12/25"));

    // The date has changed but the hour is still below nine, so the tasks are not due and the old
    // stamp stays.
    SetClock(2026, 12, 26, 8, 59);
    EXPECT_FALSE(manager->IsRefTask());
    manager->RefInitializeDate();
    EXPECT_EQ(manager->Model->ToDayTaskStorage().taskInDay, Stamp("2026/12/25")) << "yesterday's tasks stay";

    SetClock(2026, 12, 26, 9, 0);
    EXPECT_TRUE(manager->IsRefTask());
    manager->RefInitializeDate();
    const auto& tasks = manager->Model->ToDayTaskStorage();
    EXPECT_EQ(tasks.taskInDay, Stamp("2026/12/26"));
    EXPECT_EQ(tasks.taskInHour, "9");
    // Three comes from the day row's MaxRate, and 100 is the Id of that day row, which is kept
    // beside the drawn tasks.
    EXPECT_EQ(tasks.dayTaskData.size(), 3u);
    EXPECT_EQ(tasks.dayTask.Id, 100);

    // Renewed today: no later refresh of the same day renews again.
    SetClock(2026, 12, 26, 23, 0);
    EXPECT_FALSE(manager->IsRefTask());
    EXPECT_EQ(GameManager::TaskRenewalHour, 9);
}

TEST_F(GameManagerDailyTest, AcrossMidnightTheShopRenewsTwiceAndTheTasksAtMostOnce) {
    T::l_ShopConfig::Clear();
    LoadRows<T::l_ShopConfig>(
        {{{"Id", "1"}, {"ShopCode", "AdvFree"}}, {{"Id", "2"}, {"ShopCode", "AdvFree"}}});
    SetClock(2026, 12, 25, 23, 59);
    auto manager = Build();
    // A reference into the model, so the checks after the renewal see the new values without
    // fetching the storage again.
    auto& shop = manager->Model->ShoppingStorage();
    EXPECT_EQ(shop.shopInDay, Stamp("2026/12/25"));
    // A copy, not a reference: a reference would change along with the storage and the last
    // comparison would prove nothing.
    const std::string tasksDay = manager->Model->ToDayTaskStorage().taskInDay;
    // Counts above zero make the reset visible; both must be 0 two minutes later, on the new date.
    shop.advShopBuyCount = {2, 1};

    SetClock(2026, 12, 26, 0, 1);
    manager->RefInitializeDate();
    EXPECT_EQ(shop.shopInDay, Stamp("2026/12/26"));
    EXPECT_EQ(shop.advShopBuyCount, (std::vector<int>{0, 0}));
    EXPECT_EQ(manager->Model->ToDayTaskStorage().taskInDay, tasksDay) << "before 09:00";
}

TEST_F(GameManagerDailyTest, DrawnTasksGetRisingTargetsAwardsAndTexts) {
    LoadTasks(5, 5);
    // A roll is an index into the rows still left. Always taking index 0 draws rows 1 to 5 in
    // table order.
    rolls = {0, 0, 0, 0, 0};
    auto manager = Build();
    const auto& drawn = manager->Model->ToDayTaskStorage().dayTaskData;
    ASSERT_EQ(drawn.size(), 5u);
    // The target is the rate times the position, limited by MaxRate: 3, 6, 9, then 12 and 15 both
    // cut to 10. The award count is the position itself, and the target replaces the {0} in the
    // text.
    const int targets[] = {3, 6, 9, 10, 10};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].Id, i + 1) << "each draw picks among the rows not yet drawn";
        EXPECT_EQ(drawn[i].TaskTargetCount, targets[i]);
        EXPECT_EQ(drawn[i].AwardCount, i + 1);
        EXPECT_EQ(drawn[i].TaskText, "do it " + std::to_string(targets[i]) + " times");
    }
}

TEST_F(GameManagerDailyTest, ASecondRenewalInOneRunDrawsFromTheUntouchedTable) {
    SetClock(2026, 12, 25, 10, 0);
    rolls = {4, 0, 0}; // row 5 first, then rows 1 and 2
    auto manager = Build();
    EXPECT_EQ(manager->Model->ToDayTaskStorage().dayTaskData[0].Id, 5);
    EXPECT_EQ(manager->Model->ToDayTaskStorage().dayTaskData[0].TaskText, "do it 3 times");

    SetClock(2026, 12, 26, 10, 0);
    // Index 1 of rows 1 to 5 is row 2. Of the remaining 1, 3, 4, 5, index 3 is row 5, and index 0
    // of what is left is row 1.
    rolls = {1, 3, 0}; // rows 2, 5, 1
    manager->RefInitializeDate();
    const auto& drawn = manager->Model->ToDayTaskStorage().dayTaskData;
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].Id, 5);
    // Row 5 was first yesterday with target 3 and is second today with 2 * 3 = 6. Had the first
    // draw written into the table, the {0} would be gone and the text would still say 3.
    EXPECT_EQ(drawn[1].TaskText, "do it 6 times") << "the new position's target, not yesterday's text";
    for (const auto& row : T::l_TaskConfig::List()) {
        // The day row is skipped because its text is "all", not the template.
        if (row.IsDayTask) continue;
        EXPECT_EQ(row.TaskText, "do it {0} times");
        EXPECT_EQ(row.TaskTargetCount, 0);
    }
}

TEST_F(GameManagerDailyTest, PastLevelThirtyOfHotelThreeTheBuildingTasksDropOut) {
    LoadTasks(3, 3, "BuildRoom");
    struct Case {
        int hotel3Level;
        std::size_t drawn;
    };
    // Level 30 is the last one that still offers building tasks. At 31 every candidate is of that
    // kind, so the draw comes out empty.
    for (const Case c : {Case{30, 3}, Case{31, 0}}) {
        SCOPED_TRACE(c.hotel3Level);
        // Clears what the previous case saved, so that its tasks do not pass for today's. It must
        // come before the level is stored, or it would delete that too.
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::SetInt(account + "_HotelLvl3", c.hotel3Level);
        auto manager = Build();
        EXPECT_EQ(manager->Model->ToDayTaskStorage().dayTaskData.size(), c.drawn);
    }
}

TEST_F(GameManagerDailyTest, FewerCandidatesThanTheDayAsksForDrawsThemAll) {
    LoadTasks(3, 2);
    auto manager = Build();
    EXPECT_EQ(manager->Model->ToDayTaskStorage().dayTaskData.size(), 2u);
}

TEST_F(GameManagerDailyTest, WithoutADayRowNothingIsRenewedOrSaved) {
    auto first = Build(); // shop and tasks renewed for today
    first.reset();
    const std::string saved = SavedText();

    SetClock(2026, 12, 26, 11, 0); // later the same day: the shop is not due
    // This table has a task row but no row marked as the day row, so the number of tasks to draw
    // is unknown.
    LoadRows<T::l_TaskConfig>(
        {{{"Id", "1"}, {"TaskText", "x{0}"}, {"Hotel", "1"}, {"Rate", "1"}, {"MaxRate", "5"}}});
    auto manager = Build();
    // A stamp that cannot match today makes the tasks due, so the refresh below really gets as far
    // as looking for the day row.
    manager->Model->ToDayTaskStorage().taskInDay = "stale";
    EXPECT_TRUE(manager->IsRefTask());
    manager->RefInitializeDate();
    EXPECT_EQ(manager->Model->ToDayTaskStorage().taskInDay, "stale");
    // The changed stamp exists only in memory. Any save during the refresh would have put it into
    // the saved text.
    EXPECT_EQ(SavedText(), saved);
}

TEST_F(GameManagerDailyTest, ShopCountersFollowTheTableAndKeepTheirValues) {
    LoadRows<T::l_ShopConfig>({{{"Id", "1"}, {"ShopCode", "ExchangeCash"}},
                               {{"Id", "2"}, {"ShopCode", "GetPearl"}},
                               {{"Id", "3"}, {"ShopCode", "AdvFree"}},
                               {{"Id", "4"}, {"ShopCode", "HighGift"}},
                               {{"Id", "5"}, {"ShopCode", "SurpriseGift"}}});
    SetClock(2026, 12, 25, 10, 0);
    auto manager = Build();
    auto& shop = manager->Model->ShoppingStorage();
    // Each shop code sizes its own lists, one entry per table row. Cash exchange has two lists,
    // pearls have three and free ads have one, while HighGift and SurpriseGift share
    // specialGiftAdvCount, which is why that one holds two.
    EXPECT_EQ(shop.exchangeCashBuyCount.size(), 1u);
    EXPECT_EQ(shop.shopCashCurrentRatio.size(), 1u);
    EXPECT_EQ(shop.getPearlBuyCount.size(), 1u);
    EXPECT_EQ(shop.getPearlAdvCount.size(), 1u);
    EXPECT_EQ(shop.shopPearCurrentRatio.size(), 1u);
    EXPECT_EQ(shop.advShopBuyCount.size(), 1u);
    EXPECT_EQ(shop.specialGiftAdvCount.size(), 2u);
    shop.exchangeCashBuyCount = {4};
    shop.advShopBuyCount = {1};

    // The next day's table has a second cash-exchange row.
    LoadRows<T::l_ShopConfig>({{{"Id", "1"}, {"ShopCode", "ExchangeCash"}},
                               {{"Id", "6"}, {"ShopCode", "ExchangeCash"}},
                               {{"Id", "2"}, {"ShopCode", "GetPearl"}},
                               {{"Id", "3"}, {"ShopCode", "AdvFree"}}});
    SetClock(2026, 12, 26, 10, 0);
    manager->RefInitializeDate();
    // The cash count of 4 survives the new day and the added row starts at 0. The free ad count,
    // in contrast, goes back from 1 to 0, and with no gift rows left the gift list becomes empty.
    EXPECT_EQ(shop.exchangeCashBuyCount, (std::vector<int>{4, 0}));
    EXPECT_EQ(shop.shopCashCurrentRatio.size(), 2u);
    EXPECT_EQ(shop.advShopBuyCount, (std::vector<int>{0}));
    EXPECT_EQ(shop.specialGiftAdvCount.size(), 0u);
}

TEST_F(GameManagerDailyTest, TheDefaultKnapsackIsSetUpOncePerAccount) {
    auto manager = Build();
    const auto& knapsack = manager->Model->KnapsackStorage();
    ASSERT_TRUE(Engine::Resources::LoadJson("KnapsackDefaultItem")) << "the shipped default knapsack";
    EXPECT_EQ(knapsack.capacityMax, config.KnapsackDefaultCapacity);
    int total = 0;
    for (const auto& slot : knapsack.Slots)
        total += slot.count;
    // The current capacity counts items, not slots: it is the sum of the slot counts.
    EXPECT_EQ(knapsack.capacityCur, total);
    EXPECT_FALSE(knapsack.Slots.empty());

    // An account that already has a knapsack is left alone, even with its slots empty.
    manager->Model->KnapsackStorage().Slots.clear();
    manager->Model->KnapsackStorage().capacityCur = 0;
    manager->Model->KnapsackStorage().capacityMax = 9;
    manager->RefInitializeDate();
    EXPECT_TRUE(knapsack.Slots.empty());
    EXPECT_EQ(knapsack.capacityMax, 9);
}

TEST_F(GameManagerDailyTest, SignInIsDueOnANewDayAndInTheFirstHotelOnlyPastLevelThree) {
    struct Case {
        const char* name;
        int hotel;
        int level;
        bool signedToday;
        bool due;
    };
    // In hotel 1 the level must be above 3, so 3 fails and 4 passes. Hotel 2 is due even at level
    // 1, unless today's sign-in is already stored.
    const std::vector<Case> cases = {
        {"default hotel at level 3", 1, 3, false, false},
        {"default hotel at level 4", 1, 4, false, true},
        {"another hotel on a new day", 2, 1, false, true},
        {"already signed in today", 2, 9, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the hotel and levels of the previous case would still be stored.
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::SetInt(account + "_Hotel", c.hotel);
        Engine::PlayerPrefs::SetInt(account + "_HotelLvl" + std::to_string(c.hotel), c.level);
        auto manager = Build();
        // Sign-in is recorded as the same account and date stamp that LoadToday returns, so it
        // counts for one account on one day.
        if (c.signedToday) manager->Model->SignInStorage().signInDay = manager->LoadToday();
        EXPECT_EQ(manager->IsSiginDay(), c.due);
    }
}

} // namespace
} // namespace Game::Testing
