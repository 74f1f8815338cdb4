/*
 * Shows the window that offers a boost or cash for an advert, a share or pearls, and hands out the
 * reward. Show fills the view from OfferOf and connects the buttons; each of the three ways ends
 * in CompleteMethod, which grants, hides the matching boxes and closes. Closing by button or
 * reward runs through OnCloseClick, which acts once and asks the HUD manager to hide the window,
 * while Hide undoes what Show connected. The _open flag drops advert and share results that arrive
 * after Hide.
 */
#include "services/hud/AdsCashPropMediator.h"

#include <vector>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/courier/RunBrotherController.h"
#include "characters/courier/RunBrotherView.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventManager.h"
#include "framework/core/TimeUtil.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/PanelStateListener.h"
#include "framework/ui/WidgetBinding.h"
#include "places/common/ItemAdsBoxView.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::AdsType;
using Game::Config::ConstConfig;

namespace {
// An entry past the end of the list gives an empty name; callers must pass an entry that is not
// negative.
std::string Placement(int entry) {
    const std::vector<std::string>& names = ConstConfig::TapDBConfig();
    return entry < static_cast<int>(names.size()) ? names[static_cast<size_t>(entry)] : std::string();
}
} // namespace

Injection::InjectFieldList AdsCashPropMediator::InjectFields() const {
    return Injection::Inject<&AdsCashPropMediator::_hudManager, &AdsCashPropMediator::_gameManager,
                             &AdsCashPropMediator::_config, &AdsCashPropMediator::_gameView>();
}

// Cash has no running time and the courier no amount, so those parts are 0: a box worth 500 gives
// {500, 0}.
AdsCashPropMediator::Offer AdsCashPropMediator::OfferOf(AdsType type, const Game::Config::GameConfig& config,
                                                        int boxMoney) {
    switch (type) {
    case AdsType::Money:
        return {boxMoney, 0};
    case AdsType::Ride:
        return {config.RideAddition, config.RideTime};
    case AdsType::Pet:
        return {config.PetGenCash, config.PetTime};
    case AdsType::ChickenBlood:
        return {config.ChickenBloodAddition, config.ChickenBloodTime};
    case AdsType::RunBrother:
        return {0, config.RunDurTime};
    default:
        return {};
    }
}

void AdsCashPropMediator::Show() {
    *_open = true;
    AdsCashPropView* view = View();
    // At most one of the two buttons shows; without a game manager it is the advert.
    const bool share = _gameManager != nullptr && _gameManager->GetShareProbability();
    if (view->_playShareButton) view->_playShareButton->gameObject().SetActive(share);
    if (view->_playAdsButton) view->_playAdsButton->gameObject().SetActive(!share);
    if (view->_buyByGemButton) view->_buyByGemButton->interactable = true;
    if (view->_playAdsButton) view->_playAdsButton->interactable = true;

    Events::EventManager& bus = Events::EventManager::Instance();
    // The view is fetched again when the event comes, since it may be gone by then.
    bus.onEvent(ConstConfig::Event_UiPanelState, this, [this](const std::any&) {
        if (AdsCashPropView* shown = View();
            shown && PanelStateListener::ClosesOnPanelState(shown->_panelType))
            OnCloseClick();
    });
    bus.dispacthEvent(ConstConfig::Event_ShowRide3D, true);
    bus.dispacthEvent(ConstConfig::Event_ShowRide3DId, Type);
    Connect(true);

    LoadResourceController& hub = LoadResourceController::GetInstance();
    // The hub's configuration stands in for a missing injected one and must exist in that case.
    const Game::Config::GameConfig& config = _config != nullptr ? *_config : *hub.Config();
    // The box amount is asked for only with a cash offer; the other types take their numbers from
    // the configuration.
    const Offer offer = OfferOf(Type, config, Type == AdsType::Money ? hub.GetABoxMoney() : 0);
    view->SetDate(_gameManager != nullptr ? _gameManager->Model.get() : nullptr, Type, offer.value,
                  Utilities::TimeUtil::GetTimeFormat(offer.seconds));
}

// Show and Hide go through the same four bindings, so a button added here is also released.
void AdsCashPropMediator::Connect(bool on) {
    AdsCashPropView* view = View();
    if (view == nullptr) return;
    BindClick(view->_closeButton, on, this, &AdsCashPropMediator::OnCloseClick);
    BindClick(view->_buyByGemButton, on, this, &AdsCashPropMediator::OnBuyByGemClick);
    BindClick(view->_playAdsButton, on, this, &AdsCashPropMediator::OnPlayAdsClick);
    BindClick(view->_playShareButton, on, this, &AdsCashPropMediator::OnPlayShareClick);
}

void AdsCashPropMediator::OnCloseClick() {
    if (_closed) return;
    // Set before the calls below, so a panel event they raise comes back here and returns at once.
    _closed = true;
    if (_gameManager != nullptr) {
        if (_gameManager->Player != nullptr)
            _gameManager->Player->SwitchToState(std::make_unique<Level::Player::PlayerPauseState>());
        _gameManager->IsShowAdsUI = false;
    }
    if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
}

void AdsCashPropMediator::OnBuyByGemClick() {
    // Here true lets the purchase go on and false ends the click without a reward; this method
    // makes no charge of its own.
    if (!LoadResourceController::GetInstance().IsMoneyDeficit(Config::AwardType::Pearl,
                                                              AdsCashPropView::PearlPrice, false))
        return;
    CompleteMethod(true);
}

void AdsCashPropMediator::OnPlayAdsClick() {
    const int entry = Type == AdsType::Ride ? RideAdvertPlacement : BoostAdvertPlacement;
    LoadResourceController::GetInstance().PlayAdvClick(
        [this, open = _open](bool granted) {
            // The result may arrive after Hide, so the callback keeps its own copy of _open and
            // uses this only while the flag is true.
            if (*open) CompleteMethod(granted);
        },
        Placement(entry));
}

void AdsCashPropMediator::OnPlayShareClick() {
    LoadResourceController::GetInstance().ShareClick(
        [this, open = _open](bool granted) {
            if (*open) CompleteMethod(granted);
        },
        ShareType, 0, "", "", "");
}

// Compares pointers only, so a level the hub has since replaced is not touched.
Game::GameManager* AdsCashPropMediator::LevelInPlay() const {
    return _gameManager != nullptr && LoadResourceController::GetInstance().mGameManager == _gameManager
               ? _gameManager
               : nullptr;
}

void AdsCashPropMediator::CompleteMethod(bool granted) {
    // _closed also blocks a second reward if two results arrive for one showing.
    if (!granted || _closed || _gameManager == nullptr) return;
    // Collected first, so that Grant or Hide may change AdsBoxViews without disturbing the loop.
    std::vector<Level::ItemAdsBoxView*> boxes;
    for (Level::ItemAdsBoxView* box : _gameManager->AdsBoxViews)
        if (box != nullptr && box->GetAdsType() == Type) boxes.push_back(box);
    // Must come before OnCloseClick: the cash flight starts from the view's rectangle, which is
    // read in Grant.
    Grant();
    for (Level::ItemAdsBoxView* box : boxes)
        box->Hide();
    OnCloseClick();
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_AdsFireItemFinished, std::string());
}

// CompleteMethod has checked _gameManager before the call; Grant and ShowCourier use it without
// checking again.
void AdsCashPropMediator::Grant() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    Engine::Log::Info("advert boost: " + std::string(Config::EnumName(Type)) + " granted");
    switch (Type) {
    case AdsType::Money: {
        Domain::GameModel& model = *_gameManager->Model;
        {
            Engine::PrefsCommitScope commit; // the cash and the model reach the disk together
            // Stored cash of 1200 and a box of 300 are saved as 1500.
            model.SaveCash(model.LoadCash() + hub.GetABoxMoney());
            model.SetChanged();
            model.Save();
        }
        // Stays at zero when the view or its rectangle is missing; the cash is already saved by
        // then, so only the flight's start differs.
        Engine::Vector3 from{};
        if (AdsCashPropView* view = View())
            if (auto rect = view->gameObject().GetComponent<Engine::RectTransform>()) {
                const Engine::Vector2 centre = rect->WorldRect().center();
                from = {centre.x, centre.y, 0.0f};
            }
        LoadResourceController::ShoujiTween(Config::AwardType::Cash, from, MoneyFlightCount);
        break;
    }
    case AdsType::Ride:
        // RideId_checke must hold the offered ride's number by now, as the cast does not check it.
        hub.UseNewRide(static_cast<Config::RideType>(LoadResourceController::RideId_checke), true);
        break;
    case AdsType::Pet:
        hub.UsePet();
        break;
    case AdsType::ChickenBlood:
        hub.UseChickenBlood();
        break;
    case AdsType::RunBrother:
        // The utility module hires it (hire time, work search) on its ON_PURCHASED.
        if (_gameManager->RunBrother != nullptr) _gameManager->RunBrother->FireStaffPurchased();
        hub.AwaitToDayTask(Config::TaskType::UseRunBrother);
        ShowCourier();
        break;
    default:
        break;
    }
}

// The camera flies to the courier just hired and comes back to the player.
void AdsCashPropMediator::ShowCourier() const {
    const Level::RunBrotherController* courier = _gameManager->RunBrother;
    CameraController* rig = _gameView != nullptr ? _gameView->CameraController.Get() : nullptr;
    // The reward stands even if the camera cannot show the courier.
    if (courier == nullptr || !courier->UnitView || rig == nullptr) return;
    rig->SetTarget(Engine::Ref<Engine::Transform>(&courier->UnitView->transform()), {}, false);
    rig->ZoomIn(true, CourierZoomSpeed, CourierZoomSeconds);
}

void AdsCashPropMediator::Hide() {
    *_open = false;
    Events::EventManager& bus = Events::EventManager::Instance();
    bus.offEvent(ConstConfig::Event_UiPanelState, this);
    Connect(false);
    bus.dispacthEvent(ConstConfig::Event_ShowRide3D, false);
    // Whatever closed it, the automatic pop-ups may go on.
    if (GameManager* level = LevelInPlay()) level->IsShowAdsUI = false;
}

} // namespace Game::UI::Hud
