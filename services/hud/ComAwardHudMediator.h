#pragma once

#include <vector>

#include "data/tables/progression/l_AwardConfig.h"
#include "framework/ui/Mediator.h"
#include "services/hud/ComAwardHudView.h"

namespace Game::UI::Hud {

// The award window, opened with the rewards to show and grant. Declared here with its
// argument; the window is not built yet.
class ComAwardHudMediator : public Game::Core::UI::Mediator<ComAwardHudView> {
public:
    explicit ComAwardHudMediator(std::vector<Game::Config::l_AwardConfig> awards)
        : Awards(std::move(awards)) {}
    void Show() override {}
    void Hide() override {}

    std::vector<Game::Config::l_AwardConfig> Awards;
};

} // namespace Game::UI::Hud
