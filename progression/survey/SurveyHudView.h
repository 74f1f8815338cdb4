#pragma once

#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The survey window's view (its widgets come with the survey).
class SurveyHudView : public BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
