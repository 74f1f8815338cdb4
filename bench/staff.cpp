// Frame cost of hotel 1's staff at work, with the places they serve built (goal for the whole
// staff: at most 60 us a frame): the authored scene with areas 1 to 3 and their rooms bought and
// waiting to be cleaned, the three cleaners of those areas hired and cleaning them round after
// round, the stable waiter bought at the parking, and the services hub's pet sitting by the
// player and strolling around. Loaders, the courier and the VIP are not in the game yet.
#include <benchmark/benchmark.h>

#include <memory>

#include "characters/common/PetController.h"
#include "data/config/EntityType.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "places/common/CleanerController.h"
#include "places/room/RoomController.h"
#include "places/room/RoomUsedState.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace {

using Game::Config::EntityType;

constexpr float kFrameStep = 1.0f / 60.0f;
constexpr int kAreas = 3;

class StaffAtWork : public Game::Testing::HotelPlacesFixture {
public:
    StaffAtWork() { SetUp(); }
    ~StaffAtWork() override {
        if (manager) manager->Pet = nullptr;
        pet.reset();
        TearDown();
    }

    bool Fill() {
        for (int area = 1; area <= kAreas; ++area) SavePurchased(1, 1, EntityType::Area, area);
        for (int room = 1; room <= 20; ++room) SavePurchased(1, 1, EntityType::Room, room);
        for (int cleaner = 0; cleaner < kAreas; ++cleaner) SavePurchased(1, 1, EntityType::Cleaner, cleaner);
        SavePurchased(1, 1, EntityType::Stable, 1);
        SavePurchased(1, 1, EntityType::StableWaiter, 1);
        Play(1);
        if (!manager || manager->Cleaners.size() < kAreas || !manager->Waiter) return false;
        MakePlayer({0.0f, 0.0f, -2.0f});
        auto petObject = Engine::Instantiate(Engine::Template::Load("Prefabs/Pet"), Engine::Vector3{1.2f, 0.0f, -2.0f},
                                             Engine::Quaternion::Euler(0, 180, 0));
        pet = Game::Level::PetController::Create(petObject, *root);
        manager->Pet = pet.get();
        Dirty();
        return true;
    }
    // Every bought room of the cleaned areas needs cleaning again.
    void Dirty() {
        for (Game::Level::RoomController* room : manager->Rooms)
            if (room->Model->IsPurchased && room->Model->Area <= kAreas)
                room->SwitchToState(std::make_unique<Game::Level::Room::RoomState::RoomUsedState>());
    }
    void Frame() { world->RunFrame(kFrameStep); }
    int Cleaners() const { return static_cast<int>(manager->Cleaners.size()); }

    std::unique_ptr<Game::Level::PetController> pet;
    int frames = 0;

private:
    void TestBody() override {}
};

void BM_StaffAtWorkFrame(benchmark::State& state) {
    StaffAtWork level;
    if (!level.Fill()) {
        state.SkipWithError("hotel 1's staff did not start");
        return;
    }
    for (auto _ : state) {
        level.Frame();
        if (++level.frames % 1200 == 0) level.Dirty();
    }
    state.counters["cleaners"] = level.Cleaners();
}
BENCHMARK(BM_StaffAtWorkFrame)->Unit(benchmark::kMicrosecond);

} // namespace
