/*
 * Starts the game inside a test process and steps it until a wanted state is reached. GameLaunch
 * sets up the process-wide services, loads the start scene and undoes the services in its
 * destructor; RunUntil moves the game on. HotelLaunch adds a fresh services hub and drives hotel
 * loads through the saved model and the state manager.
 */
#include "tests/support/GameLaunch.h"

#include <memory>

#include "channel/ChannelSdk.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/hotpatch/HotPatchRuntime.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/states/GameLoadLevelState.h"
#include "flow/states/GamePlayState.h"
#include "platform/analytics/TapDBUtil.h"
#include "platform/sdk/U8SDKInterface.h"
#include "services/LoadResourceController.h"
#include "tests/support/PlayTest.h"

namespace TestSupport {

// The world is made current and preferences and components are ready before scene 0 loads, because
// its objects may use them as they wake.
GameLaunch::GameLaunch(const std::filesystem::path& dataFolder, Game::LaunchOptions options) {
    world.MakeCurrent();
    Engine::Application::SetPersistentDataPath(dataFolder);
    Engine::Application::ResetQuit();
    Engine::Settings::Reload();
    Engine::PlayerPrefs::Open(dataFolder);
    Engine::UiComponents::Register();
    Game::PrepareLaunch(options);
    loaded = Engine::SceneManager::LoadScene(0);
}

// These services outlive a launch, so each is reset for the next one in the same process. The
// world is a member and is destroyed after this body.
GameLaunch::~GameLaunch() {
    Engine::WebRequest::Shutdown();
    U8SDKInterface::ResetInstance();
    Channel::ChannelSdk::ResetCurrentActivity();
    TapDBUtil::ResetService();
    Engine::PlayerPrefs::Close();
    // A hot-fix patch the launch loaded belongs to this process start only.
    Engine::HotPatchRuntime::Active().Unload();
}

// The predicate is tested before each frame and once more after the last, so even 0 frames give
// one test. Waiting for the network takes real time, up to 10 s a frame, but no game time.
bool GameLaunch::RunUntil(const std::function<bool()>& predicate, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (predicate()) return true;
        Engine::WebRequest::WaitUntilIdle(10.0);
        world.RunFrame(kFrameStep);
    }
    return predicate();
}

// The pointer does not own the object; null when the scene holds no start behaviour.
Game::GameStartBehaviour* GameLaunch::Start() const {
    auto start = Engine::SceneObject::FindObjectOfType<Game::GameStartBehaviour>();
    return start ? start.Get() : nullptr;
}

bool GameLaunch::Playing() const {
    Game::GameStartBehaviour* start = Start();
    return start && start->StateManager() &&
           dynamic_cast<Game::States::GamePlayState*>(start->StateManager()->Current()) != nullptr &&
           Engine::SceneManager::GetSceneByBuildIndex(1).isLoaded();
}

// As HotelLaunch's first base this runs before GameLaunch's constructor, and its destructor runs
// after GameLaunch's, when the world is gone.
FreshServicesHub::FreshServicesHub() {
    Game::LoadResourceController::ResetForTests();
}

FreshServicesHub::~FreshServicesHub() {
    Game::LoadResourceController::ResetForTests();
}

// The hotel number doubles as the scene's build index. The manager is tested for null before its
// model is read.
bool HotelLaunch::PlayingHotel(int hotel) const {
    const Game::LoadResourceController& hub = Hub();
    Game::GameStartBehaviour* start = Start();
    return start && start->StateManager() &&
           dynamic_cast<Game::States::GamePlayState*>(start->StateManager()->Current()) != nullptr &&
           Engine::SceneManager::GetSceneByBuildIndex(hotel).isLoaded() && hub.mGameManager != nullptr &&
           hub.mGameManager->Model->Hotel() == hotel;
}

Game::LoadResourceController& HotelLaunch::Hub() {
    return Game::LoadResourceController::GetInstance();
}

// Needs a game manager in the hub, so wait for PlayingHotel first.
Game::GameManager& HotelLaunch::Manager() const {
    return *Hub().mGameManager;
}

// The model is saved before the switch, so the load finds the new hotel in the save.
bool HotelLaunch::LoadHotel(int hotel) {
    Manager().Model->SetHotel(hotel);
    Manager().Model->Save();
    Start()->StateManager()->SwitchToState(std::make_unique<Game::States::GameLoadLevelState>());
    return RunUntil([&] { return PlayingHotel(hotel); }, 60 * 10);
}

bool HotelLaunch::PlayHotelOnePastItsGuide() {
    if (!RunUntil([&] { return PlayingHotel(1); })) return false;
    // These additions change only the model in memory; LoadHotel's Save stores them before the
    // hotel is loaded again.
    Game::Domain::GameModel& model = *Manager().Model;
    for (const Game::Config::GuideMode& step : Game::Config::GameUIConfig::Load().GuideModeList)
        if (step.hotel == 1) model.GuideModeList.push_back(step);
    Engine::PlayerPrefs::SetInt("TweenCamera1", 1);
    return LoadHotel(1);
}

} // namespace TestSupport
