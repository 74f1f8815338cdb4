#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The knapsack's view (its widgets come with the window).
class KnapsackHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
