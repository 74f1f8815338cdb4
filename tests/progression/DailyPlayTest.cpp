// Play test of the daily windows in the real launch on the device's calendar, pinned by the test
// and running on with game time: the day's tasks renew at 09:00 (the window's countdown reaching
// a full day there), rooms cleaned by the player count for the cleaning task, claims and the
// chest pay and are kept; after midnight the sign-in calendar opens by itself in hotel 1 above
// level 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerView.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "data/model/SignInStorage.h"
#include "data/model/ToDayTaskStorage.h"
#include "data/tables/progression/l_TaskConfig.h"
#include "engine/core/Random.h"
#include "engine/device/LocalClock.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "framework/ui/HudManager.h"
#include "places/common/ItemRoomController.h"
#include "places/room/RoomAvailableState.h"
#include "places/room/RoomController.h"
#include "progression/signin/SignInHudMediator.h"
#include "progression/task/ToDayTaskHudMediator.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Config::TaskType;
using UI::Hud::SignInHudMediator;
using UI::Hud::ToDayTaskHudMediator;

// Pins the device's calendar at a local moment "yyyy-MM-dd HH:mm:ss"; it runs on with game time.
void PinClock(const char* moment) {
    const std::optional<std::time_t> at = Engine::LocalClock::ParseLocal(moment);
    ASSERT_TRUE(at) << moment;
    Engine::LocalClock::Pin(*at);
}

std::string RoomId(int number) {
    return Utilities::MathUtil::GenerateEntityID(1, 1, Config::EnumName(Config::EntityType::Room), number);
}

class DailyPlayTest : public ::testing::Test {
protected:
    DailyPlayTest() { Engine::Random::InitState(1); } // the day's draws as the headless game makes them
    ~DailyPlayTest() override {
        Engine::Input::Reset();
        Engine::LocalClock::Unpin();
    }

    static Managers::HudManager& Huds() { return *LoadResourceController::GetInstance().mHudManager; }
    template <class T> static T* Window() {
        for (int i = 0; i < Huds().AdditionalCount(); ++i)
            if (auto* window = dynamic_cast<const T*>(Huds().AdditionalAt(i))) return const_cast<T*>(window);
        return nullptr;
    }
    Domain::GameModel& Model() const { return *launch.Manager().Model; }
    // The model as stored now.
    std::unique_ptr<Domain::GameModel> Saved() const { return Domain::GameModel::Load(*launch.Manager().Config); }
    Config::ToDayTaskStorage& Tasks() const { return Model().ToDayTaskStorage(); }
    Level::RoomController& Room(int number) const {
        for (Level::RoomController* room : launch.Manager().Rooms)
            if (room->Model->Number == number) return *room;
        throw std::runtime_error("no room " + std::to_string(number));
    }
    void RunSeconds(float seconds) {
        launch.RunUntil([] { return false; }, static_cast<int>(seconds * 60.0f + 0.5f));
    }
    // The player comes back to the game: the daily refresh, then the side buttons.
    void RegainFocus() { launch.Start()->OnApplicationFocus(true); }
    std::string Stamp(int day) const {
        char date[16];
        std::snprintf(date, sizeof date, "2026/12/%02d", day);
        return Model().GetKey(date);
    }

    // The player steps off whatever pad it stands on (a touch of the stick) and onto each pad of
    // the room left to clean, and cleans it there.
    bool PlayerCleans(Level::RoomController& room) {
        for (Level::ItemRoomController* item : room.Items()) {
            if (item->Model().Duration <= 0.0f) continue;
            Engine::ScriptedInputParse touch = Engine::ScriptedInput::Parse("0.0 stick 0 1\n0.05 stick 0 0\n");
            if (!touch.ok()) return false;
            Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(touch.events)));
            RunSeconds(0.03f);
            launch.Manager().Player->GetPlayerView()->SetPosition(item->Transform()->position());
            if (!launch.RunUntil([&] { return item->Model().Duration <= 0.0f; }, 60 * 20)) {
                ADD_FAILURE() << "pad " << item->View->gameObject().name << " left " << item->Model().Duration;
                return false;
            }
        }
        return launch.RunUntil(
            [&] {
                return dynamic_cast<Level::Room::RoomState::RoomAvailableState*>(room.CurrentState()) != nullptr;
            },
            60);
    }

    ToDayTaskHudMediator& OpenTasks() {
        return *LoadResourceController::GetInstance().OpenWindow<ToDayTaskHudMediator>();
    }
    static bool PressRowOf(ToDayTaskHudMediator& window, int taskId) {
        for (const auto& row : window.Slots())
            if (row && row->Data.Id == taskId && row->_button && row->_button->IsInteractable()) {
                row->_button->onClick.Invoke();
                return true;
            }
        return false;
    }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(DailyPlayTest, AtNineTheTasksRenewTheCleaningCountsAndClaimsAndTheChestPay) {
    // Yesterday's list, drawn at ten; rooms 1 to 3 bought and waiting to be cleaned.
    PinClock("2026-12-04 10:00:00");
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    ASSERT_EQ(Tasks().taskInDay, Stamp(4));
    for (int room = 1; room <= 3; ++room) {
        Model().SavePlaceIsPurchased(RoomId(room));
        Model().SavePlaceIsUsed(RoomId(room), 1);
    }
    Model().SaveStar(2);
    Tasks().receivedTask = {Tasks().dayTaskData.at(0).Id};
    Model().Save();

    // Just before nine the next morning: yesterday's list stays.
    PinClock("2026-12-05 08:59:00");
    ASSERT_TRUE(launch.LoadHotel(1));
    EXPECT_EQ(Tasks().taskInDay, Stamp(4)) << "renewed from 09:00 only";
    PinClock("2026-12-05 08:59:30");
    ToDayTaskHudMediator& window = OpenTasks();
    EXPECT_EQ(window.View()->_timeText->text, "0时0分30秒");
    ASSERT_TRUE(launch.RunUntil([&] { return window.View()->_timeText->text == "24时0分0秒"; }, 60 * 32))
        << "at nine a full day to the next renewal; now " << window.View()->_timeText->text;
    Huds().ClearAdditional();
    RegainFocus();
    EXPECT_EQ(Tasks().taskInDay, Stamp(5)) << "the first refresh from nine renews";
    EXPECT_EQ(Tasks().taskInHour, "9");
    EXPECT_TRUE(Tasks().receivedTask.empty());
    EXPECT_FALSE(Tasks().isGet);
    const Config::l_TaskConfig* day = Config::l_TaskConfig::DayRow();
    ASSERT_NE(day, nullptr);
    ASSERT_EQ(static_cast<int>(Tasks().dayTaskData.size()), day->MaxRate);

    // The days go by until the cleaning task heads the list (its target then is one step).
    for (int next = 6; Tasks().dayTaskData.at(0).TaskCode != TaskType::CleanRoom; ++next) {
        ASSERT_LT(next, 6 + 300) << "no day began with the cleaning task";
        std::tm morning{}; // 09:00:05 on day `next` from December on
        morning.tm_year = 2026 - 1900;
        morning.tm_mon = 11;
        morning.tm_mday = next;
        morning.tm_hour = 9;
        morning.tm_sec = 5;
        Engine::LocalClock::Pin(morning);
        RegainFocus();
    }
    Huds().ClearAdditional();
    const Config::l_TaskConfig cleaning = Tasks().dayTaskData.at(0);
    ASSERT_EQ(cleaning.TaskTargetCount, 3) << "one step of the cleaning task";
    for (int room = 1; room <= 3; ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        ASSERT_TRUE(PlayerCleans(Room(room)));
        EXPECT_EQ(Tasks().dayTaskData.at(0).CurrentCount, room) << "counted once the whole room is clean";
    }

    // Claims pay one by one; the chest needs every task claimed.
    const int pearls = Model().Pearl();
    ToDayTaskHudMediator& claims = OpenTasks();
    RunSeconds(1.2f); // the rows have come in
    ASSERT_TRUE(PressRowOf(claims, cleaning.Id));
    EXPECT_EQ(Model().Pearl(), pearls + cleaning.AwardCount);
    EXPECT_EQ(Saved()->Pearl(), pearls + cleaning.AwardCount)
        << "saved with its claim";
    EXPECT_FALSE(PressRowOf(claims, cleaning.Id)) << "claimed once";
    EXPECT_FALSE(claims.View()->_chestButton->IsInteractable()) << "the others are not claimed yet";
    int paid = cleaning.AwardCount;
    for (Config::l_TaskConfig& task : Tasks().dayTaskData)
        task.CurrentCount = std::max(task.CurrentCount, task.TaskTargetCount); // the rest done meanwhile
    Huds().ClearAdditional();
    RunSeconds(0.1f); // the old rows are gone at the frame's end
    ToDayTaskHudMediator& rest = OpenTasks();
    RunSeconds(1.2f);
    for (const Config::l_TaskConfig& task : Tasks().dayTaskData) {
        if (task.Id == cleaning.Id) continue;
        ASSERT_TRUE(PressRowOf(rest, task.Id)) << task.Id;
        paid += task.AwardCount;
    }
    EXPECT_EQ(Model().Pearl(), pearls + paid);
    ASSERT_TRUE(rest.View()->_chestButton->IsInteractable());
    rest.View()->_chestButton->onClick.Invoke();
    EXPECT_EQ(Model().Pearl(), pearls + paid + day->AwardCount);
    ASSERT_TRUE(launch.RunUntil([&] { return Saved()->ToDayTaskStorage().isGet; }, 120))
        << "saved once the chest's pearls have flown in";
    const auto saved = Saved();
    EXPECT_EQ(saved->Pearl(), pearls + paid + day->AwardCount);
    EXPECT_EQ(saved->ToDayTaskStorage().receivedTask.size(), Tasks().dayTaskData.size());
}

TEST_F(DailyPlayTest, AfterMidnightTheSignInOpensByItselfInHotelOneAboveLevelThree) {
    PinClock("2026-12-05 23:59:40");
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    Model().SaveLvl(4);
    Model().SignInStorage().signInDay = Stamp(5); // signed in today already
    RegainFocus();
    RunSeconds(1.0f);
    EXPECT_EQ(Window<SignInHudMediator>(), nullptr) << "signed in today";

    RunSeconds(25.0f); // past midnight
    EXPECT_EQ(Window<SignInHudMediator>(), nullptr) << "nothing opens while the game just runs on";
    RegainFocus();
    ASSERT_TRUE(launch.RunUntil([] { return Window<SignInHudMediator>() != nullptr; }, 60))
        << "the new day's sign-in is due";
    SignInHudMediator& signIn = *Window<SignInHudMediator>();
    ASSERT_FALSE(signIn.Days().empty());
    signIn.View()->_getButton->onClick.Invoke();
    ASSERT_TRUE(launch.RunUntil([] { return Window<SignInHudMediator>() == nullptr; }, 600));
    EXPECT_EQ(Saved()->SignInStorage().signInDay, Stamp(6));

    Model().SaveLvl(3);
    PinClock("2026-12-07 00:00:05");
    RegainFocus();
    RunSeconds(1.0f);
    EXPECT_EQ(Window<SignInHudMediator>(), nullptr) << "in hotel 1 at level 3 the new day asks nothing";
}

} // namespace
} // namespace Game::Testing
