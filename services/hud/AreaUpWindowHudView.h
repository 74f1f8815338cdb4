#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The area-upgrade window's view (its widgets come with the window).
class AreaUpWindowHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
