#pragma once

#include "framework/ui/Mediator.h"
#include "platform/developer/DeveloperHudView.h"

namespace Game::UI::Hud {

// The developer tools window of the test panel. Declared here; the window itself is not built
// yet (its view is not in the start scene).
class DeveloperHudMediator : public Game::Core::UI::Mediator<DeveloperHudView> {
public:
    void Show() override {}
    void Hide() override {}
};

} // namespace Game::UI::Hud
