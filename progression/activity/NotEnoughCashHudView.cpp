/*
 * Binds the prompt's two buttons when the view is enabled and unbinds the same handlers when it is
 * disabled, so each enable has its matching disable.
 */
#include "progression/activity/NotEnoughCashHudView.h"

#include "framework/ui/WidgetBinding.h"

namespace Game::UI::Hud {

void NotEnoughCashHudView::OnEnable() {
    BindClick(_closeButton, true, this, &NotEnoughCashHudView::OnCloseClick);
    BindClick(_getCashButton, true, this, &NotEnoughCashHudView::OnGetCashClick);
}

void NotEnoughCashHudView::OnDisable() {
    BindClick(_closeButton, false, this, &NotEnoughCashHudView::OnCloseClick);
    BindClick(_getCashButton, false, this, &NotEnoughCashHudView::OnGetCashClick);
}

} // namespace Game::UI::Hud
