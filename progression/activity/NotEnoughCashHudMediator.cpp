/*
 * Listens to the prompt view's two events between Show and Hide, and answers both by asking the
 * HUD manager to hide the prompt. Show and Hide must name the same handlers, since Hide removes
 * what Show added.
 */
#include "progression/activity/NotEnoughCashHudMediator.h"

#include "framework/ui/HudManager.h"

namespace Game::UI::Hud {

Injection::InjectFieldList NotEnoughCashHudMediator::InjectFields() const {
    return Injection::Inject<&NotEnoughCashHudMediator::_hudManager>();
}

void NotEnoughCashHudMediator::Show() {
    if (NotEnoughCashHudView* view = View()) {
        view->CLICK_CLOSE += {this, &NotEnoughCashHudMediator::OnClickClose};
        view->CLICK_ADD_CASH += {this, &NotEnoughCashHudMediator::OnClickAddCash};
    }
}

void NotEnoughCashHudMediator::Hide() {
    if (NotEnoughCashHudView* view = View()) {
        view->CLICK_CLOSE -= {this, &NotEnoughCashHudMediator::OnClickClose};
        view->CLICK_ADD_CASH -= {this, &NotEnoughCashHudMediator::OnClickAddCash};
    }
}

void NotEnoughCashHudMediator::OnClickClose() {
    if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
}

// Ends just as OnClickClose does: no cash is added and no other window is opened from here.
void NotEnoughCashHudMediator::OnClickAddCash() {
    if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
}

} // namespace Game::UI::Hud
