#pragma once

#include "framework/ui/Mediator.h"
#include "progression/activity/CashActiveHudView.h"

namespace Game::UI::Hud {

// The cash-exchange offer window, opened by the main HUD's cash-gift button. Declared here; the
// offer's content is not built yet (its view is not in the start scene).
class CashActiveHudMediator : public Game::Core::UI::Mediator<CashActiveHudView> {
public:
    void Show() override {}
    void Hide() override {}
};

} // namespace Game::UI::Hud
