// Play test of the daily tasks on hotel 1's authored rooms: cleaning a room counts for today's
// cleaning task only when the player cleaned it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "data/model/ToDayTaskStorage.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "places/common/ItemRoomController.h"
#include "places/room/RoomAvailableState.h"
#include "places/room/RoomController.h"
#include "services/LoadResourceController.h"
#include "tests/places/support/TestPadWorker.h"
#include "tests/support/HotelLevelFixture.h"

namespace Game::Testing {
namespace {

class ToDayTaskPlayTest : public HotelLevelFixture {
protected:
    void TearDown() override {
        worker.reset();
        HotelLevelFixture::TearDown();
    }
    // Hotel 1 with room 1 waiting to be cleaned and a cleaning task on today's list.
    void PlayWithADirtyRoom() {
        const std::string room =
            Utilities::MathUtil::GenerateEntityID(1, 1, Config::EnumName(Config::EntityType::Room), 1);
        Engine::PlayerPrefs::SetInt(account + "_isUsedWord" + room, 1);
        ASSERT_TRUE(Play(1));
        LoadResourceController::IsGuidPattern = false; // the task button's guide step is behind the player
        Config::l_TaskConfig task;
        task.Id = 7;
        task.TaskCode = Config::TaskType::CleanRoom;
        task.TaskTargetCount = 1;
        manager->Model->ToDayTaskStorage().dayTaskData = {task};
        worker = std::make_unique<TestPadWorker>(*manager, *timer);
    }
    int Cleaned() const { return manager->Model->ToDayTaskStorage().dayTaskData.at(0).CurrentCount; }
    void CleanRoomOne(bool byThePlayer) {
        for (Level::ItemRoomController* item : Room(1).Items()) {
            if (byThePlayer)
                worker->Clean(*item, config.GetPlayerCleaningTime(0.0f));
            else
                worker->Work(*item);
            ASSERT_TRUE(RunUntil(900, [&] { return !worker->IsBusy(); }));
        }
        ASSERT_NE(dynamic_cast<Level::Room::RoomState::RoomAvailableState*>(Room(1).CurrentState()), nullptr)
            << "the room is clean again";
    }

    std::unique_ptr<TestPadWorker> worker;
};

TEST_F(ToDayTaskPlayTest, ARoomCleanedByThePlayerCountsForTheCleaningTask) {
    PlayWithADirtyRoom();
    CleanRoomOne(true);
    EXPECT_EQ(Cleaned(), 1);
}

TEST_F(ToDayTaskPlayTest, ARoomCleanedByStaffDoesNotCount) {
    PlayWithADirtyRoom();
    CleanRoomOne(false);
    EXPECT_EQ(Cleaned(), 0);
}

} // namespace
} // namespace Game::Testing
