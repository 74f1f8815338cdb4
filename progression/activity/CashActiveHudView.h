#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The cash-exchange offer's view (its widgets come with the offer).
class CashActiveHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
