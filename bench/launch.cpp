// Launch to play: the start scene, the table download from the file:// content server this
// build generates, the channel login and the hotel-1 scene, on a fresh data folder each time.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include "channel/ChannelSdk.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "flow/GameStartBehaviour.h"
#include "flow/Launch.h"
#include "flow/states/GamePlayState.h"
#include "platform/analytics/TapDBUtil.h"
#include "platform/sdk/U8SDKInterface.h"

#include <filesystem>
#include <random>

namespace {

// Play counts as reached only when the current state is a GamePlayState and scene 1 has loaded
// too. The null checks let the launch loop poll this from the first frame, before the start
// behaviour or its state manager exists.
bool Playing() {
    auto start = Engine::SceneObject::FindObjectOfType<Game::GameStartBehaviour>();
    return start && start->StateManager() &&
           dynamic_cast<Game::States::GamePlayState*>(start->StateManager()->Current()) != nullptr &&
           Engine::SceneManager::GetSceneByBuildIndex(1).isLoaded();
}

void BM_LaunchToPlay(benchmark::State& state) {
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    const auto root =
        std::filesystem::temp_directory_path() / ("bench-launch-" + std::to_string(std::random_device{}()));
    int run = 0;
    // Timing is never paused, so each measured iteration also includes creating the folder,
    // setting up the world and tearing it down.
    for (auto _ : state) {
        const auto folder = root / std::to_string(run++);
        std::filesystem::create_directories(folder);
        {
            Engine::World world;
            world.MakeCurrent();
            Engine::Clock::SetVirtual(0.0);
            Engine::Application::SetPersistentDataPath(folder);
            Engine::PlayerPrefs::Open(folder);
            Engine::UiComponents::Register();
            Game::PrepareLaunch({});
            Engine::SceneManager::LoadScene(0);
            int frames = 0;
            // Playing() is tested before the count, so the loop ends as soon as play is reached;
            // otherwise it gives up after 1000 frames, 1000 / 60 = about 16.7 s of game time.
            while (!Playing() && frames++ < 1000) {
                Engine::WebRequest::WaitUntilIdle(10.0);
                world.RunFrame(1.0f / 60.0f);
            }
            if (!Playing()) state.SkipWithError("the launch did not reach play");
            // These services are static and outlive the world, so they are reset here; otherwise
            // the next iteration would start with this launch's state. The world itself is
            // destroyed after them, at the end of the block.
            Engine::WebRequest::Shutdown();
            U8SDKInterface::ResetInstance();
            Channel::ChannelSdk::ResetCurrentActivity();
            TapDBUtil::ResetService();
            Engine::PlayerPrefs::Close();
        }
    }
    std::filesystem::remove_all(root);
    Engine::Log::SetSink({});
    Bench::ShowGoal(state, 200, "ms");
}
BENCHMARK(BM_LaunchToPlay)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
