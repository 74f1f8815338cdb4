// Frame cost of hotel 1 with every place bought (goal: under 0.5 ms a frame): the authored
// scene with its areas, rooms, toilets, parking and elevator bought, 40 guests walking on the
// navigation mesh and the parking's queue full, one horse waiting at the barrier. Also the time
// of a hotel switch from hotel 1 to hotel 2 (leaving play, loading, building the new level).
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <chrono>
#include <memory>

#include "characters/common/CustomerUnitView.h"
#include "characters/common/UnitController.h"
#include "characters/guests/UnitWalkState.h"
#include "data/config/ConstConfig.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "engine/core/Random.h"
#include "framework/core/ComponentPoolFactory.h"
#include "framework/core/EventManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/states/GameLoadLevelState.h"
#include "flow/states/GamePlayState.h"
#include "engine/scene/SceneManager.h"
#include "places/reception/ReceptionModuleView.h"
#include "places/parking/ParkingController.h"
#include "places/common/ItemParkingController.h"
#include "places/toilet/ToiletController.h"
#include "tests/places/support/HotelPlacesFixture.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::Config::EntityType;

constexpr int kGuests = 40;
constexpr float kFrameStep = 1.0f / 60.0f;

class BoughtHotelOne : public Game::Testing::HotelPlacesFixture {
public:
    BoughtHotelOne() { SetUp(); }
    ~BoughtHotelOne() override {
        for (auto& guest : walkers) guest->Dispose();
        walkers.clear();
        TearDown();
    }

    bool Fill() {
        for (int area = 1; area <= 7; ++area) SavePurchased(1, 1, EntityType::Area, area);
        for (int room = 1; room <= 20; ++room) SavePurchased(1, 1, EntityType::Room, room);
        for (int toilet = 1; toilet <= 4; ++toilet) SavePurchased(1, 1, EntityType::WC, toilet);
        SavePurchased(1, 1, EntityType::Stable, 1);
        SavePurchased(1, 1, EntityType::Elevator, 2);
        Play(1);
        if (!manager || !manager->Parking || !manager->Parking->Model->IsPurchased) return false;
        RunFrames(2);
        for (int horse = 0; horse < 4; ++horse)
            Events::EventManager::Instance().dispacthEvent(Game::Config::ConstConfig::Event_CreateHorse,
                                                                std::string());
        auto* pool = levelView->GetComponent<Game::Level::Reception::ReceptionModuleView>()->Customers.Get();
        for (int i = 0; i < kGuests; ++i) {
            auto figure = pool->Get<Game::Level::CustomerUnitView>();
            figure->transform().SetPosition(Spot(i));
            walkers.push_back(std::make_unique<Game::Level::UnitController>(
                Engine::Ref<Game::Level::UnitView>(figure.Get()), 0, *root, true));
        }
        Walk();
        return RunUntil(60 * 60, [&] { return manager->ContainsItem(manager->Parking->Item()); });
    }
    // Points spread over areas 1 to 4 (x 0 ... 48 along the front row).
    static Engine::Vector3 Spot(int i) { return {static_cast<float>((i * 7) % 56) - 6.0f, 0.0f, -2.0f + (i % 3)}; }
    // Every guest sets off for another point; called again whenever most have arrived.
    void Walk() {
        ++round;
        for (size_t i = 0; i < walkers.size(); ++i)
            walkers[i]->SwitchToState(
                std::make_unique<Game::Level::Unit::UnitWalkState>(Spot(static_cast<int>(i) + round * 11)));
    }
    void Frame() { world->RunFrame(kFrameStep); }
    int Horses() const { return static_cast<int>(manager->ParkingCustomers.size()); }
    int Toilets() const { return static_cast<int>(manager->Toilets.size()); }

    std::vector<std::unique_ptr<Game::Level::UnitController>> walkers;
    int round = 0;
    int frames = 0;

private:
    void TestBody() override {}
};

void BM_BoughtHotelOneFrame(benchmark::State& state) {
    BoughtHotelOne level;
    if (!level.Fill()) {
        state.SkipWithError("hotel 1 did not fill");
        return;
    }
    for (auto _ : state) {
        level.Frame();
        if (++level.frames % 240 == 0) level.Walk();
    }
    state.counters["guests"] = static_cast<double>(level.walkers.size());
    state.counters["horses"] = level.Horses();
    state.counters["toilets"] = level.Toilets();
    Bench::ShowGoal(state, 500, "us");
}
BENCHMARK(BM_BoughtHotelOneFrame)->Unit(benchmark::kMicrosecond);

// Leaving hotel 1 for hotel 2 as the world map does, until hotel 2 is played: the wall time of
// the frames (the splash window holds the load for its 3 s of game time).
void BM_SwitchHotelOneToTwo(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TestSupport::TempDataFolder data;
        Game::LoadResourceController::ResetForTests();
        auto launch = std::make_unique<TestSupport::GameLaunch>(data.path(), Game::LaunchOptions{});
        const auto playing = [&](int hotel) {
            auto* start = launch->Start();
            auto* manager = Game::LoadResourceController::GetInstance().mGameManager;
            return start && start->StateManager() &&
                   dynamic_cast<Game::States::GamePlayState*>(start->StateManager()->Current()) &&
                   Engine::SceneManager::GetSceneByBuildIndex(hotel).isLoaded() && manager &&
                   manager->Model->Hotel() == hotel;
        };
        if (!launch->RunUntil([&] { return playing(1); }) || (launch->RunUntil([] { return false; }, 30), false)) {
            state.SkipWithError("hotel 1 did not start");
            return;
        }
        auto* manager = Game::LoadResourceController::GetInstance().mGameManager;
        manager->Model->SetHotel(2);
        manager->Model->Save();
        state.ResumeTiming();
        launch->Start()->StateManager()->SwitchToState(std::make_unique<Game::States::GameLoadLevelState>());
        const bool arrived = launch->RunUntil([&] { return playing(2); }, 60 * 10);
        state.PauseTiming();
        if (!arrived) state.SkipWithError("hotel 2 did not load");
        launch.reset();
        Game::LoadResourceController::ResetForTests();
        state.ResumeTiming();
        if (!arrived) return;
    }
}
BENCHMARK(BM_SwitchHotelOneToTwo)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
