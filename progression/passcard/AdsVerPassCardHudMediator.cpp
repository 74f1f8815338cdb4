/*
 * Runs the advert pass card window between its view, the player's pass-card record and the reward
 * slots. Show loads the advert track, opens the high track on the record, then draws the levels
 * and builds the slots. Reward claims and level purchases go through the slots, which are handed
 * the model to work on. Hide takes the handlers off and clears the slots.
 */
#include "progression/passcard/AdsVerPassCardHudMediator.h"

#include <any>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/PassCardStorage.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::ConstConfig;

Injection::InjectFieldList AdsVerPassCardHudMediator::InjectFields() const {
    return Injection::Inject<&AdsVerPassCardHudMediator::_hudManager, &AdsVerPassCardHudMediator::_gameManager>();
}

void AdsVerPassCardHudMediator::Show() {
    // Registered ahead of the early return below, so a forced close works even when there is no
    // model.
    Events::EventManager::Instance().onEvent(ConstConfig::Event_UiPanelState, this, [this](const std::any&) {
        if (View() != nullptr && View()->_panelType == PanelType::CoerceClose) CloseButtonClick();
    });
    PassCardData = PassCardTrack::Advert();
    AdsVerPassCardHudView& view = *View();
    if (view._progressLock) view._progressLock->SetActive(false);
    if (_gameManager == nullptr || !_gameManager->Model) return;
    // Called once by hand to draw the starting level; after that LEVEL_CHANGED drives the same
    // method.
    UpdateMaxProgress(_gameManager->Model->LoadLvl(0));
    _gameManager->LEVEL_CHANGED += {this, &AdsVerPassCardHudMediator::UpdateMaxProgress};
    Subscribe(true);

    Storage = &_gameManager->Model->PassCardStorage();
    // Set before the view and the slots receive the record, so both are given it with the high
    // track open.
    Storage->isGetHigh = true; // written by the model's next save
    view.Configs = PassCardData.Levels();
    view.DrawTrackNames();
    view.RefGameViewLv(PassCardData, *Storage);
    _slots.Build(view, PassCardData, *Storage, {this, &AdsVerPassCardHudMediator::OnGetAwardBackClick});
    _slots.RefTargetPos_power(Storage->lvl);
}

void AdsVerPassCardHudMediator::Subscribe(bool on) {
    AdsVerPassCardHudView& view = *View();
    BindClick(view._closeButton, on, this, &AdsVerPassCardHudMediator::CloseButtonClick);
    BindClick(view._buyUpButton, on, this, &AdsVerPassCardHudMediator::BuyUpCardClick);
}

void AdsVerPassCardHudMediator::UpdateMaxProgress(int level) {
    View()->UpdateMaxProgress(*_gameManager, level);
}

void AdsVerPassCardHudMediator::OnGetAwardBackClick(PassCardItemItemView* item, bool) {
    if (item == nullptr || Storage == nullptr) return;
    // Taking a high reward can open the next level's, so the high rewards above are redrawn after
    // a successful claim.
    if (_slots.Claim(*item, *_gameManager->Model)) _slots.RefreshHighAbove(*item, *Storage);
}

void AdsVerPassCardHudMediator::BuyUpCardClick() {
    // Tested before the price, so a tap while no level can be bought shows no shortage hint.
    if (Storage == nullptr || !_slots.CanBuyLevel(*Storage)) return;
    if (_gameManager->Model->Pearl() < PassCardList::LevelUpPearls) {
        LoadResourceController::GetInstance().OnCommonHintClick("珍珠不足!");
        return;
    }
    _slots.BuyLevel(*_gameManager->Model);
}

void AdsVerPassCardHudMediator::CloseButtonClick() {
    AdsVerPassCardHudView* view = View();
    if (view == nullptr) return;
    // The window is hidden only once the fade has ended, so this mediator must stay alive until
    // then.
    view->TweenOffClick([hud = _hudManager, this] {
        if (hud != nullptr) hud->HideAdditional(*this);
    });
}

void AdsVerPassCardHudMediator::Hide() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_UiPanelState, this);
    if (_gameManager != nullptr) _gameManager->LEVEL_CHANGED -= {this, &AdsVerPassCardHudMediator::UpdateMaxProgress};
    Subscribe(false);
    _slots.Clear();
}

} // namespace Game::UI::Hud
