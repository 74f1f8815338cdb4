#pragma once

#include "data/model/InventorySlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI::Hud {

// The knapsack's item panel: the clicked slot's item with its name and description, and a
// number of its units to sell (minus and plus, then a confirmed sale). The first instance is
// the one the knapsack uses; a further one removes itself.
class TooltipSystem : public Engine::MonoBehaviour {
public:
    static constexpr const char* SellQuestion = "确认出售{0}个{1}吗？";
    static constexpr const char* SellTitle = "提示";
    static inline Engine::Ref<TooltipSystem> Instance;

    Engine::Ref<Engine::GameObject> tooltipPanel;
    Engine::Ref<Engine::Text> itemNameText;
    Engine::Ref<Engine::Text> itemDescriptionText;
    Engine::Ref<Engine::Image> sellImage;
    Engine::Ref<Engine::Text> sellText;
    Engine::Ref<Engine::Image> sellCashImage;
    Engine::Ref<Engine::Text> sellCashText;
    Engine::Ref<Engine::Button> minusButton, plusButton, sellButton;

    int _slotIndex = 0;
    Config::InventorySlot* _slot = nullptr;
    int _sellCount = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(int slotIndex);
    void Hide();
    void OnClickBtn1(); // minus
    void OnClickBtn2(); // plus
    void OnClickSell();
    void SellSucCallback(bool confirmed);
    void OnClickSellImage() {}

private:
    void ShowSellCount();
    Config::InventorySlot* CurrentSlot();
};

} // namespace Game::UI::Hud
