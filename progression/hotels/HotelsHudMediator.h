#pragma once

#include "framework/ui/Mediator.h"
#include "progression/hotels/HotelsHudView.h"

namespace Game::UI::Hud {

// The hotel switch window (one slot per hotel), opened with no arguments from the hotel-window
// pad. Declared here; the window itself is not built yet (its view is not in the start scene).
class HotelsHudMediator : public Game::Core::UI::Mediator<HotelsHudView> {
public:
    void Show() override {}
    void Hide() override {}
};

} // namespace Game::UI::Hud
