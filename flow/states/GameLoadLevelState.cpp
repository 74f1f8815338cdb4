#include "flow/states/GameLoadLevelState.h"

#include <any>
#include <string>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Context.h"
#include "framework/core/EventManager.h"
#include "flow/LevelView.h"
#include "flow/states/GamePlayState.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/content/IContentService.h"
#include "services/hud/HintUpdateHudMediator.h"
#include "services/hud/SplashScreenHudMediator.h"

namespace Game::States {

using Game::Config::ConstConfig;

Injection::InjectFieldList GameLoadLevelState::InjectFields() const {
    return Injection::Inject<&GameLoadLevelState::_gameStateManager, &GameLoadLevelState::_context,
                             &GameLoadLevelState::_hudManager, &GameLoadLevelState::_config>();
}

void GameLoadLevelState::Initialize() {
    // A load that follows the last one within its splash time (a reload in play's first frames)
    // closes that splash first: two open splashes would each load the hotel's scene.
    _hudManager->HideAdditional<Game::UI::Hud::SplashScreenHudMediator>();
    if (LoadResourceController::IsHotFixPattern) {
        if (_context->Contains(typeid(Game::Content::IContentService))) {
            AskForContent();
            return;
        }
        // Without a content service the scenes that ship with the build are all there is, so
        // the level loads behind the splash window like the built-in path.
        Engine::Log::Warning("downloadable hotel scenes are not available; loading the built-in scene");
    }
    _hudManager->ShowAdditional<Game::UI::Hud::SplashScreenHudMediator>();
    InitializeClick();
}

void GameLoadLevelState::AskForContent() {
    StoreHotel();
    ListenForScenes();
    UnloadHotelScenes();
    const std::string key = std::to_string(_hotel);
    auto& service = _context->Get<Game::Content::IContentService>();
    // The answer may come frames later, when this state may be gone: it answers only while the
    // token is alive.
    _asking = std::make_shared<bool>(true);
    std::weak_ptr<bool> asking = _asking;
    service.GetNeedLoadAsset({{key}, [this, key, asking](const Game::Content::ContentProgress& report) {
                                  if (asking.expired()) return; // the state was left meanwhile
                                  // A size that could not be asked for is offered as an update:
                                  // the prompt's download tells whether the content is there.
                                  if (report.isupdate || !report.isrequest) {
                                      _hudManager->ShowAdditional<Game::UI::Hud::HintUpdateHudMediator>(key);
                                      return;
                                  }
                                  HotLoadScene(key);
                              }});
}

void GameLoadLevelState::HotLoadScene(const std::string& key) {
    auto& service = _context->Get<Game::Content::IContentService>();
    std::shared_ptr<Engine::AsyncOperation> operation = service.LoadSceneAsync(key);
    if (!operation) {
        Engine::Log::Error("no scene could be loaded for hotel " + key);
        return;
    }
    Game::UI::Hud::HintUpdateHudMediator::WatchSceneLoad(*operation, key, *_hudManager, &service);
}

void GameLoadLevelState::InitializeClick() {
    StoreHotel();
    ListenForScenes();
    UnloadHotelScenes();
    LoadScene();
}

void GameLoadLevelState::UnloadHotelScenes() {
    // Every loaded hotel scene goes, a second copy of one included.
    std::vector<Engine::Scene> hotels;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        if (scene.isLoaded() && scene.buildIndex() >= 1 &&
            scene.buildIndex() < Engine::SceneManager::sceneCountInBuildSettings())
            hotels.push_back(scene);
    }
    for (const Engine::Scene& scene : hotels) Engine::SceneManager::UnloadSceneAsync(scene);
}

void GameLoadLevelState::StoreHotel() {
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
    model->SetHotel(_hotel);
    model->Save();
    // The hotel being left is saved whole before the next one loads.
    Engine::PlayerPrefs::WaitUntilFlushed();
}

void GameLoadLevelState::ListenForScenes() {
    if (_listening) return;
    Engine::SceneManager::sceneLoaded += {this, &GameLoadLevelState::OnSceneLoaded};
    _listening = true;
}

void GameLoadLevelState::LoadScene() {
    LoadResourceController::OpeningHotel = _hotel;
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_LoadSceneAsync, std::any(_hotel));
}

void GameLoadLevelState::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode) {
    for (const auto& root : scene.GetRootGameObjects()) {
        auto levelView = root->GetComponent<LevelView>();
        if (!levelView) continue;
        _context->Install(*levelView);
        LoadResourceController::GetInstance().mLevelView = levelView;
        Engine::Log::Info("hotel scene " + std::to_string(_hotel) + " loaded");
        _gameStateManager->SwitchToState<GamePlayState>();
        return;
    }
    Engine::Log::Error("the loaded scene has no level view: " + scene.name());
}

void GameLoadLevelState::Dispose() {
    _asking.reset();
    if (!_listening) return;
    Engine::SceneManager::sceneLoaded -= {this, &GameLoadLevelState::OnSceneLoaded};
    _listening = false;
}

} // namespace Game::States
