#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The not-enough-cash prompt's view: while it is enabled, its close button raises CLICK_CLOSE
// and its get-cash button CLICK_ADD_CASH.
class NotEnoughCashHudView : public BaseHud {
public:
    Engine::Event<> CLICK_CLOSE;
    Engine::Event<> CLICK_ADD_CASH;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _getCashButton;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseClick() { CLICK_CLOSE.Invoke(); }
    void OnGetCashClick() { CLICK_ADD_CASH.Invoke(); }
};

} // namespace Game::UI::Hud
