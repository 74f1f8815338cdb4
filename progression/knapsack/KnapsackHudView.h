#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "progression/knapsack/SlotUI.h"

namespace Game::UI::Hud {

// The knapsack window's view: the slots' grid, the units held against the capacity, the
// capacity purchase, and the background whose press hides the item panel.
class KnapsackHudView : public BaseHud {
public:
    Engine::Ref<Engine::Transform> slotContainer;
    Engine::Ref<Engine::Text> capacityCurText;
    Engine::Ref<Engine::Text> capacityMaxText;
    Engine::Ref<Engine::Text> capacityAddText;
    Engine::Ref<Engine::Text> capacityCostText;
    Engine::Ref<SlotUI> slotTemplate;
    Engine::Ref<Engine::Button> buyBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> blankBtn;

    void OnEnable() override;
    void OnDisable() override;
    void OnClickBlank();
};

} // namespace Game::UI::Hud
