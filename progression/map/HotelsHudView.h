#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/ui/BaseHud.h"
#include "progression/map/HotelSlotView.h"

namespace Game::UI::Hud {

// The hotel switch window's view: the close button, the slots' container and the hidden slot
// template the window copies once per hotel at each opening.
class HotelsHudView : public BaseHud {
public:
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::Transform> Container;
    Engine::Ref<HotelSlotView> HotelSlotTemplate;

    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
