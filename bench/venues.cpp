// Frame cost of hotel 2 with every venue bought (goal: under 0.5 ms a frame): the authored
// scene with its areas, rooms, toilets, bar, canteen, horse park and all five stalls bought,
// 40 guests walking on the navigation mesh and a guest riding each stall's horse; a stall whose
// ride ended is fed at once and ridden again.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "characters/common/CustomerUnitView.h"
#include "characters/common/UnitController.h"
#include "characters/guests/UnitInHorseMewsState.h"
#include "characters/guests/UnitWalkState.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "framework/core/ComponentPoolFactory.h"
#include "places/horse/HorseMewsAvailableState.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseMewsUsedState.h"
#include "places/horse/HorseParkController.h"
#include "places/reception/ReceptionModuleView.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace {

using Game::Config::EntityType;
using Game::Level::HorseMewsController;
using Game::Level::UnitController;

constexpr int kGuests = 40;
constexpr float kFrameStep = 1.0f / 60.0f;

class BoughtHotelTwo : public Game::Testing::HotelPlacesFixture {
public:
    BoughtHotelTwo() { SetUp(); }
    ~BoughtHotelTwo() override {
        for (auto& guest : walkers) guest->Dispose();
        for (auto& rider : riders) rider->Dispose();
        walkers.clear();
        riders.clear();
        TearDown();
    }

    bool Fill() {
        for (int area = 1; area <= 3; ++area) SavePurchased(2, 1, EntityType::Area, area);
        for (int room = 1; room <= 8; ++room) SavePurchased(2, 1, EntityType::Room, room);
        for (int toilet = 1; toilet <= 2; ++toilet) SavePurchased(2, 1, EntityType::WC, toilet);
        SavePurchased(2, 1, EntityType::Bar, 1);
        SavePurchased(2, 1, EntityType::Canteen, 1);
        SavePurchased(2, 1, EntityType::HorsePark, 1);
        for (int stall = 1; stall <= 5; ++stall) SavePurchased(2, 1, EntityType::HorseMews, stall);
        Play(2);
        if (!manager || !manager->HorsePark || manager->HorsesMews.size() != 5) return false;
        auto* pool = levelView->GetComponent<Game::Level::Reception::ReceptionModuleView>()->Customers.Get();
        for (int i = 0; i < kGuests + 5; ++i) {
            auto figure = pool->Get<Game::Level::CustomerUnitView>();
            figure->transform().SetPosition(Spot(i));
            auto& list = i < kGuests ? walkers : riders;
            list.push_back(std::make_unique<UnitController>(Engine::Ref<Game::Level::UnitView>(figure.Get()), 0,
                                                            *root, true));
        }
        Walk();
        KeepRiding();
        return true;
    }
    // Points spread over areas 1 to 3 (x -6 ... 40 along the front row), on the level.
    Engine::Vector3 Spot(int i) const {
        const Engine::Vector3 origin = levelView->transform().position();
        return {origin.x + static_cast<float>((i * 7) % 46) - 6.0f, origin.y, origin.z - 2.0f + (i % 3)};
    }
    // Every walker sets off for another point; called again whenever most have arrived.
    void Walk() {
        ++round;
        for (size_t i = 0; i < walkers.size(); ++i)
            walkers[i]->SwitchToState(
                std::make_unique<Game::Level::Unit::UnitWalkState>(Spot(static_cast<int>(i) + round * 11)));
    }
    // A used stall is fed at once; a free stall gets its rider back on the horse.
    void KeepRiding() {
        for (size_t i = 0; i < manager->HorsesMews.size(); ++i) {
            HorseMewsController& stall = *manager->HorsesMews[i];
            if (dynamic_cast<Game::Level::Horse::HorseMewsStates::HorseMewsUsedState*>(stall.CurrentState())) {
                manager->RemoveItem(stall.Item);
                stall.Item->Model().Duration = 0.0f;
                stall.Item->FireItemFinished();
            }
            if (stall.IsAvailable) {
                stall.IsAvailable = false;
                riders[i]->SwitchToState(std::make_unique<Game::Level::Unit::UnitInHorseMewsState>(&stall));
                ++rides;
            }
        }
    }
    void Frame() { world->RunFrame(kFrameStep); }

    std::vector<std::unique_ptr<UnitController>> walkers;
    std::vector<std::unique_ptr<UnitController>> riders;
    int round = 0;
    int frames = 0;
    int rides = 0;

private:
    void TestBody() override {}
};

void BM_BoughtHotelTwoFrame(benchmark::State& state) {
    BoughtHotelTwo level;
    if (!level.Fill()) {
        state.SkipWithError("hotel 2 did not fill");
        return;
    }
    for (auto _ : state) {
        level.Frame();
        level.KeepRiding();
        if (++level.frames % 240 == 0) level.Walk();
    }
    state.counters["guests"] = static_cast<double>(level.walkers.size());
    state.counters["rides"] = level.rides;
}
BENCHMARK(BM_BoughtHotelTwoFrame)->Unit(benchmark::kMicrosecond);

} // namespace
