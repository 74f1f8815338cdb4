#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The level-progress rewards window's view (its widgets come with the window).
class AdsVerLevelProgressHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
