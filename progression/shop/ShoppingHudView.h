#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"
#include "progression/shop/ShoppingItemDailyDealView.h"
#include "progression/shop/ShoppingItemMoneyView.h"
#include "progression/shop/ShoppingItemView.h"
#include "progression/shop/ShoppingSpecialView.h"
#include "services/hud/DateMesageitem.h"

namespace Game::Config {
struct ShoppingStorage;
}

namespace Game::UI::Hud {

// The shop's view: its own top bar and one scrolled column of four sections, top to bottom:
// the two gift cards, the cash packs, the pearl packs and the daily deals, each section a
// panel of ShopGroup with one row view per table row of its kind. Opening fades the backdrop in
// and, from 0.2 s, slides the left and right groups in from 200 units aside (0.5 s, OutExpo);
// then the column scrolls to the section chosen by RefContent. Closing fades and slides them
// out over 0.5 s before its completion runs.
//
// The column scrolls by the anchored y of `_content` inside its parent (the viewport): y = 700
// puts the cash section at the top.
class ShoppingHudView : public BaseHud {
public:
    static constexpr float TweenSeconds = 0.5f;
    static constexpr float SectionSpacing = 20.0f;

    Engine::Ref<DateMesageitem> _dateMsgitem;
    Engine::Ref<Engine::Button> _closeRedButton;
    Engine::Ref<Engine::Text> _youHuiTime;   // the discount countdown line
    Engine::Ref<Engine::GameObject> _ishad; // the free-gift marker of the first daily deal
    Engine::Ref<Engine::RectTransform> _content;
    std::vector<Engine::Ref<ShoppingSpecialView>> _specialView; // 0 the high gift, 1 the surprise gift
    Engine::Ref<Engine::GameObject> _cashItemParent;
    std::vector<Engine::Ref<ShoppingItemView>> _cashItemView;
    Engine::Ref<Engine::GameObject> _pearlItemParent;
    std::vector<Engine::Ref<ShoppingItemMoneyView>> _pearlItemView;
    Engine::Ref<Engine::GameObject> _dailyDealParent;
    std::vector<Engine::Ref<ShoppingItemDailyDealView>> _dailyDealItemView;
    std::vector<Engine::Ref<Engine::RectTransform>> ShopGroup; // the section panels
    std::vector<float> contentArray{0.0f, 0.0f, 700.0f, 1410.0f};
    int TweenIndex = 0;
    PanelType _panelType = PanelType::None;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups; // backdrop, left side, right side

    // Redraws every section from the saved counters; the cash packs and the third deal are
    // worked out anew from the current money-box worth.
    void RefUIClick(Game::Config::ShoppingStorage& storage);
    // Chooses where the column scrolls to once the opening has played: 0 and 1 the top, 2 the
    // cash packs, 3 and above the bottom (measured from the shown sections).
    void RefContent(int index);
    void RefGameTime(const std::string& text);
    // The closing animation; `onClosed` runs at its end, then every group is shown again.
    void TweenOff(std::function<void()> onClosed);
    bool IsClosing() const { return _closing; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawGifts(Game::Config::ShoppingStorage& storage);
    void DrawCash(Game::Config::ShoppingStorage& storage, int box);
    void DrawPearls(Game::Config::ShoppingStorage& storage);
    void DrawDeals(Game::Config::ShoppingStorage& storage, int box);
    void ScrollToChosen();

    Engine::SequenceHandle _tween;
    Engine::TweenHandle _scroll;
    std::vector<Engine::Vector2> _rest;
    bool _closing = false;
};

} // namespace Game::UI::Hud
