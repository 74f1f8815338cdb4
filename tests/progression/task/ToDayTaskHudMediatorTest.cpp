// The daily tasks window on its shipped template, over a level on a fresh hub: the rows' faces,
// claims and the chest with what they save, "前往" closing the window (never while it animates),
// and the countdown to the renewal hour.
#include "progression/task/ToDayTaskHudMediator.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ToDayTaskStorage.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "progression/DailyWindows.h"
#include "services/modules/InterfaceComponents.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {
namespace {

using Config::AwardType;
using Config::TaskType;
using UI::Hud::ToDayTaskHudMediator;
using UI::Hud::ToDayTaskHudView;

// Builds one row of today's list. The text is made from the id, so "task 2" on screen tells which
// task a row shows, and the reward is in pearls, so a test reads one balance.
Config::l_TaskConfig Task(int id, TaskType kind, int count, int target, int reward) {
    Config::l_TaskConfig task;
    task.Id = id;
    task.TaskCode = kind;
    task.TaskText = "task " + std::to_string(id);
    task.CurrentCount = count;
    task.TaskTargetCount = target;
    task.AwardCode = AwardType::Pearl;
    task.AwardCount = reward;
    return task;
}

// Opens the daily tasks over a level whose wall clock and timer belong to the test. Each test
// starts from the same three tasks and chest, presses rows by position, and compares the labels
// with the balance and the save.
class ToDayTaskHudTest : public PlayWindowFixture {
protected:
    ToDayTaskHudTest() {
        Level::Interface::RegisterInterfaceComponents();
        UI::Hud::RegisterDailyWindows();
        view = AddWindow<ToDayTaskHudView>("ToDayTaskHud");
        context.Install(timer);
        context.ApplyInstall();
        GameManagerHooks hooks;
        // The hook reads clock each time it is called, so a test can move the time after the level
        // has started.
        hooks.LocalTime = [this] { return clock; };
        StartLevel(std::move(hooks));
        // Today's list: a task met, one under way, one claimed; the chest pays 10 pearls.
        Config::ToDayTaskStorage& tasks = Model().ToDayTaskStorage();
        tasks.dayTask = Task(100, TaskType::None, 0, 0, 10);
        // Task 1 is at 4 of 3, so it is met and past its target. Task 2 is at 1 of 2. Task 3
        // counts as claimed because its id is in receivedTask, not because of its 9 of 9.
        tasks.dayTaskData = {Task(1, TaskType::CleanRoom, 4, 3, 1), Task(2, TaskType::BuildRoom, 1, 2, 2),
                             Task(3, TaskType::SupplyWine, 9, 9, 3)};
        tasks.receivedTask = {3};
        tasks.isGet = false;
    }
    ~ToDayTaskHudTest() override { hudManager.ClearAdditional(); }

    ToDayTaskHudMediator* Open() { return hudManager.ShowAdditional<ToDayTaskHudMediator>(); }
    bool IsOpen() const { return hudManager.IsAdditionalHud<ToDayTaskHudMediator>(); }
    // Child 0 of the rows is the hidden template; the copies follow in the list's order.
    Engine::Ref<Engine::GameObject> RowAt(int index) const {
        // Row 0 is child 1, since the template holds child 0. The index must be below the number
        // of tasks.
        return Engine::Ref<Engine::GameObject>(&view->_container->GetChild(index + 1).gameObject());
    }
    std::string RowText(int index, const std::string& child) const {
        return TextAt(*RowAt(index)->GetComponent<UI::Hud::ToDayTaskItemView>(), child);
    }
    bool PressRow(int index) const {
        return Press(*RowAt(index)->GetComponent<UI::Hud::ToDayTaskItemView>(), "Button");
    }
    // Moves the timer on by 1000 ms and runs it once. The wall clock in clock is separate and
    // stays put, so a test that needs a new time sets it before calling this.
    void TickSecond() {
        milliseconds += 1000.0;
        timer.Update();
    }

    // 08:59:30, half a minute before the renewal at nine. Months in std::tm count from 0, so 11 is
    // December.
    std::tm clock = [] {
        std::tm when{};
        when.tm_year = 126;
        when.tm_mon = 11;
        when.tm_mday = 5;
        when.tm_hour = 8;
        when.tm_min = 59;
        when.tm_sec = 30;
        return when;
    }();
    // Declared before the timer, whose callback reads it, so it already holds 0 when the timer is
    // built.
    double milliseconds = 0.0;
    Core::Timer timer{[this] { return milliseconds; }};
    Engine::Ref<ToDayTaskHudView> view;
};

TEST_F(ToDayTaskHudTest, RowsShowTheirProgressAndTheButtonOfTheirState) {
    Open();
    // The hidden template and three copies.
    ASSERT_EQ(view->_container->childCount(), 4);
    const char* faces[] = {"领取", "前往", "已领取"};
    const char* progress[] = {"3/3", "1/2", "9/9"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(RowText(i, "Button/Label"), faces[i]);
        EXPECT_EQ(RowText(i, "Progress"), progress[i]) << "progress past the target shows the target";
        EXPECT_EQ(RowText(i, "Text"), "task " + std::to_string(i + 1));
    }
    EXPECT_FALSE(CanPress(*RowAt(2)->GetComponent<UI::Hud::ToDayTaskItemView>(), "Button"));
    EXPECT_EQ(TextAt(*view, "Chest/ChestButton/Label"), "未完成");
    EXPECT_EQ(TextAt(*view, "Chest/Count"), "1/3");
    EXPECT_EQ(TextAt(*view, "Time/Text"), "0时0分30秒");
    // Exactly nine o'clock belongs to the new day: the countdown must jump to 24 hours and not
    // stop at zero. The label follows on the next tick.
    clock.tm_min = 0;
    clock.tm_hour = 9;
    clock.tm_sec = 0;
    TickSecond();
    EXPECT_EQ(TextAt(*view, "Time/Text"), "24时0分0秒") << "renewed at nine: a full day to the next";
}

TEST_F(ToDayTaskHudTest, AClaimPaysWithItsSaveAndTheChestOnceEveryTaskIsClaimed) {
    const int pearls = Model().Pearl();
    Open();
    ASSERT_TRUE(PressRow(0));
    EXPECT_EQ(Model().Pearl(), pearls + 1);
    EXPECT_EQ(RowText(0, "Button/Label"), "已领取");
    EXPECT_EQ(TextAt(*view, "Chest/Count"), "2/3");
    const auto saved = Domain::GameModel::Load(config);
    EXPECT_EQ(saved->Pearl(), pearls + 1) << "the reward is on disk";
    // Task 3 was in the list from the start and the new claim is added behind it.
    EXPECT_EQ(saved->ToDayTaskStorage().receivedTask, (std::vector<int>{3, 1})) << "and the claim with it";
    EXPECT_FALSE(PressRow(0)) << "claimed once";
    EXPECT_EQ(TextAt(*view, "Chest/ChestButton/Label"), "未完成") << "a task under way keeps the chest shut";

    // The change is made straight in the model, so the window is closed and opened again to draw
    // its rows from it.
    Model().ToDayTaskStorage().dayTaskData[1].CurrentCount = 2; // the second task is met meanwhile
    hudManager.ClearAdditional();
    // RowAt finds rows by position, so an old row still in the container would be pressed in place
    // of the new one.
    RunFrames(1); // the old rows are gone at the frame's end
    Open();
    ASSERT_TRUE(PressRow(1));
    EXPECT_EQ(TextAt(*view, "Chest/ChestButton/Label"), "领取");
    ASSERT_TRUE(Press(*view, "Chest/ChestButton"));
    // 1 for the first task, 2 for the second and 10 for the chest, 13 in all. Task 3 was claimed
    // beforehand and adds nothing.
    EXPECT_EQ(Model().Pearl(), pearls + 1 + 2 + 10);
    EXPECT_EQ(TextAt(*view, "Chest/ChestButton/Label"), "已领取");
    EXPECT_FALSE(Press(*view, "Chest/ChestButton"));
    EXPECT_EQ(Model().Pearl(), pearls + 13) << "the chest pays once";
    EXPECT_TRUE(Domain::GameModel::Load(config)->ToDayTaskStorage().isGet);
}

TEST_F(ToDayTaskHudTest, AGoRowClosesTheWindowButNotWhileItOpens) {
    Open();
    // Half a second in, the opening animation is still running. The row's button takes the press,
    // but the window must not start to close.
    RunSeconds(0.5f);
    ASSERT_TRUE(PressRow(1));
    // Enough for the opening to end, and also for a wrongly started closing to finish, since the
    // closing below is over within 1.1 s.
    RunSeconds(1.2f);
    EXPECT_TRUE(IsOpen()) << "pressed during the opening animation";
    ASSERT_TRUE(PressRow(1));
    EXPECT_TRUE(IsOpen()) << "closing takes its animation";
    RunSeconds(1.1f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(ToDayTaskHudTest, BeforeTheFirstDrawTheListIsEmptyAndTheChestShut) {
    // With an empty list, none claimed out of none must not count as every task claimed, or the
    // chest would open on a new save.
    Model().ToDayTaskStorage() = {};
    Open();
    EXPECT_EQ(view->_container->childCount(), 1) << "only the hidden template";
    EXPECT_EQ(TextAt(*view, "Chest/ChestButton/Label"), "未完成");
    EXPECT_FALSE(Press(*view, "Chest/ChestButton"));
}

} // namespace
} // namespace Game::Testing
