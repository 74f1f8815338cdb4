// Frame cost of hotel 2 with every venue bought (goal: under 0.5 ms a frame): the authored
// scene with its areas, rooms, toilets, bar, canteen, horse park and all five stalls bought,
// 40 guests walking on the navigation mesh and a guest riding each stall's horse; a stall whose
// ride ended is fed at once and ridden again. The bar's queue is kept full and its bartender
// serves it; a guest sits at each of the six first tables, is served its dishes at once, eats
// and sits down again.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "characters/common/CustomerUnitView.h"
#include "characters/common/UnitController.h"
#include "characters/goods/InventoryController.h"
#include "characters/guests/UnitInCanteenRepastState.h"
#include "characters/guests/UnitInHorseMewsState.h"
#include "characters/guests/UnitWalkToCanteenRepastState.h"
#include "characters/guests/UnitWalkState.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "framework/core/ComponentPoolFactory.h"
#include "places/bar/BarController.h"
#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/common/ItemRepastController.h"
#include "places/common/LineController.h"
#include "places/common/WaiterController.h"
#include "places/toilet/ToiletController.h"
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
constexpr int kDrinkers = 4; // the bar's queue
constexpr int kEaters = 6;   // the tables that come with the canteen
constexpr float kFrameStep = 1.0f / 60.0f;

class BoughtHotelTwo : public Game::Testing::HotelPlacesFixture {
public:
    BoughtHotelTwo() { SetUp(); }
    ~BoughtHotelTwo() override {
        for (auto& guest : walkers) guest->Dispose();
        for (auto& rider : riders) rider->Dispose();
        for (auto& guest : drinkers) guest->Dispose();
        for (auto& guest : eaters) guest->Dispose();
        walkers.clear();
        riders.clear();
        drinkers.clear();
        eaters.clear();
        TearDown();
    }

    bool Fill() {
        for (int area = 1; area <= 3; ++area) SavePurchased(2, 1, EntityType::Area, area);
        for (int room = 1; room <= 8; ++room) SavePurchased(2, 1, EntityType::Room, room);
        for (int toilet = 1; toilet <= 2; ++toilet) SavePurchased(2, 1, EntityType::WC, toilet);
        SavePurchased(2, 1, EntityType::Bar, 1);
        SavePurchased(2, 1, EntityType::Bartender, 1);
        SavePurchased(2, 1, EntityType::Canteen, 1);
        SavePurchased(2, 1, EntityType::HorsePark, 1);
        for (int stall = 1; stall <= 5; ++stall) SavePurchased(2, 1, EntityType::HorseMews, stall);
        Play(2);
        if (!manager || !manager->HorsePark || manager->HorsesMews.size() != 5) return false;
        auto* pool = levelView->GetComponent<Game::Level::Reception::ReceptionModuleView>()->Customers.Get();
        if (!manager->Bar || !manager->Waiter || manager->CanteenRepasts.size() < kEaters) return false;
        for (int i = 0; i < kGuests + 5 + kDrinkers + kEaters; ++i) {
            auto figure = pool->Get<Game::Level::CustomerUnitView>();
            figure->transform().SetPosition(Spot(i));
            auto& list = i < kGuests           ? walkers
                         : i < kGuests + 5     ? riders
                         : i < kGuests + 5 + kDrinkers ? drinkers
                                                       : eaters;
            list.push_back(std::make_unique<UnitController>(Engine::Ref<Game::Level::UnitView>(figure.Get()), 0,
                                                            *root, true));
        }
        Walk();
        KeepRiding();
        KeepDrinking();
        KeepEating();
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
    // A served drinker (walking out) takes the bar queue's first free place again.
    void KeepDrinking() {
        Game::Level::LineController& line = *manager->Bar->Line;
        for (auto& guest : drinkers) {
            const bool queued = std::any_of(line.PlaceUnitMap.begin(), line.PlaceUnitMap.end(),
                                            [&](const auto& entry) { return entry.second == guest.get(); });
            if (queued) continue;
            const auto place = line.GetAvailablePlace();
            if (!place) return;
            for (auto& entry : line.PlaceUnitMap)
                if (entry.first == place) entry.second = guest.get();
            guest->IsGotoBar = true;
            guest->SwitchToState(std::make_unique<Game::Level::Unit::UnitWalkState>(place->position()));
        }
    }
    // Each eater keeps to its table: seated again once its meal is over, and its dishes come at once.
    void KeepEating() {
        for (size_t i = 0; i < eaters.size(); ++i) {
            UnitController& guest = *eaters[i];
            Game::Level::CanteenRepastController& table = *manager->CanteenRepasts[i];
            if (dynamic_cast<Game::Level::Unit::UnitInCanteenRepastState*>(guest.CurrentState())) {
                Serve(table);
                continue;
            }
            if (dynamic_cast<Game::Level::Unit::UnitWalkToCanteenRepastState*>(guest.CurrentState()) ||
                !table.IsAvailable)
                continue;
            // After its meal the guest went on (perhaps into a queue): it leaves every queue first.
            ForgetInLines(guest);
            guest.SwitchToState(std::make_unique<Game::Level::Unit::UnitWalkToCanteenRepastState>(&table));
            ++meals;
        }
    }
    void Serve(Game::Level::CanteenRepastController& table) {
        Game::Level::ItemRepastController& dishes = *table.Item;
        for (auto [dish, owed] : {std::pair{Game::Config::InventoryType::Canteen1, dishes.Canteen1Count},
                                  std::pair{Game::Config::InventoryType::Canteen2, dishes.Canteen2Count}}) {
            for (int k = 0; k < owed; ++k) {
                Game::Level::InventoryController good;
                good.Type = dish;
                dishes.FireRepastType(&good);
            }
        }
    }
    void ForgetInLines(const UnitController& guest) {
        std::vector<Game::Level::LineController*> lines{manager->HorsePark->Line, manager->Canteen->Line};
        for (Game::Level::ToiletController* toilet : manager->Toilets) lines.push_back(toilet->Line);
        for (Game::Level::LineController* line : lines)
            if (line)
                for (auto& entry : line->PlaceUnitMap)
                    if (entry.second == &guest) entry.second = nullptr;
    }
    void Frame() { world->RunFrame(kFrameStep); }
    int BarCash() const { return manager->Bar->Model->Cash; }

    std::vector<std::unique_ptr<UnitController>> walkers;
    std::vector<std::unique_ptr<UnitController>> riders;
    std::vector<std::unique_ptr<UnitController>> drinkers;
    std::vector<std::unique_ptr<UnitController>> eaters;
    int round = 0;
    int meals = 0;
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
        level.KeepDrinking();
        level.KeepEating();
        if (++level.frames % 240 == 0) level.Walk();
    }
    state.counters["guests"] = static_cast<double>(level.walkers.size());
    state.counters["rides"] = level.rides;
    state.counters["bar"] = level.BarCash();
    state.counters["meals"] = level.meals;
    Bench::ShowGoal(state, 500, "us");
}
BENCHMARK(BM_BoughtHotelTwoFrame)->Unit(benchmark::kMicrosecond);

} // namespace
