// Frame cost of hotel 1 in full swing (goal: under 100 µs a frame): the authored scene with
// its 20 rooms bought, both desks manned and its cleaners hired.
// After two minutes of play the level is measured as it runs: guests arrive, queue, stay and
// leave, rooms are cleaned (the row shows how many guests moved on an average frame).
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "characters/common/UnitController.h"
#include "characters/common/UnitView.h"
#include "data/config/EntityType.h"
#include "engine/core/Vector3.h"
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

    // Plays two minutes with every room bought, both desks manned and the cleaners hired.
    bool Fill() {
        Game::LoadResourceController::IsGuidPattern = false; // a player past the guide
        SaveLevel(1, 1, EntityType::Reception, 0, 2);
        for (int area = 1; area <= kAreas; ++area)
            SavePurchased(1, 1, EntityType::Area, area);
        for (int room = 1; room <= kRooms; ++room)
            SavePurchased(1, 1, EntityType::Room, room);
        for (int cleaner = 0; cleaner < kAreas; ++cleaner)
            SavePurchased(1, 1, EntityType::Cleaner, cleaner);
        if (!Play(1)) return false;
        // Two minutes of play bring the guests in: from then on they come, stay and go.
        RunUntil(60 * 120, [] { return false; });
        return OccupiedRooms() > 0;
    }
    // Guests whose position changed over one frame, averaged over frames.
    double MovingPerFrame(int frames) {
        double moved = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const std::vector<Engine::Vector3> before = Positions();
            Frame();
            const std::vector<Engine::Vector3> after = Positions();
            for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
                moved += Engine::Vector3::Distance(before[i], after[i]) > 0.0f ? 1 : 0;
        }
        return moved / frames;
    }
    int OccupiedRooms() const {
        int occupied = 0;
        for (const Game::Level::RoomController* room : manager->Rooms)
            occupied += dynamic_cast<Game::Level::Room::RoomState::RoomOccupiedState*>(room->CurrentState()) != nullptr;
        return occupied;
    }
    int Guests() const { return static_cast<int>(manager->Customers.size()); }
    int Receptionists() const { return reception->ReceptionistCount(); }
    void Frame() { world->RunFrame(kFrameStep); }

private:
    std::vector<Engine::Vector3> Positions() const {
        std::vector<Engine::Vector3> positions;
        for (const Game::Level::UnitController* guest : manager->Customers)
            if (guest->View) positions.push_back(guest->View->Position());
        return positions;
    }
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
    state.counters["moving"] = level.MovingPerFrame(600);
    state.counters["guests"] = level.Guests();
    state.counters["occupied"] = level.OccupiedRooms();
    state.counters["receptionists"] = level.Receptionists();
    Bench::ShowGoal(state, 100, "us");
}
BENCHMARK(BM_HotelOneFrameInFullSwing)->Unit(benchmark::kMicrosecond);

} // namespace
