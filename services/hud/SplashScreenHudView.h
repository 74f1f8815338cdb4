#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The splash screen over a hotel scene's load: the hotel's picture, the application version,
// the device identifier and a progress bar with its percentage. The device identifier is shown
// on screen only; it is never written to the log.
class SplashScreenHudView : public BaseHud {
public:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _fillBarImage;    // fill 0..1
    Engine::Ref<Engine::Text> _fillBarImageText; // the percentage
    Engine::Ref<Engine::Text> _appVersionText;
    Engine::Ref<Engine::Text> _deviceIDText;

    // Fills the bar and writes its percentage.
    void SetProgress(float value);
    void SetFill(float value);
    void SetAppVersion(const std::string& version);
    void SetIcon(const std::string& sprite);

    void OnEnable() override;
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
