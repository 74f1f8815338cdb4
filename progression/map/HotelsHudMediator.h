#pragma once

#include "framework/ui/Mediator.h"
#include "progression/map/HotelsHudView.h"

namespace Game::UI::Hud {

// The hotel switch window of the developer panel. Declared here; the window itself is not
// built yet (its view is not in the start scene).
class HotelsHudMediator : public Game::Core::UI::Mediator<HotelsHudView> {
public:
    void Show() override {}
    void Hide() override {}
};

} // namespace Game::UI::Hud
