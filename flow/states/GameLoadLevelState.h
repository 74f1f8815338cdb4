#pragma once

#include <memory>

#include "engine/scene/SceneManager.h"
#include "flow/states/GameState.h"

namespace Injection {
class Context;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::States {

// Loads the current hotel's scene behind the splash window and, once it is in, installs
// its level view and moves on to play. A hotel switch enters a fresh object of this state.
// When hotels are downloaded (and a content service is installed) it asks the service first
// and opens the update prompt when the hotel's content must be downloaded.
class GameLoadLevelState : public GameState {
public:
    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    // Reads the saved model's hotel, unloads the other hotel scenes and asks for the load.
    void InitializeClick();
    // The downloadable path: the content key is the hotel number in decimal.
    void AskForContent();
    // Loads the delivered scene of the key additively; its end is logged ("场景-{0}-加载结束").
    void HotLoadScene(const std::string& key);
    virtual void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    virtual void LoadScene();

    int Hotel() const { return _hotel; }

protected:
    GameStateManager* _gameStateManager = nullptr;
    Injection::Context* _context = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::Config::GameConfig* _config = nullptr;
    int _hotel = 0;

private:
    // The saved model's hotel, one with a scene in this build, stored back.
    void StoreHotel();
    void ListenForScenes();
    void UnloadHotelScenes();

    bool _listening = false;
    std::shared_ptr<bool> _asking; // alive while a content-size answer is awaited
};

} // namespace Game::States
