/*
 * Feeds the splash screen from outside values: the device identifier is written whenever the view
 * is enabled, the rest when a caller passes it in, and a widget that is not set is skipped.
 */
#include "services/hud/SplashScreenHudView.h"

#include "engine/device/SystemInfo.h"
#include "services/hud/ProgressPercentText.h"

namespace Game::UI::Hud {

void SplashScreenHudView::OnEnable() {
    if (_deviceIDText) _deviceIDText->text = Engine::SystemInfo::deviceUniqueIdentifier();
}

void SplashScreenHudView::SetProgress(float value) {
    SetFill(value);
    if (_fillBarImageText) _fillBarImageText->text = ProgressPercentText(value);
}

// Moves the bar alone: the percentage text keeps what the last SetProgress wrote.
void SplashScreenHudView::SetFill(float value) {
    if (_fillBarImage) _fillBarImage->SetFillAmount(value);
}

void SplashScreenHudView::SetAppVersion(const std::string& version) {
    if (_appVersionText) _appVersionText->text = "v" + version;
}

void SplashScreenHudView::SetIcon(const std::string& sprite) {
    if (_icon) _icon->sprite = sprite;
}

} // namespace Game::UI::Hud
