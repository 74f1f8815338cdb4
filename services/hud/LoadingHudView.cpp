/*
 * Draws loading progress into whichever widgets the scene has set, keeping the tip text in _msg so
 * that it can be written again with each progress update.
 */
#include "services/hud/LoadingHudView.h"

#include "services/hud/ProgressPercentText.h"

namespace Game::UI::Hud {

void LoadingHudView::SetLoadProgressText(const std::string& text) {
    _msg = text;
    ShowTip();
}

void LoadingHudView::SetLoadProgress(float progress) {
    if (_fillBarImage) _fillBarImage->SetFillAmount(progress);
    if (_fillBarImageText) _fillBarImageText->text = ProgressPercentText(progress);
    // Also brings up the default tip if no text was set before.
    ShowTip();
}

void LoadingHudView::SetHintActive(bool active) {
    if (_hint) _hint->SetActive(active);
}

void LoadingHudView::ShowTip() {
    if (_loadingTipText) _loadingTipText->text = _msg;
}

} // namespace Game::UI::Hud
