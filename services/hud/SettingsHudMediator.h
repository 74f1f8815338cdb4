#pragma once

#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "services/hud/SettingsHudView.h"

namespace Game {
class GameManager;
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

namespace Game::UI::Hud {

// The settings window, opened without arguments by the main HUD's settings button. Every switch
// takes effect and is saved (flushed) at once: sound effects, music, vibration, the zoom slider
// and the on-screen joystick. Logging out hides the window without animation before the channel
// logs out; the privacy policy is offered only on channel "oskiv". It leaves the pads' hold flag
// alone (a window opened over it keeps its own hold).
class SettingsHudMediator : public Game::Core::UI::Mediator<SettingsHudView> {
public:
    static constexpr const char* PrivacyChannel = "oskiv";

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnRefDate();
    void OnSoundToggleClick(bool on);
    void OnMusicToggleClick(bool on);
    void OnHapticToggleClick(bool on);
    void OnGlassToggleClick(bool on);
    void OnRockerToggleClick(bool on);
    void OnCloseButtonClick();
    void OnLoginButtonClick();
    void OnPrivacyButtonClick();
    void ListenPanelSatte();

private:
    void Connect(bool on);

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    Game::Config::GameConfig* _config = nullptr;
    Game::UI::GameView* _gameView = nullptr;
    bool _closing = false;
};

} // namespace Game::UI::Hud
