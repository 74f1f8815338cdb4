/*
 * Sells packs of cash for pearls and keeps the offer's countdown current while the window is open.
 * Show subscribes to the panel event, the buttons and the one-second tick, then draws the packs
 * from the shared shopping storage. A click on a pack stores its row and index, takes the payment
 * and passes on to OnGetAward, which gives the cash, raises the count and redraws. Hide takes the
 * subscriptions back.
 */
#include "progression/activity/CashActiveHudMediator.h"

#include <string>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "framework/core/EventManager.h"
#include "framework/core/TimeUtil.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "services/LoadResourceController.h"
#include "services/hud/ComAwardHudMediator.h"

namespace Game::UI::Hud {

using Config::AwardType;
using Config::ConstConfig;
using Config::l_ShopConfig;

Injection::InjectFieldList CashActiveHudMediator::InjectFields() const {
    return Injection::Inject<&CashActiveHudMediator::_gameManager, &CashActiveHudMediator::_hudManager,
                             &CashActiveHudMediator::_timer>();
}

// `Storage` is set only once the model and the view are there; until then a purchase click returns
// at once. The direct UpdateTimeClick call fills the countdown without waiting for the first tick.
void CashActiveHudMediator::Show() {
    Events::EventManager::Instance().onEvent(ConstConfig::Event_UiPanelState, this,
                                             [this](const std::any& data) { ListenPanelSatte(data); });
    Bind(true);
    if (_gameManager == nullptr || !_gameManager->Model || View() == nullptr) return;
    Storage = &_gameManager->Model->ShoppingStorage();
    View()->RefUIClick(*Storage);
    UpdateTimeClick();
}

// Adds or removes the same handlers with one flag, so a handler added to one branch belongs in the
// other too. Empty pack references are skipped.
void CashActiveHudMediator::Bind(bool on) {
    CashActiveHudView* view = View();
    if (view == nullptr) return;
    BindClick(view->_btnClose, on, this, &CashActiveHudMediator::CloseRedButtonClick);
    for (const Engine::Ref<ShoppingItemView>& pack : view->_cashItemView) {
        if (!pack) continue;
        if (on)
            pack->ON_BUY_SHOP_CLICK += {this, &CashActiveHudMediator::OnBuyComShopClick};
        else
            pack->ON_BUY_SHOP_CLICK -= {this, &CashActiveHudMediator::OnBuyComShopClick};
    }
    if (_timer == nullptr) return;
    if (on)
        _timer->ONE_SECOND_TICK() += {this, &CashActiveHudMediator::UpdateTimeClick};
    else
        _timer->ONE_SECOND_TICK() -= {this, &CashActiveHudMediator::UpdateTimeClick};
}

// Runs on each tick and reads the time left afresh. Above 0 the text shows the remaining time in
// red; at 0 or below it says that the offer opens at irregular times.
void CashActiveHudMediator::UpdateTimeClick() {
    if (_gameManager == nullptr || !_gameManager->Model || View() == nullptr) return;
    const int left = _gameManager->Model->TimesModel().Dur_Time_ShopCash;
    View()->RefGameTime(left > 0 ? "距离优惠结束还有:<color=red>" + Utilities::TimeUtil::GetTimeFormat(left) +
                                       "</color>"
                                 : "优惠不定时开启中...");
}

// The pack at `index` is trusted for the price only if it holds the same row id. Otherwise, or
// with an index out of range, the price is worked out for the "Shop_Cash" offer, so the price of
// another row is not charged.
int CashActiveHudMediator::ShownPrice(const l_ShopConfig& row, int index) const {
    const CashActiveHudView* view = View();
    if (view != nullptr && index >= 0 && index < static_cast<int>(view->_cashItemView.size())) {
        const Engine::Ref<ShoppingItemView>& pack = view->_cashItemView[static_cast<std::size_t>(index)];
        if (pack && pack->Data.Id == row.Id) return pack->cureentPrice;
    }
    return LoadResourceController::GetInstance().GetActivityPrice(row, ConstConfig::ShopCash, index);
}

// Rows priced in anything but pearls are ignored.
void CashActiveHudMediator::OnBuyComShopClick(const l_ShopConfig& row, int index) {
    if (row.CurrencyCode != AwardType::Pearl || Storage == nullptr) return;
    tempItemConfig = row;
    tempIndex = index;
    // The pearls paid, the cash given and the pack's count reach the disk together.
    Engine::PrefsCommitScope commit;
    // Despite its name, a true answer lets the purchase go on; false returns before anything is
    // given. The scope above stays open through OnGetAward, which keeps payment and grant
    // together.
    if (!LoadResourceController::GetInstance().IsMoneyDeficit(AwardType::Pearl, ShownPrice(row, index),
                                                              false))
        return;
    OnGetAward();
}

// Works from the row and index stored by the click, and does nothing before a first choice.
void CashActiveHudMediator::OnGetAward() {
    if (!tempItemConfig || Storage == nullptr || tempIndex < 0) return;
    Config::l_AwardConfig award;
    award.AwardCode = tempItemConfig->AwardCode;
    award.AwardCount = tempItemConfig->AwardCount; // the cash the pack showed when it was chosen
    LoadResourceController& hub = LoadResourceController::GetInstance();
    {
        Engine::PrefsCommitScope commit;
        hub.OnGetAward(award);
        std::vector<int>& counts = Storage->exchangeCashBuyCount;
        // The list grows to reach the index: with 2 counts and index 4 it becomes 5 long, the new
        // entries start at 0, and the last then goes to 1.
        if (static_cast<int>(counts.size()) <= tempIndex)
            counts.resize(static_cast<std::size_t>(tempIndex) + 1, 0);
        counts[static_cast<std::size_t>(tempIndex)] += 1;
        _gameManager->Model->SetChanged();
        _gameManager->Model->Save();
        Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage,
                                                       _gameManager->Model.get());
    }
    // Redrawn after the count has gone up, so the packs are drawn from the new number.
    if (View() != nullptr) View()->RefUIClick(*Storage);
    // Already granted: the award window only shows the cash flying to the bar.
    hub.OpenWindow<ComAwardHudMediator>(std::vector<Config::l_AwardConfig>{award}, ComAwardMode::ShowOnly);
}

// The event's data is not used; the view's own `_panelType` decides, and only CoerceClose closes
// the window.
void CashActiveHudMediator::ListenPanelSatte(const std::any&) {
    if (View() != nullptr && View()->_panelType == PanelType::CoerceClose) CloseRedButtonClick();
}

// The IsClosing check stops a second click or a forced close from starting another closing tween.
// The window is handed to HideAdditional only when the tween reports its end.
void CashActiveHudMediator::CloseRedButtonClick() {
    CashActiveHudView* view = View();
    if (view == nullptr || view->IsClosing()) return;
    view->TweenOff([this] {
        if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
    });
}

// The event handler captures `this`, so it has to be taken off before the mediator goes away.
void CashActiveHudMediator::Hide() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_UiPanelState, this);
    Bind(false);
    LoadResourceController::GetInstance().RefActionBtn_CashActivity();
}

} // namespace Game::UI::Hud
