#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The staff and skins window's view (its widgets come with the window).
class PersonHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
