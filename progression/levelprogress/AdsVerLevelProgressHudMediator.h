#pragma once

#include "framework/ui/Mediator.h"
#include "progression/levelprogress/AdsVerLevelProgressHudView.h"

namespace Game::UI::Hud {

// The level-progress rewards window, opened by the main HUD's progress button. Declared here;
// the window itself is not built yet (its view is not in the start scene).
class AdsVerLevelProgressHudMediator : public Game::Core::UI::Mediator<AdsVerLevelProgressHudView> {
public:
    void Show() override {}
    void Hide() override {}
};

} // namespace Game::UI::Hud
