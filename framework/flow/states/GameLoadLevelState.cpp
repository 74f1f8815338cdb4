/*
 * Brings the game from launch into a hotel scene. Initialize shows the splash window, settles
 * which hotel to play, subscribes to the engine's scene event and requests the load through the
 * event manager. When a scene arrives, OnSceneLoaded looks for its level view, publishes it and
 * switches to GamePlayState. Dispose ends the subscription.
 */
#include "framework/flow/states/GameLoadLevelState.h"

#include <any>

#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/Context.h"
#include "framework/core/EventManager.h"
#include "framework/flow/LevelView.h"
#include "framework/flow/states/GamePlayState.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/SplashScreenHudMediator.h"

namespace Game::States {

using Game::Config::ConstConfig;

Injection::InjectFieldList GameLoadLevelState::InjectFields() const {
    return Injection::Inject<&GameLoadLevelState::_gameStateManager, &GameLoadLevelState::_context,
                             &GameLoadLevelState::_hudManager, &GameLoadLevelState::_config>();
}

void GameLoadLevelState::Initialize() {
    // This case only logs; both cases go on along the same path.
    if (LoadResourceController::IsHotFixPattern) {
        // Downloadable hotel scenes are not delivered by this build: the scenes ship with it,
        // so the level loads behind the splash window like the built-in path.
        Engine::Log::Warning("downloadable hotel scenes are not available; loading the built-in scene");
    }
    _hudManager->ShowAdditional<Game::UI::Hud::SplashScreenHudMediator>();
    InitializeClick();
}

void GameLoadLevelState::InitializeClick() {
    auto model = Game::Domain::GameModel::Load(*_config);
    _hotel = model->Hotel();
    // A number with no scene in this build (a damaged save, a server default) would leave the
    // splash waiting for ever: such a start plays hotel 1.
    if (_hotel < 1 || _hotel >= Engine::SceneManager::sceneCountInBuildSettings()) {
        Engine::Log::Warning("the stored hotel " + std::to_string(_hotel) +
                             " has no scene in this build; hotel 1 starts instead");
        _hotel = 1;
    }
    Engine::Log::Info("launch: load hotel " + std::to_string(_hotel));
    // Saving the number after the check also replaces an unusable stored one, so the next launch
    // reads a valid hotel.
    model->SetHotel(_hotel);
    model->Save();

    // InitializeClick may run again; the flag keeps the handler from being added twice.
    // Subscribing comes before LoadScene so that the load's completion cannot be missed.
    if (!_listening) {
        Engine::SceneManager::sceneLoaded += {this, &GameLoadLevelState::OnSceneLoaded};
        _listening = true;
    }
    // Hotel scenes still loaded are asked to unload before the new one is requested. The loop
    // starts at 1, which leaves scene 0 loaded.
    for (int index = 1; index < Engine::SceneManager::sceneCountInBuildSettings(); ++index) {
        if (Engine::SceneManager::GetSceneByBuildIndex(index).isLoaded())
            Engine::SceneManager::UnloadSceneAsync(index);
    }
    LoadScene();
}

void GameLoadLevelState::LoadScene() {
    // Set before the event goes out, so its listeners can already read which hotel is opening.
    LoadResourceController::OpeningHotel = _hotel;
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_LoadSceneAsync, std::any(_hotel));
}

void GameLoadLevelState::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode) {
    // Only the components of root objects are looked at, and the first level view found wins.
    for (const auto& root : scene.GetRootGameObjects()) {
        auto levelView = root->GetComponent<LevelView>();
        if (!levelView) continue;
        // The view must be installed before the switch, because GamePlayState asks for a level
        // view among its injected fields.
        _context->Install(*levelView);
        LoadResourceController::GetInstance().mLevelView = levelView;
        Engine::Log::Info("hotel scene " + std::to_string(_hotel) + " loaded");
        _gameStateManager->SwitchToState<GamePlayState>();
        return;
    }
    // Without a level view there is no switch, and this state stays subscribed.
    Engine::Log::Error("the loaded scene has no level view: " + scene.name());
}

void GameLoadLevelState::Dispose() {
    if (!_listening) return;
    Engine::SceneManager::sceneLoaded -= {this, &GameLoadLevelState::OnSceneLoaded};
    _listening = false;
}

} // namespace Game::States
