/*
 * Runs the pop-up from its opening to the cash grant. Show wires the buttons, fixes the sum and
 * stops the joystick; a close click, the panel listener and a completed advert all lead to
 * ClosePanel, which lets the view slide out before the HUD manager hides the window. Two flags
 * keep late callbacks in order: _open, shared with the lambdas, tells whether the window is still
 * shown, and _closing keeps a close under way from starting again.
 */
#include "services/hud/VPopUpAwardHubMediator.h"

#include "characters/player/Joystick.h"
#include "data/config/AdsType.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/AwardType.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::ConstConfig;

namespace {

constexpr const char* kAdvertPlacement = "ads_TapDB_incent_pop";

} // namespace

Injection::InjectFieldList VPopUpAwardHubMediator::InjectFields() const {
    return Injection::Inject<&VPopUpAwardHubMediator::_hudManager, &VPopUpAwardHubMediator::_gameManager,
                             &VPopUpAwardHubMediator::_gameView>();
}

void VPopUpAwardHubMediator::Show() {
    *_open = true;
    SetJoystick(false);
    VPopUpAwardHubView* view = View();
    if (view->_closeButton) view->_closeButton->onClick += {this, &VPopUpAwardHubMediator::OnCloseButtonClick};
    if (view->_playAdsButton) view->_playAdsButton->onClick += {this, &VPopUpAwardHubMediator::OnPlayAdsButtonClick};
    // The view is looked up at each reading, so one that is gone reads as None instead of being
    // dereferenced.
    _panelState.Listen(this, [this] { return View() ? View()->_panelType : PanelType::None; },
                       [this] { ClosePanel(); });
    auto& bus = Events::EventManager::Instance();
    bus.dispacthEvent(ConstConfig::Event_ShowRide3D, true);
    bus.dispacthEvent(ConstConfig::Event_ShowRide3DId, Config::AdsType::Money);
    // Fixed once per showing, so the text and the later grant agree even if the box changes
    // meanwhile. The sum is an int and the half is cut down: a box of 101 offers 50.
    AdardNum = LoadResourceController::GetInstance().GetABoxMoney() / 2;
    if (view->_payGemNumTest) view->_payGemNumTest->text = Utilities::MathUtil::NiceCash(AdardNum);
}

void VPopUpAwardHubMediator::Hide() {
    *_open = false;
    SetJoystick(true);
    if (VPopUpAwardHubView* view = View()) {
        if (view->_closeButton) view->_closeButton->onClick -= {this, &VPopUpAwardHubMediator::OnCloseButtonClick};
        if (view->_playAdsButton)
            view->_playAdsButton->onClick -= {this, &VPopUpAwardHubMediator::OnPlayAdsButtonClick};
    }
    _panelState.Stop();
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_ShowRide3D, false);
}

// The advert may answer after the pop-up closed some other way: then it grants nothing here.
void VPopUpAwardHubMediator::OnPlayAdsButtonClick() {
    // The lambda holds its own share of the flag, so it can test it before touching the mediator.
    LoadResourceController::GetInstance().PlayAdvClick(
        [this, open = _open](bool completed) {
            if (*open) CompleteMethod(completed);
        },
        kAdvertPlacement);
}

void VPopUpAwardHubMediator::CompleteMethod(bool completed) {
    // An advert broken off leaves the pop-up open for another try; an answer during the slide-out
    // grants nothing.
    if (!completed || _closing) return;
    // Closing comes before paying because it raises _closing: a second answer then stops at the
    // check above and cannot add the cash twice.
    ClosePanel();
    Domain::GameModel& model = *_gameManager->Model;
    model.SetCash(model.Cash() + AdardNum);
    model.SetChanged();
    model.Save();
    // The icons start where the sum shows (a screen point, as the fly-in reads it).
    const VPopUpAwardHubView* view = View();
    // Without a view or a sum text the icons start from screen point (0, 0); the cash is already
    // saved by then.
    const auto sum = view && view->_payGemNumTest ? view->_payGemNumTest->rectTransform() : nullptr;
    const Engine::Vector2 from = sum ? sum->WorldRect().center() : Engine::Vector2::zero();
    LoadResourceController::ShoujiTween(Config::AwardType::Cash, {from.x, from.y, 0.0f}, FlyingIcons);
}

// The panel slides away; then the automatic advert pop-ups may come again and the window goes.
void VPopUpAwardHubMediator::ClosePanel() {
    if (_closing) return;
    _closing = true;
    const auto finish = [this, open = _open] {
        // Something else may have hidden the window during the slide; it must not be hidden a
        // second time.
        if (!*open) return;
        if (_gameManager != nullptr) _gameManager->IsShowAdsUI = false;
        _hudManager->HideAdditional(*this);
    };
    if (VPopUpAwardHubView* view = View())
        view->OnPlayCloseClick(finish);
    else
        finish();
}

void VPopUpAwardHubMediator::SetJoystick(bool enabled) {
    if (_gameView != nullptr && _gameView->Joystick) _gameView->Joystick->SetEnabled(enabled);
}

} // namespace Game::UI::Hud
