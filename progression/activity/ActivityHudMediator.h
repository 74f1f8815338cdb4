#pragma once

#include "framework/ui/Mediator.h"
#include "progression/activity/ActivityHudView.h"

namespace Game::UI::Hud {

// The high-gift offer window, opened by the main HUD and by the services hub. Declared here with
// its closing duty (the automatic pop-ups may go on, the gift buttons redraw); the offer's
// content is not built yet.
class ActivityHudMediator : public Game::Core::UI::Mediator<ActivityHudView> {
public:
    void Show() override {}
    void Hide() override;
};

} // namespace Game::UI::Hud
