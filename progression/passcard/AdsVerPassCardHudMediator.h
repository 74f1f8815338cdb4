#pragma once

#include "framework/ui/Mediator.h"
#include "progression/passcard/AdsVerPassCardHudView.h"

namespace Game::UI::Hud {

// The pass-card window, opened by the main HUD's pass-card button. Declared here; the
// window itself is not built yet (its view is not in the start scene).
class AdsVerPassCardHudMediator : public Game::Core::UI::Mediator<AdsVerPassCardHudView> {
public:
    void Show() override {}
    void Hide() override {}
};

} // namespace Game::UI::Hud
