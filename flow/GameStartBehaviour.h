#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class HudManager;
class Storage;
} // namespace Game::Managers
namespace Game::Content {
class IContentService;
}
namespace Game::States {
class GameStateManager;
}

namespace Game {

// The first game code the start scene runs. It makes the one timer, picks the frame rate,
// builds and fills the root context, then hands over to the online connection sequence or
// starts offline from the cached tables; afterwards it drives the timer from the engine's
// frame callbacks and handles pause, resume and focus. It owns the run's timer, root
// context, injector, game-state machine and window manager.
class GameStartBehaviour : public Engine::MonoBehaviour {
public:
    GameStartBehaviour();
    ~GameStartBehaviour() override;

    static constexpr const char* GameFirstLoadKey = "GameFirstLoad";

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // The frame rate the device score asks for.
    static int FrameCalculate();
    static int GetSystemScore(int systemMemoryMB);
    static int GetProcessorScore(int processorCount);
    static int GetFrequencyScore(int frequencyMHz);
    static int GetGraphicsScore(int graphicsMemoryMB);
    static int FrameRateForScore(int score);

    // True the first time a launch finds no network (it then stores the key).
    static bool IsFristLoad();
    // A launch reached play: its tables are cached, so a later launch without network plays
    // from them (stores the key IsFristLoad looks for).
    static void RememberPlayReached();
    // Parses the cached tables and enters the game; false when there is no cache to parse.
    bool LoadLocalData();
    static void ExitGame(bool isAffirm, const std::string& msg);
    static void SaveCurrentTime();
    static void LoadToday();
    // Hands the guide's path line (object "PathManager", made once and kept) to the services hub.
    static void SetPathNav();

    Injection::Context* Context() const { return _context.get(); }
    Game::Core::Timer* GameTimer() const { return _timer.get(); }
    Game::States::GameStateManager* StateManager() const { return _gameStateManager.get(); }
    Game::Managers::HudManager* Huds() const { return _hudManager.get(); }

private:
    void BuildRootContext();
    void TearDown();
    void ShowFirstLaunchDialog();

    std::unique_ptr<Game::Core::Timer> _timer;
    std::unique_ptr<Game::Managers::Storage> _storage;
    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Injection::Injector> _injector;
    std::unique_ptr<Game::States::GameStateManager> _gameStateManager;
    std::unique_ptr<Game::Managers::HudManager> _hudManager;
    // With downloadable hotel scenes only (the game view's IsHotFix off).
    std::unique_ptr<Game::Content::IContentService> _contentService;
};

} // namespace Game
