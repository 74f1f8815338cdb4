#pragma once

#include "framework/ui/Mediator.h"
#include "progression/person/PersonHudView.h"

namespace Game::UI::Hud {

// The staff and skins window, opened on a tab. Declared here with its argument; the window
// itself is not built yet (its view is not in the start scene).
class PersonHudMediator : public Game::Core::UI::Mediator<PersonHudView> {
public:
    explicit PersonHudMediator(int tab) : Tab(tab) {}
    void Show() override {}
    void Hide() override {}

    int Tab;
};

} // namespace Game::UI::Hud
