#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The level-up window's view (its widgets come with the window).
class LevelUpHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
