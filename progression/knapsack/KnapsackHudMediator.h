#pragma once

#include "framework/ui/Mediator.h"
#include "progression/knapsack/KnapsackHudView.h"

namespace Game::UI::Hud {

// The knapsack (the player's stored items), opened from the developer panel. Declared here;
// the window itself is not built yet (its view is not in the start scene).
class KnapsackHudMediator : public Game::Core::UI::Mediator<KnapsackHudView> {
public:
    void Show() override {}
    void Hide() override {}
};

} // namespace Game::UI::Hud
