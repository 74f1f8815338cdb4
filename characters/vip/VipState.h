#pragma once

#include "engine/core/Vector3.h"
#include "framework/core/State.h"

class LevelView;
class CameraController;
class Joystick;

namespace Game {
class GameManager;
}
namespace Game::Core {
class Timer;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::UI {
class GameView;
}
namespace Game::Level {
class VipController;
class VipUnitView;
} // namespace Game::Level

namespace Game::Level::Vip {

// Base of the VIP's states: the VIP, the level's game manager, the timer and the tuning values
// from the VIP's own context; the level view and the game view when the level has them.
class VipState : public Core::State {
public:
    // The guide step during which the camera follows the VIP and its timers wait.
    static constexpr int GuideStep = 23;

    Injection::InjectFieldList InjectFields() const override;

protected:
    ::LevelView* LevelViewOrNull() const;
    UI::GameView* GameViewOrNull() const;
    ::CameraController* Camera() const;
    ::Joystick* PlayerJoystick() const;
    VipUnitView* Figure() const;
    void ShowMarker(bool shown) const;
    // The level's exit point (the figure's own position when the level has none).
    Engine::Vector3 ExitPosition() const;
    // Guide step 23 is done (or the guide is off).
    static bool GuideSettled();

    VipController* _vip = nullptr;
    GameManager* _gameManager = nullptr;
    Core::Timer* _timer = nullptr;
    Config::GameConfig* _config = nullptr;
};

} // namespace Game::Level::Vip
