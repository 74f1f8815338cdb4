#pragma once

#include "framework/ui/Mediator.h"
#include "progression/activity/SpecialOfferHudView.h"

namespace Game::UI::Hud {

// The surprise-gift offer window, opened by the main HUD and by the services hub. Declared here with
// its closing duty (the automatic pop-ups may go on, the gift buttons redraw); the offer's
// content is not built yet.
class SpecialOfferHudMediator : public Game::Core::UI::Mediator<SpecialOfferHudView> {
public:
    void Show() override {}
    void Hide() override;
};

} // namespace Game::UI::Hud
