#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI::Hud {

// One knapsack slot in the window: the item's picture and count, and the selection background.
// Its parts are its children "Icon", "Count" and "SelectBG"; its own button selects it.
class SlotUI : public Engine::MonoBehaviour {
public:
    int slotIndex = 0;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::GameObject> selectBG;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetItem(const std::string& icon, int count);
    void Clear();
    void SetSelectBg(); // hides the selection background
    void OnClick();
};

} // namespace Game::UI::Hud
