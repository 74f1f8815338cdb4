#pragma once

#include "framework/ui/Mediator.h"
#include "progression/task/ToDayTaskHudView.h"

namespace Game::UI::Hud {

// The daily tasks window, opened by the main HUD's task button. Declared here; the tasks
// window itself is not built yet (its view is not in the start scene).
class ToDayTaskHudMediator : public Game::Core::UI::Mediator<ToDayTaskHudView> {
public:
    void Show() override {}
    void Hide() override {}
};

} // namespace Game::UI::Hud
