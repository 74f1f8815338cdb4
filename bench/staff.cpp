// Frame cost of hotel 1's staff at work, with the places they serve built (goal for the whole
// staff: at most 60 us a frame): the authored scene with areas 1 to 3 and their rooms bought and
// waiting to be cleaned, the three cleaners of those areas hired and cleaning them round after
// round, the stable waiter bought at the parking, the services hub's pet sitting by the player
// and strolling around, and ten hired loaders (area 2's three and seven copies of them) carrying
// wine from the storeroom to the cabins of toilets 1 and 3, which run dry again and again; the
// courier hired for good, and the VIP served each time it comes home, dropping coins all the way.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <memory>

#include "characters/common/PetController.h"
#include "characters/courier/RunBrotherController.h"
#include "characters/vip/VipController.h"
#include "characters/vip/VipIdleState.h"
#include "data/model/GameModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "places/common/ItemToiletController.h"
#include "places/common/LoaderController.h"
#include "places/common/LoaderView.h"
#include "places/toilet/ToiletController.h"
#include "places/utility/UtilityModuleView.h"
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
constexpr int kLoaders = 10;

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
        for (int toilet : {1, 3}) SavePurchased(1, 1, EntityType::WC, toilet);
        for (int loader = 1; loader <= 3; ++loader) SavePurchased(1, 1, EntityType::Loader, loader);
        Engine::PlayerPrefs::SetInt(account + "_Key_StarBuild1", 20); // the storeroom opens
        beforeModules = [this] { AddLoaders(); };
        config.VIPShowTime = 1;
        Play(1);
        if (!manager || manager->Cleaners.size() < kAreas || !manager->Waiter ||
            static_cast<int>(manager->Loaders.size()) < kLoaders || !manager->RunBrother || !manager->Vip)
            return false;
        manager->RunBrother->FireStaffPurchased();
        manager->Model->TimesModel().Dur_Time_RunBrother = 1 << 30;
        MakePlayer({0.0f, 0.0f, -2.0f});
        auto petObject = Engine::Instantiate(Engine::Template::Load("Prefabs/Pet"), Engine::Vector3{1.2f, 0.0f, -2.0f},
                                             Engine::Quaternion::Euler(0, 180, 0));
        pet = Game::Level::PetController::Create(petObject, *root);
        manager->Pet = pet.get();
        Dirty();
        for (Game::Level::ToiletController* toilet : manager->Toilets)
            for (const auto& cabin : toilet->CabinesMap)
                cabin.first->ITEM_FINISHED += {this, [this](Game::Level::ItemController*) { ++deliveries; }};
        return true;
    }
    // Every bought room of the cleaned areas needs cleaning again.
    void Dirty() {
        for (Game::Level::RoomController* room : manager->Rooms)
            if (room->Model->IsPurchased && room->Model->Area <= kAreas)
                room->SwitchToState(std::make_unique<Game::Level::Room::RoomState::RoomUsedState>());
    }
    // Copies of area 2's loaders beside them (they share their rows and saved values), so that
    // ten loaders work.
    void AddLoaders() {
        auto view = levelView->gameObject().GetComponent<Game::Modules::Utility::UtilityModuleView>();
        if (!view || view->LoaderViews.empty()) return;
        const auto originals = view->LoaderViews;
        for (int copy = 0; static_cast<int>(view->LoaderViews.size()) < kLoaders; ++copy) {
            const Game::Level::LoaderView& original = *originals[static_cast<std::size_t>(copy) % originals.size()];
            const Engine::Vector3 at = original.transform().position() + Engine::Vector3{0.0f, 0.0f, static_cast<float>(1 + copy / 3)};
            auto object = Engine::Instantiate(original.gameObject(), at, original.transform().rotation(),
                                              original.transform().parent().Get());
            view->LoaderViews.push_back(object->template GetComponent<Game::Level::LoaderView>());
        }
    }
    // Guests use up every restocked cabin of the bought toilets: each asks for wine again.
    void DryCabins() {
        for (Game::Level::ToiletController* toilet : manager->Toilets) {
            if (!toilet->Model->IsPurchased) continue;
            for (const auto& cabin : toilet->CabinesMap)
                for (int visit = 0; visit < cabin.first->VisitsCountMax && cabin.first->IsAvailable(); ++visit)
                    cabin.first->FireUnitLeftToiletCabine();
        }
    }
    // Served as soon as it waits at home; it drops coins wherever it walks.
    void ServeVip() {
        manager->IsVIPFlyCash = true;
        Game::Level::VipController& vip = *manager->Vip;
        if (dynamic_cast<Game::Level::Vip::VipIdleState*>(vip.CurrentState()) && vip.WalkToRoom()) ++vipVisits;
    }
    void Frame() { world->RunFrame(kFrameStep); }
    int Loaders() const { return static_cast<int>(manager->Loaders.size()); }
    bool CourierHired() const { return manager->RunBrother->IsPurchased; }
    int Cleaners() const { return static_cast<int>(manager->Cleaners.size()); }

    std::unique_ptr<Game::Level::PetController> pet;
    int frames = 0;
    int deliveries = 0;
    int vipVisits = 0;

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
        level.ServeVip();
        level.Frame();
        if (++level.frames % 1200 == 0) level.Dirty();
        if (level.frames % 300 == 0) level.DryCabins();
    }
    state.counters["cleaners"] = level.Cleaners();
    state.counters["loaders"] = level.Loaders();
    state.counters["vip visits"] = level.vipVisits;
    state.counters["courier hired"] = level.CourierHired();
    state.counters["deliveries/frame"] = static_cast<double>(level.deliveries) / level.frames;
    Bench::ShowGoal(state, 60, "us");
}
BENCHMARK(BM_StaffAtWorkFrame)->Unit(benchmark::kMicrosecond);

} // namespace
