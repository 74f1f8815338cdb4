#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"

namespace Game::Config {
class GameConfig;
}

namespace Game::UI::Hud {

// The settings window's view: the switch panel with its five toggles, version, device id and the
// account's log-out button, and the customer-service panel whose two contacts can be copied.
// Each toggle shows its off face (its child "Off") only while it is off. It opens and closes with
// its four canvas groups: the background fades, the upper panels slide from and to 200 units
// above, the lower one from and to 200 units below (0.5 s, OutExpo).
class SettingsHudView : public BaseHud {
public:
    static constexpr float TweenSeconds = 0.5f;
    static constexpr float PanelsDelay = 0.2f;
    static constexpr float SlideDistance = 200.0f;
    static constexpr const char* CopiedToast = "已复制";

    Engine::Ref<Engine::Button> _closeBtnButton;
    Engine::Ref<Engine::Button> _loginButton;
    Engine::Ref<Engine::Button> _linkButton;
    Engine::Ref<Engine::Button> _privacyButton;
    Engine::Ref<Engine::GameObject> _settingUI;
    Engine::Ref<Engine::GameObject> _linkUI;
    Engine::Ref<Engine::Text> _linkPhoneText;
    Engine::Ref<Engine::Text> _linkQQText;
    Engine::Ref<Engine::Button> _copyPhoneButton;
    Engine::Ref<Engine::Button> _copyQQButton;
    Engine::Ref<Engine::Button> _closeLinkButton;
    Engine::Ref<Engine::Toggle> _soundToggle;
    Engine::Ref<Engine::Toggle> _musicToggle;
    Engine::Ref<Engine::Toggle> _hapticToggle;
    Engine::Ref<Engine::Toggle> _glassToggle;
    Engine::Ref<Engine::Toggle> _rockerToggle;
    Engine::Ref<Engine::Text> _versionsText;
    Engine::Ref<Engine::Text> _deviceId;
    Engine::Ref<Engine::Text> _userText;
    Engine::Ref<Engine::Text> _loginText;
    const Game::Config::GameConfig* _config = nullptr;
    PanelType _panelType = PanelType::None;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;

    void SetGameConfig(const Game::Config::GameConfig& config) { _config = &config; }
    void OnRefToggleStateClick(bool sound, bool music, bool haptic, bool glass, bool rocker);
    void OnRefVersionsClick(const std::string& version);
    void SetDeviceId();
    void SetLoginText(bool loggedIn, const std::string& userId = {});
    // A toggle's off face follows its value.
    static void ShowOffFace(const Engine::Toggle& toggle, bool on);

    bool IsLinkShown() const { return _linkUI && _linkUI->activeSelf(); }
    void OnLinkButtonClick();
    void OnCopyPhoneButtonClick();
    void OnCopyQQButtonClick();
    void OnCloseLinkUIClick();

    void TweenOnClick();
    void TweenOffClick(std::function<void()> onClosed);

    void OnEnable() override;
    void OnDisable() override;

private:
    void CopyContact(const std::string& text);
    void ShowSettings();

    std::vector<Engine::Vector2> _rest; // each group's resting anchored position
    Engine::SequenceHandle _tween;
};

} // namespace Game::UI::Hud
