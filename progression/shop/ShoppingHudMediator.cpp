/*
 * Runs the shop window: it connects the view's buttons, redraws on level changes and timer ticks,
 * and carries out purchases. A press on a row is remembered in tempItemConfig and index, then goes
 * by currency through an advert, a pearl payment or straight on to OnGetAward, where these paths
 * meet. OnGetAward grants, counts, saves and redraws from those two members, so they have to be
 * set first. Show and Hide frame it all, with the shared _open flag telling a late advert answer
 * whether the shop is still up.
 */
#include "progression/shop/ShoppingHudMediator.h"

#include <any>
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
#include "framework/ui/PanelStateListener.h"
#include "framework/ui/WidgetBinding.h"
#include "progression/activity/ActivityHudMediator.h"
#include "progression/activity/SpecialOfferHudMediator.h"
#include "progression/shop/ShopWidgets.h"
#include "services/LoadResourceController.h"
#include "services/hud/ComAwardHudMediator.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;
using Game::Config::ConstConfig;
using Game::Config::l_ShopConfig;
using Game::Config::ShopType;

Injection::InjectFieldList ShoppingHudMediator::InjectFields() const {
    return Injection::Inject<&ShoppingHudMediator::_gameManager, &ShoppingHudMediator::_hudManager,
                             &ShoppingHudMediator::_timer>();
}

// --- Opening and closing ----------------------------------------------------------------------

void ShoppingHudMediator::Show() {
    *_open = true;
    // Registered under `this`, the same key Hide uses to remove it.
    Events::EventManager::Instance().onEvent(ConstConfig::Event_UiPanelState, this,
                                             [this](const std::any&) { ListenPanelSatte(); });
    Connect(true);
    // Storage has to be set before UpdateMaxProgress, which dereferences it to redraw the
    // sections.
    Storage = &_gameManager->Model->ShoppingStorage();
    UpdateMaxProgress(_gameManager->Model->LoadLvl(0));
    UpdateTimeClick();
    // Comes after the redraw, because the scroll distance is summed over the sections that the
    // redraw has left visible.
    View()->RefContent(WhichOne);
}

// Adds the handlers when `on` is true and removes the same ones when it is false, so a handler
// added here needs its removal in the same place. The timer and level events come before the view
// check, so they are removed even when the view is gone.
void ShoppingHudMediator::Connect(bool on) {
    if (_timer != nullptr) {
        if (on)
            _timer->ONE_SECOND_TICK() += {this, &ShoppingHudMediator::UpdateTimeClick};
        else
            _timer->ONE_SECOND_TICK() -= {this, &ShoppingHudMediator::UpdateTimeClick};
    }
    if (on)
        _gameManager->LEVEL_CHANGED += {this, &ShoppingHudMediator::UpdateMaxProgress};
    else
        _gameManager->LEVEL_CHANGED -= {this, &ShoppingHudMediator::UpdateMaxProgress};
    // At the end of a run the scene (and the view with it) may be gone before the window.
    if (View() == nullptr) return;
    ShoppingHudView& view = *View();
    BindClick(view._closeRedButton, on, this, &ShoppingHudMediator::CloseButtonClick);

    // A generic lambda, so one body serves the three row lists whatever their element types, as
    // long as the rows raise ON_BUY_SHOP_CLICK with a row and an index. The gift cards pass only a
    // shop type and get their own loop.
    const auto bindRows = [&](auto& rows) {
        for (auto& row : rows) {
            if (!row) continue;
            if (on)
                row->ON_BUY_SHOP_CLICK += {this, &ShoppingHudMediator::OnBuyComShopClick};
            else
                row->ON_BUY_SHOP_CLICK -= {this, &ShoppingHudMediator::OnBuyComShopClick};
        }
    };
    for (auto& card : view._specialView) {
        if (!card) continue;
        if (on)
            card->ON_BUY_SHOP_CLICK += {this, &ShoppingHudMediator::OnBuySpecialShopClick};
        else
            card->ON_BUY_SHOP_CLICK -= {this, &ShoppingHudMediator::OnBuySpecialShopClick};
    }
    bindRows(view._cashItemView);
    bindRows(view._pearlItemView);
    bindRows(view._dailyDealItemView);
}

// True while the guide step is not yet recorded as done; the purchase handlers take that as a
// reason to ignore the press.
bool ShoppingHudMediator::IsGuid() const {
    return !LoadResourceController::GetInstance().IsHasGuid(GuideStep);
}

void ShoppingHudMediator::CloseButtonClick() {
    // The cash and pearl buttons of the main HUD open the shop whatever the guide's state: a shop
    // opened before the guide has reached it can still be closed, only not while the guide's
    // shop step itself runs.
    if (View() == nullptr || View()->IsClosing()) return;
    if (IsGuid() && LoadResourceController::GetInstance().IngIsGuidStep(GuideStep)) return;
    // The window is hidden only once the closing animation has reported its end; until then
    // IsClosing turns further presses away.
    View()->TweenOff([this] { _hudManager->HideAdditional<ShoppingHudMediator>(); });
}

// Goes through the button's handler, so the guide and the closing check hold for this route as
// well.
void ShoppingHudMediator::ListenPanelSatte() {
    if (View() != nullptr && PanelStateListener::ClosesOnPanelState(View()->_panelType)) CloseButtonClick();
}

// The shared flag is cleared first, so an advert answer that arrives from here on grants nothing.
void ShoppingHudMediator::Hide() {
    *_open = false;
    Events::EventManager::Instance().offEvent(ConstConfig::Event_UiPanelState, this);
    LoadResourceController::GetInstance().RefActionBtn_Shop();
    Connect(false);
}

// --- Redraws --------------------------------------------------------------------------------

void ShoppingHudMediator::UpdateMaxProgress(int level) {
    // Runs on opening and on each LEVEL_CHANGED. The limits are set before the event goes out, so
    // a listener that reads them finds the new level's values.
    if (View() == nullptr) return;
    ShoppingHudView& view = *View();
    if (view._dateMsgitem) {
        view._dateMsgitem->SetMaxLevels(_gameManager->MaxLevels());
        view._dateMsgitem->SetMaxProgress(_gameManager->MaxProgress(level));
    }
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, _gameManager->Model.get());
    view.RefUIClick(*Storage);
}

// Called by the one-second tick and once from Show, so the line is filled before the first tick.
// Above zero it shows the time left until the discount ends, in red; at zero or below it says that
// discounts open at irregular times.
void ShoppingHudMediator::UpdateTimeClick() {
    if (View() == nullptr) return;
    const int left = _gameManager->Model->TimesModel().Dur_Time_ShopCash;
    View()->RefGameTime(left > 0 ? "距离优惠结束还有:<color=red>" + Utilities::TimeUtil::GetTimeFormat(left) + "</color>"
                                 : std::string("优惠不定时开启中..."));
}

// --- Choosing a row -------------------------------------------------------------------------

void ShoppingHudMediator::OnBuySpecialShopClick(ShopType shopType) {
    if (IsGuid()) return;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (shopType == ShopType::SurpriseGift)
        hub.OpenWindow<SpecialOfferHudMediator>();
    else if (shopType == ShopType::HighGift)
        hub.OpenWindow<ActivityHudMediator>();
}

void ShoppingHudMediator::OnBuyComShopClick(const l_ShopConfig& row, int rowIndex) {
    if (IsGuid()) return;
    // A copy, not a pointer: a redraw may draw a new amount for a deal while an advert plays, and
    // the grant must give the amount that was on the row when it was pressed.
    tempItemConfig = row;
    index = rowIndex;
    switch (row.CurrencyCode) {
    case AwardType::Adv:
        OnPlayAdsButtonClick(row);
        break;
    case AwardType::Yuan:
        OnGetAward();
        break;
    case AwardType::Pearl:
        OnBuyPearls(row);
        break;
    default:
        break; // a price in cash or fame plates is shown but not taken here
    }
}

void ShoppingHudMediator::OnBuyPearls(const l_ShopConfig& row) {
    // The pearls paid, the cash given and the pack's count reach the disk together.
    Engine::PrefsCommitScope commit;
    cureentPrice = ShownCashPrice(row, index);
    // Despite the name, a true result lets the purchase go on; false ends it before anything is
    // granted or counted.
    if (!LoadResourceController::GetInstance().IsMoneyDeficit(AwardType::Pearl, cureentPrice, false)) return;
    OnGetAward();
}

// Prefers the price standing on the pack over working it out again, so the player pays what was
// shown. The index alone is not enough: the pack's Data.Id must match the row too, otherwise the
// price comes from GetActivityPrice.
int ShoppingHudMediator::ShownCashPrice(const l_ShopConfig& row, int rowIndex) const {
    // Being a named object, the empty list lets `packs` bind by reference in both cases, without
    // copying the view's list.
    static const std::vector<Engine::Ref<ShoppingItemView>> none;
    const auto& packs = View() != nullptr ? View()->_cashItemView : none;
    if (row.ShopCode == ShopType::ExchangeCash && rowIndex >= 0 && rowIndex < static_cast<int>(packs.size())) {
        const Engine::Ref<ShoppingItemView>& pack = packs[static_cast<std::size_t>(rowIndex)];
        if (pack && pack->Data.Id == row.Id) return pack->cureentPrice;
    }
    return LoadResourceController::GetInstance().GetActivityPrice(row, ConstConfig::ShopCash, rowIndex);
}

void ShoppingHudMediator::OnPlayAdsButtonClick(const l_ShopConfig& row) {
    if (IsGuid()) return;
    // With a count of 0 the first deal is granted at once and CountTaken raises the count to 1, so
    // the next press on it plays an advert.
    if (row.ShopCode == ShopType::AdvFree && index == 0 && CountAt(Storage->advShopBuyCount, 0) == 0) {
        OnGetAward(); // the free gift of the day
        return;
    }
    // Row 12 reports the gold placement and row 13 the pearl one; any other deal falls to the cash
    // placement.
    const char* placement = row.Id == GoldDealId    ? GoldDealPlacement
                            : row.Id == PearlDealId ? PearlDealPlacement
                                                    : CashDealPlacement;
    // The advert may answer after the shop has closed: then it grants nothing.
    LoadResourceController::GetInstance().PlayAdvClick(
        [this, open = _open](bool completed) {
            // The lambda holds its own share of the flag, so the test does not touch `this`, and
            // the mediator is used only while the shop is open.
            if (*open) CompleteMethod(completed);
        },
        placement);
}

void ShoppingHudMediator::CompleteMethod(bool completed) {
    if (completed) OnGetAward();
}

// --- Granting -------------------------------------------------------------------------------

void ShoppingHudMediator::CountTaken(const l_ShopConfig& row) {
    // Only cash packs and daily deals are counted; for other kinds the pointer stays null and
    // nothing is written.
    std::vector<int>* counts = row.ShopCode == ShopType::ExchangeCash ? &Storage->exchangeCashBuyCount
                               : row.ShopCode == ShopType::AdvFree    ? &Storage->advShopBuyCount
                                                                      : nullptr;
    if (counts == nullptr || index < 0) return;
    // A saved array may be shorter than the table: with size 1 and index 2 it grows to 3 entries,
    // the new ones 0, and then entry 2 becomes 1.
    if (static_cast<int>(counts->size()) <= index) counts->resize(static_cast<std::size_t>(index) + 1, 0);
    (*counts)[static_cast<std::size_t>(index)] += 1;
}

void ShoppingHudMediator::OnGetAward() {
    if (!tempItemConfig) return;
    Game::Config::l_AwardConfig award;
    award.AwardCode = tempItemConfig->AwardCode;
    award.AwardCount = tempItemConfig->AwardCount; // the amount shown when it was chosen
    LoadResourceController& hub = LoadResourceController::GetInstance();
    {
        // The reward and the count that limits it are one commit (with a pearl payment, when
        // the caller holds one open).
        Engine::PrefsCommitScope commit;
        hub.OnGetAward(award);
        // Has to come before Save, so that the raised count is stored with the reward.
        CountTaken(*tempItemConfig);
        _gameManager->Model->SetChanged();
        _gameManager->Model->Save();
    }
    // Redrawn after the commit block has ended, so the rows show the new counts; the view may
    // already be gone by then.
    if (View() != nullptr) View()->RefUIClick(*Storage);
    // Already granted: the award window only shows it and flies it to the bar.
    hub.OpenWindow<ComAwardHudMediator>(std::vector<Game::Config::l_AwardConfig>{award}, ComAwardMode::ShowOnly);
}

} // namespace Game::UI::Hud
