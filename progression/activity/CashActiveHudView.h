#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"
#include "progression/shop/ShoppingItemView.h"

namespace Game::Config {
struct ShoppingStorage;
}

namespace Game::UI::Hud {

// The cash exchange's view: the discount line, the cash packs (one shop cash row view per
// ExchangeCash row of the table) and the close button. It opens and closes as the shop does
// (SidePanelsTween over its three canvas groups).
class CashActiveHudView : public BaseHud {
public:
    Engine::Ref<Engine::Text> _youHuiTime;
    Engine::Ref<Engine::GameObject> _cashItemParent;
    std::vector<Engine::Ref<ShoppingItemView>> _cashItemView;
    Engine::Ref<Engine::Button> _btnClose;
    PanelType _panelType = PanelType::None;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;

    // Redraws the packs for the current money-box worth (only when there is one row view per
    // cash row).
    void RefUIClick(Game::Config::ShoppingStorage& storage);
    void RefGameTime(const std::string& text);
    void TweenOff(std::function<void()> onClosed);
    bool IsClosing() const { return _closing; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SequenceHandle _tween;
    std::vector<Engine::Vector2> _rest;
    bool _closing = false;
};

} // namespace Game::UI::Hud
