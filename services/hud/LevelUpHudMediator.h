#pragma once

#include "framework/ui/Mediator.h"
#include "services/hud/LevelUpHudView.h"

namespace Game::UI::Hud {

// The level-up window, opened with no arguments once the flying stars raised the hotel's level
// (the new level is stored before it opens). Declared here; the window is not built yet.
class LevelUpHudMediator : public Game::Core::UI::Mediator<LevelUpHudView> {
public:
    void Show() override {}
    void Hide() override {}
};

} // namespace Game::UI::Hud
