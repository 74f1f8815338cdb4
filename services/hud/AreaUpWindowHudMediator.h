#pragma once

#include "framework/ui/Mediator.h"
#include "services/hud/AreaUpWindowHudView.h"

namespace Game::Level {
class AreaModel;
}

namespace Game::UI::Hud {

// The area-upgrade window, opened by the services hub with the area's model. Declared here
// with its argument; the window is not built yet.
class AreaUpWindowHudMediator : public Game::Core::UI::Mediator<AreaUpWindowHudView> {
public:
    explicit AreaUpWindowHudMediator(Game::Level::AreaModel* model) : Model(model) {}
    void Show() override {}
    void Hide() override {}

    Game::Level::AreaModel* Model = nullptr;
};

} // namespace Game::UI::Hud
