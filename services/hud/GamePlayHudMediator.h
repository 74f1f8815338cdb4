#pragma once

#include <any>

#include "data/config/ButtonType.h"
#include "data/config/InventoryType.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "services/hud/GamePlayHudView.h"

class CameraController;
class LevelView;

namespace Game {
class GameManager;
class LoadResourceController;
} // namespace Game
namespace Game::Core {
class Timer;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::UI {
class GameView;
}
namespace Game::Level {
class ItemUtilityView;
}

namespace Game::UI::Hud {

// The main HUD: the window that stays open while a hotel is played, opened once per level when
// the intro flight ends and closed when play ends. The services hub decides the side buttons'
// states; this window shows them, dispatches the presses to the windows and the camera, counts
// the timed offers down each second and opens the guide steps that wait for it.
class GamePlayHudMediator : public Game::Core::UI::Mediator<GamePlayHudView> {
public:
    static constexpr int RideKinds = 8; // RideType values, None included
    // Positions of FunctionButtons whose showing runs the cash-exchange countdown.
    static constexpr int CashGiftPosition = 6;
    static constexpr int ShopPosition = 8;

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    // The side buttons' dispatcher (each button's ON_BUTTON_ACTION while the window is open).
    void OnFunctionClick(Config::ButtonType type);
    // The one-second tick.
    void UpdateTimeClick();

    int currentRide = 1; // RideType, the ride last chosen with the ride button
    bool isguid22 = false;
    bool isguid6 = false;

private:
    void SubscribeBus();
    void UnsubscribeBus();
    void SubscribeButtons();
    void UnsubscribeButtons();

    void OnSpecialNeed(const std::any& payload);
    void OnCountDown(const std::any& payload);
    void OnButtonMode(const std::any& payload);
    void OnGlassState(const std::any&) { ApplyStoredSwitches(); }

    void OnSettingsClick();
    void OnDeveloperClick();
    void OnHotelsClick();
    void OnCashAddClick();
    void OnDiamondAddClick();
    void OnGoldAddClick() {}
    void OnCompassClick();
    void OnUseRideClick();
    void OnSpecialTaskClick();
    void OnGlassChanged(float value);
    void OnLevelChanged(int level);
    void OnElevatorPurchased() { ApplyTestButton(); }

    void ApplyStoredSwitches();
    void ApplyLevelMaxima(int level);
    void ApplyTestButton();
    void QueueSpecialNeedGuide();
    void CountDownCashExchange();
    bool JoystickEnabled() const;
    CameraController* Rig() const;
    void ShowOnCamera(Engine::Ref<Engine::Transform> target, float speed, float dwell) const;
    // The goods are in the player's stack.
    bool IsCarried(Config::InventoryType good) const;
    // The storeroom's shelf of those goods; null without a storeroom or such a shelf.
    Level::ItemUtilityView* StoreroomShelfFor(Config::InventoryType good) const;

    LevelView* _levelView = nullptr;
    GameManager* _gameManager = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::Core::Timer* _timer = nullptr;
    Config::GameConfig* _config = nullptr;
    Game::UI::GameView* _gameView = nullptr;
    LoadResourceController* _resInstance = nullptr;
};

} // namespace Game::UI::Hud
