#pragma once

#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "platform/developer/DeveloperHudView.h"

class LevelView;
namespace Game {
class GameManager;
} // namespace Game
namespace Game::Managers {
class HudManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::UI::Hud {

// The developer panel, opened from the main HUD's developer button on a developer device (on
// any other it closes itself at once). It edits the current hotel's stars and level (saved at
// every pointer release on it), adds currencies and resets the save; loading the game again
// starts over at the start scene. The joystick is off while it is open.
class DeveloperHudMediator : public Game::Core::UI::Mediator<DeveloperHudView> {
public:
    static constexpr int _cash = 10000;
    static constexpr int _diamond = 100; // pearls
    static constexpr int _gold = 100;    // fame plates
    // Beside the preference database: what a reset leaves of the save it deletes.
    static constexpr const char* ResetBackupFile = "prefs.db.before-reset";

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void Save();
    void OnCloseClick();
    void OnAddCashClick();
    void OnAddDiamondClick();
    void OnAddGoldClick();
    void OnResetClick();
    void OnLoadGameplayClick();

    bool IsDeveloperDevice() const { return _isDeveloperDevice; }

private:
    void Bind(bool on);
    void SetJoystickEnabled(bool enabled);
    void SaveModelAndRedraw();

    Game::Managers::HudManager* _hudManager = nullptr;
    GameManager* _gameManager = nullptr;
    Game::UI::GameView* _gameView = nullptr;
    ::LevelView* _levelView = nullptr;
    bool _isDeveloperDevice = false;
};

} // namespace Game::UI::Hud
