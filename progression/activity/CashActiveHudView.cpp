/*
 * Draws the cash packs and the countdown text, and slides the window's panels in and out while
 * `_closing` marks a close under way.
 */
#include "progression/activity/CashActiveHudView.h"

#include "services/LoadResourceController.h"
#include "services/hud/GroupFadeSlide.h"
#include "services/hud/SidePanelsTween.h"

namespace Game::UI::Hud {

void CashActiveHudView::RefUIClick(Game::Config::ShoppingStorage& storage) {
    ShoppingItemView::RefPacks(_cashItemParent, _cashItemView, storage,
                               LoadResourceController::GetInstance().GetABoxMoney());
}

void CashActiveHudView::RefGameTime(const std::string& text) {
    if (_youHuiTime) _youHuiTime->text = text;
}

void CashActiveHudView::OnEnable() {
    _closing = false;
    SidePanelsTween::Open(_tween, canvasGroups, _rest, *this);
}

// The flag is cleared before `onClosed` runs, so the callback finds the close finished; an empty
// callback is allowed.
void CashActiveHudView::TweenOff(std::function<void()> onClosed) {
    _closing = true;
    SidePanelsTween::Close(_tween, canvasGroups, _rest, *this, [this, onClosed = std::move(onClosed)] {
        _closing = false;
        if (onClosed) onClosed();
    });
}

// Stops a tween cut off midway and puts the panels back at rest for the next opening.
void CashActiveHudView::OnDisable() {
    _tween.Kill();
    _closing = false;
    GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
}

} // namespace Game::UI::Hud
