#pragma once

#include "framework/ui/Mediator.h"
#include "services/hud/LoadingHudView.h"

namespace Game::UI::Hud {

// The loading window. Opening and closing only activate and deactivate its view; the
// connection sequence drives the view itself (View()).
class LoadingHudMediator : public Game::Core::UI::Mediator<LoadingHudView> {
public:
    void Show() override;
    void Hide() override;
};

} // namespace Game::UI::Hud
