// Frame cost of the main HUD at work (goal: under 100 µs a frame): hotel 1 played from the real
// launch with the HUD open, the top bar counting a cash gain up, 50 stars flying to the bar,
// 10 level notices rising and 50 markers each facing the camera and pulsing. A second case
// measures the same level with the HUD idle, so the HUD's share is the difference.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/behaviours/FacingCamera.h"
#include "services/behaviours/Quanitem.h"
#include "services/hud/GamePlayHudMediator.h"
#include "services/intro/TweenCamera.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::LoadResourceController;

constexpr int kStars = 50;
constexpr int kNotices = 10;
constexpr int kMarkers = 50;
constexpr int kRoundFrames = 60; // a second: the stars and notices are still in the air

class HudAtWork {
public:
    explicit HudAtWork(int markers = kMarkers, int stars = kStars, int notices = kNotices)
        : stars_(stars), notices_(notices) {
        LoadResourceController::ResetForTests();
        launch = std::make_unique<TestSupport::GameLaunch>(data.path(), Game::LaunchOptions{});
        // The intro has flown before: the HUD opens one frame after the level starts.
        Engine::PlayerPrefs::SetInt(Game::Intro::TweenCamera::PrefKey(1), 1);
        Engine::PlayerPrefs::Save();
        ready = launch->RunUntil([&] {
            const Game::GameStartBehaviour* start = launch->Start();
            return start && start->Huds() && Hub().mGameManager &&
                   start->Huds()->IsAdditionalHud<Game::UI::Hud::GamePlayHudMediator>();
        });
        for (int i = 0; i < markers; ++i) {
            Engine::Ref<Engine::GameObject> marker = Engine::GameObject::Create("Marker");
            marker->transform().SetPosition({static_cast<float>(i % 10) - 5.0f, 1.0f, static_cast<float>(i / 10)});
            marker->AddComponent<Game::Behaviours::FacingCamera>();
            marker->AddComponent<Game::Behaviours::Quanitem>();
        }
        Frames(5);
    }
    ~HudAtWork() {
        launch.reset();
        LoadResourceController::ResetForTests();
        Engine::Application::SetPersistentDataPath({});
    }

    static LoadResourceController& Hub() { return LoadResourceController::GetInstance(); }
    void Frames(int count) { launch->RunUntil([] { return false; }, count); }

    // A cash gain to count up, stars bought and notices raised: the loads of one round.
    void StartRound() {
        Game::GameManager& manager = *Hub().mGameManager;
        manager.Model->SetCash(manager.Model->Cash() + 3000);
        manager.Model->SetChanged();
        if (stars_ > 0) manager.FireAddGameProgress({0.0f, 0.0f, 2.0f}, stars_, 0);
        for (int i = 0; i < notices_; ++i) manager.FireNotificationNeedLvl({static_cast<float>(i), 0.0f, 4.0f}, 5);
    }

    TestSupport::TempDataFolder data;
    std::unique_ptr<TestSupport::GameLaunch> launch;
    bool ready = false;

private:
    int stars_;
    int notices_;
};

void BM_HudFrameUnderLoad(benchmark::State& state) {
    HudAtWork hud(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    if (!hud.ready) {
        state.SkipWithError("the main HUD did not open");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame % kRoundFrames == 0) {
            state.PauseTiming();
            hud.StartRound();
            state.ResumeTiming();
        }
        hud.Frames(1);
        ++frame;
    }
    Bench::ShowGoal(state, 100, "us");
}
// Arguments: markers, stars, notices. The first line is the goal's load; the others split it.
BENCHMARK(BM_HudFrameUnderLoad)
    ->Args({kMarkers, kStars, kNotices})
    ->Args({kMarkers, 0, 0})
    ->Args({0, kStars, 0})
    ->Args({0, 0, kNotices})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

void BM_HudFrameIdle(benchmark::State& state) {
    HudAtWork hud;
    if (!hud.ready) {
        state.SkipWithError("the main HUD did not open");
        return;
    }
    for (auto _ : state) hud.Frames(1);
    Bench::ShowGoal(state, 100, "us");
}
BENCHMARK(BM_HudFrameIdle)->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
