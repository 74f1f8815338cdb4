#pragma once

#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Registration.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "flow/GameManagerHooks.h"
#include "flow/LevelModules.h"
#include "flow/states/GameState.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game::Config {
class GameConfig;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::UI {
class GameView;
}
namespace Game::Core {
class Timer;
}
class LevelView;

namespace Game {
class GameManager;
}
namespace Game::Level::Reception {
class ReceptionModule;
}
namespace Game::Level {
class PlayerController;
class PlayerView;
} // namespace Game::Level

namespace Game::States {

// Plays the loaded hotel: builds the level's game manager, hands it to the services hub,
// applies the saved sound switches, creates the player's character from the saved skin with
// the camera rig following it, and builds the level's modules. Leaving it tears the level
// down; the root context and everything saved survive.
class GamePlayState : public GameState {
public:
    GamePlayState();
    ~GamePlayState() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    // The game manager's view of the live services.
    static GameManagerHooks LevelHooks();
    void InitLevelModules();
    // The headless status line shows the hotel, its level, the purse, the pearls, the stored
    // map income and the guests, while the level is played.
    void ShowStatus();
    void DisposeLevelModules();
    // The services hub's one-second work, while the level is played.
    void OnOneSecond();

    GameManager* Manager() const { return _gameManager.get(); }
    // The player's character of this level (also GameManager::Player); none before Initialize,
    // after Dispose, or when the start scene has no player template.
    Level::PlayerController* Player() const { return _player.get(); }
    const Level::LevelModules& Modules() const { return _levelModules; }

private:
    // Builds the character of the saved skin at the position and rotation, makes it the game
    // manager's player and points the camera rig at it.
    void CreatePlayer(Engine::Vector3 position, Engine::Quaternion rotation);
    void FollowPlayerWithCamera();
    // A new skin was put on: the character is rebuilt where the old one stood.
    void OnRefUsePlayer();
    void DisposePlayer();
    // The services hub mounts and dismounts the player's ride and flies the camera through these.
    void WireHubHooks();
    // The joystick takes the player's touches from the frame after play starts (the intro
    // flight and the guide switch it off and on again from there).
    void EnableJoystickNextFrame();
    void EnableJoystick();

    Injection::Injector* _injector = nullptr;
    Injection::Context* _context = nullptr;
    Game::UI::GameView* _gameView = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::Config::GameConfig* _config = nullptr;
    LevelView* _levelView = nullptr;
    Game::Core::Timer* _timer = nullptr;

    std::unique_ptr<GameManager> _gameManager;
    std::unique_ptr<Level::PlayerController> _player;
    Engine::Ref<Level::PlayerView> _playerView;
    Level::LevelModules _levelModules;
    Level::Reception::ReceptionModule* _receptionModule = nullptr;
    // Everything play registered outside itself, undone when play ends (and, declared last,
    // before the level's objects go should the state itself end first).
    Engine::Registration _joystickWait;
    Engine::Registrations _registrations;
};

} // namespace Game::States
