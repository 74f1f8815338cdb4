/*
 * Runs the pass-card window by joining the stored record, the level track, the header view and the
 * row list. Show subscribes, builds the rows and scrolls to the player's level; presses then come
 * back here and change the record, directly or through `_slots`, before the affected parts are
 * drawn again. `Storage` points into the model and is no copy, so a redraw picks up whatever was
 * changed there. Hide takes back the subscriptions and empties the list.
 */
#include "progression/passcard/PassCardHudMediator.h"

#include <any>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/PassCardStorage.h"
#include "framework/core/EventManager.h"
#include "framework/core/TimeUtil.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "progression/shop/ShoppingHudMediator.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::ConstConfig;

Injection::InjectFieldList PassCardHudMediator::InjectFields() const {
    return Injection::Inject<&PassCardHudMediator::_hudManager, &PassCardHudMediator::_gameManager,
                             &PassCardHudMediator::_timer>();
}

void PassCardHudMediator::Show() {
    Events::EventManager::Instance().onEvent(ConstConfig::Event_UiPanelState, this, [this](const std::any&) {
        // The event's payload is ignored: the view's own panel type decides whether this window
        // closes.
        if (View() != nullptr && View()->_panelType == PanelType::CoerceClose) CloseButtonClick();
    });
    PassCardData = PassCardTrack::Standard();
    // Leaving here keeps a fresh mediator's Storage null, which is why the press handlers test it
    // before they touch the record.
    if (_gameManager == nullptr || !_gameManager->Model) return;
    Storage = &_gameManager->Model->PassCardStorage();
    _gameManager->LEVEL_CHANGED += {this, &PassCardHudMediator::UpdateMaxProgress};
    Subscribe(true);
    UpdateMaxProgress(_gameManager->Model->LoadLvl(0));

    PassCardHudView& view = *View();
    view.Configs = PassCardData.Levels();
    view.ShowMainPanel();
    // Build has to come before the scroll below, because it hands the list the view and track that
    // the scroll computes from.
    _slots.Build(view, PassCardData, *Storage, {this, &PassCardHudMediator::OnGetAwardBackClick});
    view.RefGameViewClick(PassCardData, *Storage);
    _slots.RefTargetPos_power(Storage->lvl);
}

void PassCardHudMediator::Subscribe(bool on) {
    PassCardHudView& view = *View();
    BindClick(view._closeButton1, on, this, &PassCardHudMediator::CloseButtonClick);
    BindClick(view._closeButton2, on, this, &PassCardHudMediator::CloseButtonClick);
    BindClick(view._buyHighButton, on, this, &PassCardHudMediator::OnGetAward);
    BindClick(view._buyUpButton, on, this, &PassCardHudMediator::BuyUpCardClick);
    if (_timer == nullptr) return;
    if (on)
        _timer->ONE_SECOND_TICK() += {this, &PassCardHudMediator::UpdateTimeClick};
    else
        _timer->ONE_SECOND_TICK() -= {this, &PassCardHudMediator::UpdateTimeClick};
}

void PassCardHudMediator::UpdateMaxProgress(int level) {
    View()->UpdateMaxProgress(*_gameManager, level);
}

void PassCardHudMediator::UpdateTimeClick() {
    PassCardHudView& view = *View();
    if (view._cardTimeText)
        view._cardTimeText->text = Utilities::TimeUtil::GetTimeFormat(_gameManager->Model->TimesModel().Dur_Time_PassCard);
}

// The track flag is not needed here, since the item carries its own IsHigh.
void PassCardHudMediator::OnGetAwardBackClick(PassCardItemItemView* item, bool) {
    if (item != nullptr && Storage != nullptr) _slots.Claim(*item, *_gameManager->Model);
}

void PassCardHudMediator::BuyUpCardClick() {
    if (Storage == nullptr || !_slots.CanBuyLevel(*Storage)) return;
    // BuyLevel does not check the balance itself, so this test must stay ahead of it; a player who
    // is short is sent to the shop with nothing deducted.
    if (_gameManager->Model->Pearl() < PassCardList::LevelUpPearls) {
        LoadResourceController::GetInstance().OpenWindow<ShoppingHudMediator>(ShopPearlTab);
        return;
    }
    _slots.BuyLevel(*_gameManager->Model);
}

void PassCardHudMediator::OnGetAward() {
    if (Storage == nullptr) return;
    // The flag is set before the redraw below, because the high items work out their locked state
    // from the record.
    Storage->isGetHigh = true;
    _gameManager->Model->Save();
    PassCardHudView& view = *View();
    if (view._highUnLock) view._highUnLock->SetActive(true);
    if (view._buyHighButton) view._buyHighButton->gameObject().SetActive(false);
    _slots.UnLock(*Storage);
    LoadResourceController::GetInstance().RefActionBtn_PassCard();
}

void PassCardHudMediator::CloseButtonClick() {
    PassCardHudView* view = View();
    if (view == nullptr) return;
    // Hiding waits for the view's callback, so the window stays up while it plays out.
    view->TweenOffClick([hud = _hudManager, this] {
        if (hud != nullptr) hud->HideAdditional(*this);
    });
}

void PassCardHudMediator::Hide() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_UiPanelState, this);
    if (_gameManager != nullptr) _gameManager->LEVEL_CHANGED -= {this, &PassCardHudMediator::UpdateMaxProgress};
    Subscribe(false);
    // Clearing also detaches the rows' click handlers, which point at this mediator.
    _slots.Clear();
}

} // namespace Game::UI::Hud
