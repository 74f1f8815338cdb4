#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/core/Coroutine.h"
#include "engine/scene/AsyncOperation.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "services/hud/SplashScreenHudView.h"

namespace Game::Config {
class GameConfig;
class GameUIConfig;
} // namespace Game::Config
namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// The splash window over a hotel scene's load. Opened without arguments by the
// level-loading state, it waits for "Event_LoadSceneAsync" (the hotel number,
// an int), loads that build index additively under a 3-second bar and closes
// itself one frame after the scene is in. The bar stops at the first value at
// or above 90 % until the load has finished, and the scene is allowed to
// activate only once the bar has got there.
class SplashScreenHudMediator : public Game::Core::UI::Mediator<SplashScreenHudView> {
public:
    // Starts the additive load of a build index (the engine's scene manager by
    // default).
    using SceneLoader = std::function<std::shared_ptr<Engine::AsyncOperation>(int buildIndex)>;

    static constexpr float LoadBarSeconds = 3.0f;
    static constexpr float ActivationProgress = 0.9f;

    bool IsSceneDone = false; // the bar has reached 90 %; the window closes only once it is set
    SceneLoader LoadScene = DefaultSceneLoader();

    void Show() override;
    void Hide() override;
    // The picture of the saved model's current hotel; no matching hotel keeps the
    // picture.
    void SetIcon();

    Injection::InjectFieldList InjectFields() const override;

    static SceneLoader DefaultSceneLoader();

protected:
    Game::Config::GameConfig* _config = nullptr;
    Game::Config::GameUIConfig* _uiConfig = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    float _duration = 1.0f;
    float _elapsed = 0.0f;

private:
    void OnLoadSceneAsync(const std::any& data);
    Engine::Coroutine LoadSceneRoutine(int hotel);
    void AllowActivationOnceLoaded(Engine::AsyncOperation& operation) const;

    Engine::CoroutineHandle _routine;
};

} // namespace Game::UI::Hud
