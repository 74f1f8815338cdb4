#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The sign-in calendar's view (its widgets come with the calendar).
class SignInHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
