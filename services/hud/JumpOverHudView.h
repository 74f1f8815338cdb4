#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The skip button of the intro flight.
class JumpOverHudView : public BaseHud {
public:
    Engine::Ref<Engine::Button> Btn_Close;

    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
