/*
 * Carries an offer window from opening to reward, with the price, preview, drawing and reward
 * supplied by a derived class. Show prepares the view and connects the buttons; a pearl purchase
 * or a completed advert or share leads to RunReward and then ClosePanel, and Hide undoes what Show
 * set up. _closed and _served only ever go from false to true, so one object serves one opening.
 * *_open is separate: it is shared with pending advert and share answers, which may outlive the
 * window.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "characters/player/Joystick.h"
#include "data/config/AdsType.h"
#include "data/tables/progression/AwardType.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/EventManager.h"
#include "framework/core/Inject.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/Mediator.h"
#include "framework/ui/PanelStateListener.h"
#include "framework/ui/WidgetBinding.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

// The build the VIP and courier offer windows share: pay pearls, watch an advert or share (only
// one of the last two is shown, drawn at each opening), and the window's reward runs once and
// closes it; closing without paying changes nothing. The joystick is off while it is open and the
// 3D preview shows the visitor. An advert or share answer that arrives after the window closed
// grants nothing.
template <class TView> class OfferHudMediator : public Game::Core::UI::Mediator<TView> {
public:
    // The analytics entry both windows report their adverts under (the VIP placement).
    static constexpr int AdvertPlacement = 65;
    static constexpr int ShareType = 4;

    void Show() override {
        *_open = true;
        // The base class depends on TView, so its members are found only through this->.
        TView* view = this->View();
        // Without a game manager this is false, and the advert button is the one shown.
        const bool share = _gameManager != nullptr && _gameManager->GetShareProbability();
        if (view->_playAdsButton) view->_playAdsButton->gameObject().SetActive(!share);
        if (view->_playShareButton) view->_playShareButton->gameObject().SetActive(share);
        BeforeShow();
        SetJoystick(false);
        Events::EventManager& bus = Events::EventManager::Instance();
        // Registered under this and removed in Hide; left behind, it would let the bus call into a
        // destroyed window.
        bus.onEvent(Game::Config::ConstConfig::Event_UiPanelState, this, [this](const std::any&) {
            if (TView* shown = this->View(); shown && PanelStateListener::ClosesOnPanelState(shown->_panelType))
                ClosePanel();
        });
        bus.dispacthEvent(Game::Config::ConstConfig::Event_ShowRide3D, true);
        bus.dispacthEvent(Game::Config::ConstConfig::Event_ShowRide3DId, PreviewType());
        Connect(true);
        // Without a model the price keeps whatever the view already shows.
        if (_gameManager != nullptr && _gameManager->Model) DrawPrice(*view, *_gameManager->Model);
        AfterShow();
    }

    void Hide() override {
        *_open = false;
        SetJoystick(true);
        Events::EventManager& bus = Events::EventManager::Instance();
        bus.offEvent(Game::Config::ConstConfig::Event_UiPanelState, this);
        bus.dispacthEvent(Game::Config::ConstConfig::Event_ShowRide3D, false);
        Connect(false);
        AfterHide();
    }

    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&OfferHudMediator::_hudManager, &OfferHudMediator::_gameManager,
                                 &OfferHudMediator::_gameView, &OfferHudMediator::_config>();
    }

    void OnCloseButtonClick() { ClosePanel(); }

    void OnBuyByGemButtonClick() {
        // _closed is tested first, so a second press while the window is closing does not reach
        // the purse. A true answer lets the purchase go on, whatever the name suggests.
        if (_closed || !LoadResourceController::GetInstance().IsMoneyDeficit(Game::Config::AwardType::Pearl,
                                                                             PearlPrice(), false))
            return;
        RunReward();
        ClosePanel();
    }

    void OnPlayAdsButtonClick() {
        if (_closed || !MayPlay()) return;
        const std::vector<std::string>& names = Game::Config::ConstConfig::TapDBConfig();
        // Entry 65 needs a list of at least 66 names; a shorter one gives an empty name instead of
        // a read past the end.
        const std::string placement = AdvertPlacement < static_cast<int>(names.size())
                                          ? names[static_cast<std::size_t>(AdvertPlacement)]
                                          : std::string();
        LoadResourceController::GetInstance().PlayAdvClick(
            [this, open = _open](bool completed) {
                // Reads the shared flag before touching this, which may no longer exist when the
                // answer comes.
                if (*open) CompleteMethod(completed);
            },
            placement);
    }

    void OnShareButtonClick() {
        if (_closed || !MayPlay()) return;
        LoadResourceController::GetInstance().ShareClick(
            [this, open = _open](bool completed) {
                if (*open) CompleteMethod(completed);
            },
            ShareType, 0, "", "", "");
    }

    // The advert or share answered: true runs the reward; either way the window closes.
    void CompleteMethod(bool completed) {
        // Covers the time between ClosePanel and Hide, when *_open is still true but the window is
        // already on its way out.
        if (_closed) return;
        if (completed) RunReward();
        ClosePanel();
    }

    void ClosePanel() {
        if (_closed) return;
        // Set before the closing tween starts, so that further presses and late answers during it
        // are ignored.
        _closed = true;
        // With a view, hiding waits for the callback given to TweenOffClick; without one there is
        // nothing to animate and it happens at once.
        if (TView* view = this->View())
            view->TweenOffClick([this] {
                if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
            });
        else if (_hudManager != nullptr)
            _hudManager->HideAdditional(*this);
    }

    // Lets AfterHide tell a window that gave its reward from one that was just closed.
    bool IsServed() const { return _served; }

protected:
    // Asked again at each press, so it has to agree with the price that DrawPrice put on screen.
    virtual int PearlPrice() const = 0;
    virtual Game::Config::AdsType PreviewType() const = 0;
    virtual void DrawPrice(TView& view, const Game::Domain::GameModel& model) = 0;
    // Called at most once per object, and before ClosePanel, so the view has not started to close.
    virtual void Reward() = 0;
    // Before an advert or a share: false stops it.
    virtual bool MayPlay() { return true; }
    // Runs once the advert or share button is chosen but before the joystick, events and clicks
    // are set up; AfterShow and AfterHide come last in their methods.
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void AfterHide() {}

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    Game::UI::GameView* _gameView = nullptr;
    Game::Config::GameConfig* _config = nullptr;

private:
    void RunReward() {
        if (_served) return;
        // Set before Reward, so a call that comes back here from inside it cannot pay twice.
        _served = true;
        Reward();
    }

    void SetJoystick(bool enabled) const {
        if (_gameView != nullptr)
            if (::Joystick* joystick = _gameView->Joystick.Get()) joystick->SetEnabled(enabled);
    }

    // One list serves both connecting and disconnecting, so a button added here is also released
    // in Hide.
    void Connect(bool on) {
        TView* view = this->View();
        if (view == nullptr) return;
        BindClick(view->_closeButton, on, this, &OfferHudMediator::OnCloseButtonClick);
        BindClick(view->_buyByGemButton, on, this, &OfferHudMediator::OnBuyByGemButtonClick);
        BindClick(view->_playAdsButton, on, this, &OfferHudMediator::OnPlayAdsButtonClick);
        BindClick(view->_playShareButton, on, this, &OfferHudMediator::OnShareButtonClick);
    }

    bool _closed = false;
    bool _served = false;
    // Kept on the heap so that the copies held by pending answers stay readable after this object
    // is destroyed.
    std::shared_ptr<bool> _open = std::make_shared<bool>(false);
};

} // namespace Game::UI::Hud
