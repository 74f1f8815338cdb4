// Frame cost of hotel 1 in full swing (goal: under 100 µs a frame): the authored scene with
// its 20 rooms bought, both desks manned, every queue place taken and a guest in every room.
// The rooms' stays are stretched so the level holds that state while it is measured.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/config/EntityType.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "places/common/LineController.h"
#include "places/reception/ReceptionController.h"
#include "places/reception/ReceptionModule.h"
#include "places/room/RoomController.h"
#include "places/room/RoomOccupiedState.h"
#include "services/LoadResourceController.h"
#include "tests/support/HotelLevelFixture.h"

namespace {

using Game::Config::EntityType;

constexpr int kRooms = 20;
constexpr int kAreas = 7;
constexpr float kFrameStep = 1.0f / 60.0f;

class FullHotelOne : public Game::Testing::HotelLevelFixture {
public:
    FullHotelOne() { SetUp(); }
    ~FullHotelOne() override { TearDown(); }

    // Plays until every room has its guest and every queue place is taken.
    bool Fill() {
        Game::LoadResourceController::IsGuidPattern = false; // a player past the guide
        SaveLevel(1, 1, EntityType::Reception, 0, 2);
        for (int area = 1; area <= kAreas; ++area)
            SavePurchased(1, 1, EntityType::Area, area);
        for (int room = 1; room <= kRooms; ++room)
            SavePurchased(1, 1, EntityType::Room, room);
        if (!Play(1)) return false;
        for (Game::Level::RoomController* room : manager->Rooms)
            room->Model->StayDuration = 1.0e9f;
        return RunUntil(60 * 600, [&] { return OccupiedRooms() == kRooms && QueuesFull(); });
    }
    int OccupiedRooms() const {
        int occupied = 0;
        for (const Game::Level::RoomController* room : manager->Rooms)
            occupied += dynamic_cast<Game::Level::Room::RoomState::RoomOccupiedState*>(room->CurrentState()) != nullptr;
        return occupied;
    }
    bool QueuesFull() const {
        for (size_t line = 0; line < reception->Reception()->Lines().size(); ++line)
            if (Queued(static_cast<int>(line)) <
                static_cast<int>(reception->Reception()->Lines()[line]->PlaceUnitMap.size()))
                return false;
        return true;
    }
    int Guests() const { return static_cast<int>(manager->Customers.size()); }
    int Receptionists() const { return reception->ReceptionistCount(); }
    void Frame() { world->RunFrame(kFrameStep); }

private:
    void TestBody() override {}
};

void BM_HotelOneFrameInFullSwing(benchmark::State& state) {
    FullHotelOne level;
    if (!level.Fill()) {
        state.SkipWithError("hotel 1 did not fill");
        return;
    }
    for (auto _ : state)
        level.Frame();
    state.counters["guests"] = level.Guests();
    state.counters["occupied"] = level.OccupiedRooms();
    state.counters["receptionists"] = level.Receptionists();
}
BENCHMARK(BM_HotelOneFrameInFullSwing)->Unit(benchmark::kMicrosecond);

} // namespace
