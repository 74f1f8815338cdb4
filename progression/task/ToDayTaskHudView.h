#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The daily tasks window's view (its widgets come with the window).
class ToDayTaskHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
