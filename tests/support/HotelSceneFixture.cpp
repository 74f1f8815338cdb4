/*
 * Prepares a world, the shipped tables and a game manager so that a hotel's scene can be loaded
 * and stepped frame by frame. SetUp comes first, then StartLevel, which creates the manager and
 * game view and publishes them through the root context and the LoadResourceController hub, then
 * LoadHotel, which adds the scene. The hub is shared by the whole process and holds bare pointers
 * into the level, so TearDown clears them before it destroys anything.
 */
#include "tests/support/HotelSceneFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "characters/camera/CameraController.h"
#include "data/tables/l_TableLoaderHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "flow/LaunchComponents.h"
#include "services/LoadResourceController.h"
#include "tests/support/PlayTest.h"
#include "BuildPaths.h"

namespace Game::Testing {

void HotelSceneFixture::SetUp() {
    GameManagerFixture::SetUp();
    Engine::Time::timeScale = 1.0f;
    Engine::Time::fixedDeltaTime = 0.02f;
    // Time comes from the virtual clock and starts at 0 for each test, so results don't depend on
    // how fast the machine runs.
    Engine::Clock::UseVirtual(true);
    Engine::Clock::SetVirtual(0.0);
    world = std::make_unique<Engine::World>();
    // GameObject::Create takes no world argument, so the world has to be current before StartLevel
    // creates objects.
    world->MakeCurrent();
    // Component types are registered here, ahead of the scene load in LoadHotel.
    Engine::UiComponents::Register();
    RegisterLaunchComponents();
    LoadShippedTables();
}

void HotelSceneFixture::TearDown() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.mGameManager = nullptr;
    hub.mGameView = nullptr;
    manager.reset();
    root.reset();
    world.reset();
    GameManagerFixture::TearDown();
}

void HotelSceneFixture::LoadShippedTables() {
    const auto folder = std::filesystem::path(HOTEL_SOURCE_DIR) / "content" / "tables";
    for (const auto& entry : Config::l_TableLoaderHelper::Entries()) {
        // Entry names carry a common prefix that the CSV file names lack, so it is cut off to find
        // the file.
        const std::string table = entry.name.substr(Config::l_TableLoaderHelper::Prefix.size());
        std::ifstream file(folder / (table + ".csv"), std::ios::binary);
        // A table without a CSV file is passed over, and its loader is not called.
        if (!file) continue;
        std::stringstream text;
        text << file.rdbuf();
        entry.load(text.str());
    }
}

void HotelSceneFixture::StartLevel(int hotel) {
    // The hotel number is written before Build, so it is already in place when the manager is
    // created.
    Engine::PlayerPrefs::SetInt(account + "_Hotel", hotel);
    LoadResourceController::OpeningHotel = hotel;
    manager = Build();
    startScene = Engine::GameObject::Create("GameView");
    gameView = startScene->AddComponent<UI::GameView>();
    gameView->CameraController = startScene->AddComponent<CameraController>();
    root = std::make_unique<Injection::Context>();
    root->Install(*manager, config, *gameView);
    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.mGameManager = manager.get();
    hub.mGameView = gameView.Get();
}

bool HotelSceneFixture::LoadHotel(int hotel) {
    // Captures restore the sink they replaced: the old one goes before a new one is made.
    loadLog.reset();
    loadLog = std::make_unique<Engine::LogCapture>();
    // Additive loading keeps the start scene object and game view that StartLevel has just made.
    const bool loaded = Engine::SceneManager::LoadScene(hotel, Engine::LoadSceneMode::Additive);
    // The frame runs even after a failed load, but the returned value was fixed before it.
    RunFrames(1);
    return loaded;
}

bool HotelSceneFixture::RunUntil(int frames, const std::function<bool()>& predicate) {
    return TestSupport::RunUntil(*world, frames, predicate);
}

void HotelSceneFixture::RunFrames(int frames) {
    TestSupport::RunFrames(*world, frames);
}

} // namespace Game::Testing
