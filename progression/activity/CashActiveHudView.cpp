#include "progression/activity/CashActiveHudView.h"

#include "data/tables/progression/l_ShopConfig.h"
#include "services/LoadResourceController.h"
#include "services/hud/GroupFadeSlide.h"

namespace Game::UI::Hud {

using Config::l_ShopConfig;
using Config::ShopType;

void CashActiveHudView::RefUIClick(Game::Config::ShoppingStorage& storage) {
    const int box = LoadResourceController::GetInstance().GetABoxMoney();
    const std::vector<const l_ShopConfig*> rows = l_ShopConfig::OfKind(ShopType::ExchangeCash);
    if (_cashItemParent) _cashItemParent->SetActive(!rows.empty() && rows.front()->IsShow);
    if (rows.empty() || rows.size() != _cashItemView.size()) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!_cashItemView[i]) continue;
        l_ShopConfig pack = *rows[i];
        pack.AwardCount = ShoppingItemView::PackCash(pack, box);
        _cashItemView[i]->RefData(storage, pack, static_cast<int>(i));
    }
}

void CashActiveHudView::RefGameTime(const std::string& text) {
    if (_youHuiTime) _youHuiTime->text = text;
}

void CashActiveHudView::OnEnable() {
    _closing = false;
    GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (std::size_t i = 0; i < canvasGroups.size() && i < 3; ++i) {
        if (!canvasGroups[i]) continue;
        const GroupFadeSlide step =
            i == 0 ? GroupFadeSlide{0.0f, 1.0f, 0.0f, 0.0f, TweenSeconds, std::nullopt}
                   : GroupFadeSlide{0.0f,      1.0f,         i == 1 ? -SideOffset : SideOffset,
                                    SideDelay, TweenSeconds, Engine::Ease::OutExpo,
                                    true};
        step.InsertInto(_tween, *canvasGroups[i], _rest[i]);
    }
}

void CashActiveHudView::TweenOff(std::function<void()> onClosed) {
    _closing = true;
    GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (std::size_t i = 0; i < canvasGroups.size() && i < 3; ++i) {
        if (!canvasGroups[i]) continue;
        const float slide = i == 0 ? 0.0f : i == 1 ? SideOffset : -SideOffset;
        const GroupFadeSlide step{canvasGroups[i]->alpha, 0.0f, slide, 0.0f, TweenSeconds,
                                  Engine::Ease::OutExpo,  true};
        step.InsertInto(_tween, *canvasGroups[i], _rest[i]);
    }
    _tween.OnComplete([this, onClosed = std::move(onClosed)] {
        _closing = false;
        if (onClosed) onClosed();
        GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
    });
}

void CashActiveHudView::OnDisable() {
    _tween.Kill();
    _closing = false;
    GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
}

} // namespace Game::UI::Hud
