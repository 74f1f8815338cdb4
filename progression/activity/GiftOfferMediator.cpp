/*
 * Runs a gift window from opening to hiding, for the two view types instantiated at the end. Show
 * finds the shop row, binds the buttons and the second tick, reads the price and reward rows and
 * then draws; after that the clicks, the tick and the panel-state event drive it. Adverts add to a
 * saved counter until the pack is due, while closing runs the view's tween first and then asks the
 * HUD manager to hide the window. Late callbacks check `_open` and `_closing` before they act.
 */
#include "progression/activity/GiftOfferMediator.h"

#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/core/Log.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/PanelType.h"
#include "framework/ui/WidgetBinding.h"
#include "progression/activity/ActivityHudView.h"
#include "progression/activity/SpecialOfferHudView.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::AwardType;
using Config::ConstConfig;

template <class TView> Injection::InjectFieldList GiftOfferMediator<TView>::InjectFields() const {
    return Injection::Inject<&GiftOfferMediator::_gameManager, &GiftOfferMediator::_hudManager,
                             &GiftOfferMediator::_timer>();
}

template <class TView> Domain::GameModel* GiftOfferMediator<TView>::Model() const {
    return _gameManager != nullptr ? _gameManager->Model.get() : nullptr;
}

template <class TView> void GiftOfferMediator<TView>::Show() {
    *_open = true;
    // Cleared only here: left true by an earlier close, it would make the close button, the get
    // button and advert answers do nothing in this opening.
    _closing = false;
    Events::EventManager::Instance().onEvent(ConstConfig::Event_UiPanelState, this,
                                             [this](const std::any& data) { ListenPanelSatte(data); });
    shop = Config::l_ShopConfig::FirstOfKind(_kind.shopType);
    Domain::GameModel* model = Model();
    if (shop == nullptr || model == nullptr || this->View() == nullptr) {
        Engine::Log::Error("gift window: no " + std::string(_kind.offerName) +
                           " row in the shop table or no level to offer it in");
        HideNow();
        return;
    }
    isTakenDirectly = shop->CurrencyCode == AwardType::Yuan;
    Bind(true);

    // Storage, price and reward rows must be in place before the draws below: OnGameView works
    // from them, and RefBuyPriceClick returns early while Storage is null. The rows are cleared
    // first because the vector outlives an opening.
    Storage = &model->ShoppingStorage();
    cureentPrice = LoadResourceController::GetInstance().GetActivityPrice(*shop, _kind.offerName, -1);
    awards.clear();
    for (const Config::l_AwardConfig* award : Config::l_AwardConfig::FindGroup(shop->AwardGroup))
        awards.push_back(*award);
    OnGameView();
    RefBuyPriceClick();
    // Draws the countdown now instead of leaving it undrawn until the first tick.
    UpdateTimeClick();
}

// Adds or removes the same handlers, so Show and Hide mirror each other. Without a timer the
// buttons still work, but the countdown is drawn only once, by Show.
template <class TView> void GiftOfferMediator<TView>::Bind(bool on) {
    TView* view = this->View();
    if (view == nullptr) return;
    BindClick(view->_buyButton, on, this, &GiftOfferMediator::OnBuyClick);
    BindClick(view->_buyAdvButton, on, this, &GiftOfferMediator::BuyAdvButtonClick);
    BindClick(view->_closeButton, on, this, &GiftOfferMediator::CloseButtonClick);
    if (_timer == nullptr) return;
    if (on)
        _timer->ONE_SECOND_TICK() += {this, &GiftOfferMediator::UpdateTimeClick};
    else
        _timer->ONE_SECOND_TICK() -= {this, &GiftOfferMediator::UpdateTimeClick};
}

// Returns a reference into the stored vector, so `++` or `= 0` at the call changes the record
// itself. With slot 1 and one stored counter, 1 <= 1 resizes to two and the new counter is 0.
// Storage must be set, and the reference must not be kept across a resize.
template <class TView> int& GiftOfferMediator<TView>::AdvertsWatched() {
    // The shop's day refresh sizes the counters; a table that grew since still gets its slot.
    std::vector<int>& counts = Storage->specialGiftAdvCount;
    if (static_cast<int>(counts.size()) <= _kind.advertSlot)
        counts.resize(static_cast<std::size_t>(_kind.advertSlot) + 1, 0);
    return counts[static_cast<std::size_t>(_kind.advertSlot)];
}

template <class TView> void GiftOfferMediator<TView>::RefBuyPriceClick() {
    TView* view = this->View();
    if (view == nullptr || Storage == nullptr) return;
    // A pack taken at once passes its price as the needed count: the view writes no count for it,
    // but shows `_loadingItem` when that number is 0.
    view->RefBuyPrice(isTakenDirectly, AdvertsWatched(), isTakenDirectly ? cureentPrice : AdvertsNeeded());
    RefPriceExtras();
}

template <class TView> void GiftOfferMediator<TView>::UpdateTimeClick() {
    if (TView* view = this->View(); view != nullptr && Model() != nullptr) view->RefTimes(TimesText());
}

template <class TView> void GiftOfferMediator<TView>::BuyAdvButtonClick() {
    LoadResourceController::GetInstance().PlayAdvClick(
        [this, open = _open](bool completed) {
            // The lambda shares ownership of the `_open` flag, so it reads the current state and
            // not the state at the click. A failed advert, a hidden window or a running close
            // counts nothing.
            if (!completed || !*open || _closing) return;
            // With 3 adverts needed, the second gives 2, which is saved and redrawn as "2/3"; the
            // third gives 3 and grants. The grant returns early because OnGetAward takes over from
            // there, saving included.
            if (++AdvertsWatched() >= AdvertsNeeded()) {
                OnGetAward();
                return;
            }
            SaveAndNotify();
            RefBuyPriceClick();
        },
        _kind.placement);
}

// An advert pack cannot be taken through this handler, nor can any pack once the closing slide has
// begun.
template <class TView> void GiftOfferMediator<TView>::OnBuyClick() {
    if (isTakenDirectly && !_closing) OnGetAward();
}

template <class TView> void GiftOfferMediator<TView>::SaveAndNotify() {
    Domain::GameModel* model = Model();
    if (model == nullptr) return;
    model->SetChanged();
    model->Save();
    // Sent last, so listeners run after the save call.
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, model);
}

// The event's data is ignored: the view's own `_panelType` decides whether this window must close.
template <class TView> void GiftOfferMediator<TView>::ListenPanelSatte(const std::any&) {
    if (TView* view = this->View(); view != nullptr && view->_panelType == PanelType::CoerceClose)
        CloseButtonClick();
}

template <class TView> void GiftOfferMediator<TView>::CloseButtonClick() {
    TView* view = this->View();
    if (_closing || view == nullptr) return;
    // Set before the tween starts, so a second click or a forced close during the slide cannot
    // start another one. The callback checks `_open` because the window may already have been
    // hidden some other way.
    _closing = true;
    view->TweenOff([this, open = _open] {
        if (*open) HideNow();
    });
}

template <class TView> void GiftOfferMediator<TView>::HideNow() {
    if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
}

template <class TView> void GiftOfferMediator<TView>::Hide() {
    *_open = false;
    Events::EventManager::Instance().offEvent(ConstConfig::Event_UiPanelState, this);
    Bind(false);
    // However the window goes (closed, granted, forced), the automatic pop-ups may go on and
    // the gift buttons redraw.
    LoadResourceController::GetInstance().OnGiftWindowClosed();
}

// The template's bodies live in this source file, so each view type needs its instantiation here;
// a further gift view without one would fail to link.
template class GiftOfferMediator<SpecialOfferHudView>;
template class GiftOfferMediator<ActivityHudView>;

} // namespace Game::UI::Hud
