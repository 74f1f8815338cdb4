// Cost of the award window with 20 rewards: opening (20 items filled and their appearance
// started; the copies are built by the first opening and reused after), the confirm and the close
// after the fade (items hidden for the next opening, the bar's events raised). Goal: under 1 ms a cycle without the save. The grant's save (one committed
// write of the stored preferences) is measured apart, and a full granting cycle shows both.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldComponents.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiComponents.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/ComAwardHudMediator.h"
#include "services/hud/PlayWindows.h"

namespace {

using Game::LoadResourceController;
using Game::Config::AwardType;
using Game::UI::Hud::ComAwardHudMediator;
using Game::UI::Hud::ComAwardMode;

constexpr int kRewards = 20;

// A played level with the start scene's award window, its manager handed to the hub.
class AwardLevel {
public:
    AwardLevel() {
        folder = std::filesystem::temp_directory_path() / "hotel_bench_windows";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Application::SetPersistentDataPath(folder);
        world.MakeCurrent();
        Engine::PlayerPrefs::Open(folder);
        Game::Domain::GameModel::SetLoginAccountSource([] { return std::optional<std::string>("bench"); });
        Engine::WorldComponents::Register();
        Engine::UiComponents::Register();
        Game::UI::Hud::RegisterPlayWindows();

        Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("Game");
        gameView = root->AddComponent<Game::UI::GameView>();
        Engine::Ref<Engine::GameObject> window = Engine::Instantiate(Engine::Template("Windows/ComAwardHud"));
        view = window->GetComponent<Game::UI::Hud::ComAwardHudView>();
        gameView->Huds = {view};
        LoadResourceController::ResetForTests();

        LoadResourceController& hub = LoadResourceController::GetInstance();
        hub.RefNewScene();
        manager = std::make_unique<Game::GameManager>(config);
        context.Install(injector, hudManager, *gameView, *manager, config);
        context.ApplyInstall();
        manager->Enable();
        hub.mGameManager = manager.get();
        hub.mHudManager = &hudManager;
        hub.mGameView = gameView.Get();
        hub.Initialize();

        const AwardType kinds[] = {AwardType::Cash, AwardType::Pearl, AwardType::FamePlate};
        for (int i = 0; i < kRewards; ++i) {
            Game::Config::l_AwardConfig award;
            award.AwardCode = kinds[i % 3];
            award.AwardCount = 10 + i;
            rewards.push_back(award);
        }
    }
    ~AwardLevel() {
        hudManager.ClearAdditional();
        Engine::MainThreadQueue::Drain();
        LoadResourceController::GetInstance().mGameManager = nullptr;
        manager->Dispose();
        manager.reset();
        LoadResourceController::ResetForTests();
        Engine::PlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }

    // Open, confirm, let the fade end, close; then the frame's destroys and releases.
    void Cycle(ComAwardMode mode) {
        ComAwardHudMediator* window = hudManager.ShowAdditional<ComAwardHudMediator>(rewards, mode);
        window->OnSureClick();
        Engine::Tweens::Kill(*view->FirstGroup(), true); // the fade's end closes the window
        world.RunFrame(0.0f);
        Engine::MainThreadQueue::Drain();
    }

    std::filesystem::path folder;
    Engine::World world;
    Game::Config::GameConfig config;
    Injection::Context context;
    Injection::Injector injector{context};
    Game::Managers::HudManager hudManager;
    Engine::Ref<Game::UI::GameView> gameView;
    Engine::Ref<Game::UI::Hud::ComAwardHudView> view;
    std::unique_ptr<Game::GameManager> manager;
    std::vector<Game::Config::l_AwardConfig> rewards;
};

// Rewards already granted: the window's own work, no save.
void BM_AwardWindowCycleWithoutSave(benchmark::State& state) {
    AwardLevel level;
    for (auto _ : state)
        level.Cycle(ComAwardMode::ShowOnly);
    state.counters["open"] = level.hudManager.AdditionalCount();
    Bench::ShowGoal(state, 1000, "us");
}
BENCHMARK(BM_AwardWindowCycleWithoutSave)->Unit(benchmark::kMicrosecond);

// The grant's save alone: the model, changed as a grant changes it, written in one commit (an
// unchanged model is not written again, so each save changes it). The commit's flush to the
// disk runs on the store's writer thread; it is waited for between saves, outside the time.
void BM_AwardGrantSave(benchmark::State& state) {
    AwardLevel level;
    Game::Domain::GameModel& model = *level.manager->Model;
    for (auto _ : state) {
        {
            Engine::PrefsCommitScope commit;
            model.activity_spectial ^= 1;
            model.SetChanged();
            model.Save();
        }
        state.PauseTiming();
        Engine::PlayerPrefs::WaitUntilFlushed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AwardGrantSave)->Unit(benchmark::kMicrosecond);

// A granting cycle: the window, the grant and its save.
void BM_AwardWindowCycleGranting(benchmark::State& state) {
    AwardLevel level;
    for (auto _ : state)
        level.Cycle(ComAwardMode::Grant);
}
BENCHMARK(BM_AwardWindowCycleGranting)->Unit(benchmark::kMicrosecond);

} // namespace
