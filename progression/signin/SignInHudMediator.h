#pragma once

#include "framework/ui/Mediator.h"
#include "progression/signin/SignInHudView.h"

namespace Game::UI::Hud {

// The daily sign-in calendar, opened by the services hub when the sign-in is due. Declared
// here; the calendar is not built yet.
class SignInHudMediator : public Game::Core::UI::Mediator<SignInHudView> {
public:
    void Show() override {}
    void Hide() override {}
};

} // namespace Game::UI::Hud
