// Cost of the services hub's one-second work in a played level with 100 advert boxes on the
// floor and the three boosters running (goal: under 20 µs per call), of the second on which the
// pet pays (it saves the model: a committed write of the stored preferences), and of a refresh
// of every side button with the saves it makes.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Template.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "services/LoadResourceController.h"

namespace {

using Game::LoadResourceController;
using Game::Config::AdsType;

constexpr int kBoxes = 100;

// A level of hotel 1 handed to the hub, with its tables as a test would load them.
class PlayedLevel {
public:
    explicit PlayedLevel(int petPaysEvery) {
        folder = std::filesystem::temp_directory_path() / "hotel_bench_hub";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Application::SetPersistentDataPath(folder);
        world.MakeCurrent();
        Engine::PlayerPrefs::Open(folder);
        Game::Domain::GameModel::SetLoginAccountSource([] { return std::optional<std::string>("bench"); });
        Game::Config::l_ShopConfig::LoadFromCSV(
            "Id,ProductId,ProductName,ProductDesc,CurrencyCode,Price,AdvPrice,PriceRatio,CanBuyCount,"
            "AwardGroup,"
            "AwardCode,AwardCount,AwardRatio,ShopCode,IsShow,DurationTime,RefreshTime,IsOpenActivity\n"
            "1,a,a,a,Yuan,30,3,0.8,1,0,None,0,1,HighGift,1,24,48,1\n"
            "2,b,b,b,Pearl,30,2,0.8,1,0,None,0,1,SurpriseGift,1,12,24,1\n"
            "3,c,c,c,Pearl,5,0,0.8,5,0,Cash,0,1,ExchangeCash,1,6,24,1\n"
            "4,d,d,d,Yuan,30,0,1,1,0,None,0,1,PassCard,1,2099/1/1,2099/2/1,0\n");

        Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("Game");
        gameView = root->AddComponent<Game::UI::GameView>();
        gameView->Pets = {Engine::Template::FromJson({{"name", "Pet"}}, "Bench/Pet")};
        LoadResourceController::ResetForTests();

        Game::Config::GameConfig& config = Game::Config::GameConfig::Load();
        config.RideTime = config.RideMaxTime = 1 << 30;
        config.PetTime = 1 << 30;
        config.PetGenCashTime = petPaysEvery;
        config.ChickenBloodTime = 1 << 30;

        LoadResourceController& hub = LoadResourceController::GetInstance();
        hub.RefNewScene();
        manager = std::make_unique<Game::GameManager>(config);
        manager->Enable();
        hub.mGameManager = manager.get();
        hub.mGameView = gameView.Get();
        hub.Initialize();
        hub.OnSetIncomeAddition(*manager);

        for (int i = 0; i < kBoxes; ++i)
            boxes.push_back({static_cast<AdsType>(2 + i % 5), {1.0f + static_cast<float>(i % 6), 0, 0}, 1});
        hub.Hooks.AdsBoxesOfKind = [this](AdsType type) {
            ++boxLookups;
            std::vector<Game::ServicesHubHooks::AdsBox> ofKind;
            for (Box& box : boxes)
                if (box.type == type)
                    ofKind.push_back({box.position, box.area, [&box](bool shown) { box.shown = shown; }});
            return ofKind;
        };
        hub.UseNewRide(Game::Config::RideType::Ox, true);
        hub.UsePet();
        hub.UseChickenBlood();
    }
    ~PlayedLevel() {
        LoadResourceController::GetInstance().mGameManager = nullptr;
        manager->Dispose();
        manager.reset();
        LoadResourceController::ResetForTests();
        Engine::PlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }

    struct Box {
        AdsType type;
        Engine::Vector3 position;
        int area;
        bool shown = false;
    };
    std::filesystem::path folder;
    Engine::World world;
    Engine::Ref<Game::UI::GameView> gameView;
    std::unique_ptr<Game::GameManager> manager;
    std::vector<Box> boxes;
    long boxLookups = 0; // how often the hub looked through the floor's boxes
};

// The pet pays on no measured second: the hub's own work, for a player past the guide, so the
// advert boxes' countdowns run out and the hub looks through the floor's boxes at the game's
// pace (the row shows those look-ups per second).
void BM_OneSecondWork(benchmark::State& state) {
    PlayedLevel level(1 << 30);
    LoadResourceController& hub = LoadResourceController::GetInstance();
    const bool guide = LoadResourceController::IsGuidPattern;
    LoadResourceController::IsGuidPattern = false;
    for (auto _ : state)
        hub.OnRefSceneIncom();
    LoadResourceController::IsGuidPattern = guide;
    state.counters["ride_left"] = hub.UsingTime_Ride();
    state.counters["box_lookups_per_second"] =
        static_cast<double>(level.boxLookups) / static_cast<double>(state.iterations());
    Bench::ShowGoal(state, 20, "us");
}
BENCHMARK(BM_OneSecondWork)->Unit(benchmark::kMicrosecond);

// The pet pays on every second: the cost of its saves.
void BM_OneSecondWorkPetPaying(benchmark::State& state) {
    PlayedLevel level(1);
    LoadResourceController& hub = LoadResourceController::GetInstance();
    for (auto _ : state)
        hub.OnRefSceneIncom();
}
BENCHMARK(BM_OneSecondWorkPetPaying)->Unit(benchmark::kMicrosecond);

void BM_EveryButtonRefresh(benchmark::State& state) {
    PlayedLevel level(1 << 30);
    LoadResourceController& hub = LoadResourceController::GetInstance();
    LoadResourceController::IsGuidPattern = false; // every button shows, every refresh runs
    for (auto _ : state)
        hub.RefGamePlayButtonState();
}
BENCHMARK(BM_EveryButtonRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
