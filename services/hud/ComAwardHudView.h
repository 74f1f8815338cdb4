#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The award window's view (its widgets come with the award window).
class ComAwardHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
