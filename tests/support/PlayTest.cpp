/*
 * Steps a world frame by frame without a real clock and gives each engine test a clean start. The
 * EngineTest constructor resets the global time settings and the virtual clock, points the data
 * path at a new temporary folder, and then builds the world and makes it current. RunUntil without
 * a world works on that current one.
 */
#include "tests/support/PlayTest.h"

#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"

namespace TestSupport {

bool RunUntil(Engine::World& world, int frames, const std::function<bool()>& predicate, float frameStep) {
    if (predicate()) return true;
    for (int i = 0; i < frames; ++i) {
        world.RunFrame(frameStep);
        if (predicate()) return true;
    }
    return false;
}

bool RunUntil(int frames, const std::function<bool()>& predicate) {
    return RunUntil(Engine::World::Require(), frames, predicate);
}

void RunFrames(Engine::World& world, int frames, float frameStep) {
    for (int i = 0; i < frames; ++i)
        world.RunFrame(frameStep);
}

TempDataFolder::TempDataFolder() {
    static std::atomic<int> counter{0};
    std::random_device entropy;
    // The process id keeps test processes running side by side apart, and the counter separates
    // the folders of one process.
    const std::string name = "hotel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                             "-" + std::to_string(entropy());
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
}

TempDataFolder::~TempDataFolder() {
    // With an error_code a failed removal is dropped; an exception leaving a destructor would end
    // the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

EngineTest::EngineTest() {
    Engine::Time::timeScale = 1.0f;
    Engine::Time::fixedDeltaTime = 0.02f;
    Engine::Clock::UseVirtual(true);
    Engine::Clock::SetVirtual(0.0);
    Engine::Application::SetPersistentDataPath(dataFolder.path());
    world = std::make_unique<Engine::World>();
    world->MakeCurrent();
}

EngineTest::~EngineTest() {
    world.reset();
}

} // namespace TestSupport
