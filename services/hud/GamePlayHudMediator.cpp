/*
 * Connects the main HUD to the game: it turns presses into windows, camera visits and guide steps,
 * and turns bus messages into button states and badges. Show fetches the services hub, subscribes,
 * brings the view to its starting state and opens a hotel's guide; Hide undoes the subscriptions
 * and drops the model. In between, the one-second tick lowers the counters in the model's
 * TimesModel, broadcasts them to the side buttons and opens at most one queued guide step. The
 * hub's GuidSpecialQueue links special requests, which fill it, to that tick, which drains it.
 */
#include "services/hud/GamePlayHudMediator.h"
#include "services/hud/SettingsHudMediator.h"

#include <algorithm>
#include <string>

#include "characters/camera/CameraController.h"
#include "characters/common/UnitController.h"
#include "characters/courier/RunBrotherController.h"
#include "characters/player/Joystick.h"
#include "characters/vip/VipController.h"
#include "data/config/AdsType.h"
#include "data/config/ConstConfig.h"
#include "data/config/EntityType.h"
#include "data/config/GameConfig.h"
#include "data/config/HudButtonMode.h"
#include "data/config/InventoryType.h"
#include "data/config/RideType.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Transform.h"
#include "places/common/ItemUtilityView.h"
#include "places/utility/UtilityController.h"
#include "engine/ui/Image.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "framework/core/Timer.h"
#include "flow/GameConstants.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"
#include "framework/ui/HudManager.h"
#include "platform/developer/DeveloperHudMediator.h"
#include "progression/activity/ActivityHudMediator.h"
#include "progression/activity/CashActiveHudMediator.h"
#include "progression/activity/SpecialOfferHudMediator.h"
#include "progression/levelprogress/AdsVerLevelProgressHudMediator.h"
#include "progression/map/HotelsHudMediator.h"
#include "progression/map/MapHudMediator.h"
#include "progression/passcard/AdsVerPassCardHudMediator.h"
#include "progression/person/PersonHudMediator.h"
#include "progression/shop/ShoppingHudMediator.h"
#include "progression/task/ToDayTaskHudMediator.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::ButtonType;
using Config::ConstConfig;

namespace {

// Shop tabs the HUD opens.
constexpr int ShopTabFirst = 0;
constexpr int ShopTabCash = 2;
constexpr int ShopTabPearls = 3;
// Used by the Shop button while IsHasGuid(12) is false.
constexpr int ShopTabGuide = 4;

// Camera visits of the VIP, courier and special-request buttons.
constexpr float GuestVisitSpeed = 10.0f;
constexpr float GuestVisitDwell = 0.8f;
constexpr float RequestVisitSpeed = 8.0f;
constexpr float RequestVisitDwell = 1.0f;

// Guide steps the HUD opens, closes or queues.
constexpr int StepFirstHotel = 0;
constexpr int StepSecondHotel = 19;
constexpr int StepFan = 6;
constexpr int StepBucket = 22;

void SetShown(Engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

template <class T> void SetShown(const Engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// T is deduced from the method pointer, not from the owner. For a method inherited from a base
// class the pointer has the base's type, so the owner is cast to the class that declares the
// method. StopClick must form the same pair for the removal to match.
template <class T> void ListenClick(const Engine::Ref<Engine::Button>& button, GamePlayHudMediator* owner,
                                    void (T::*method)()) {
    if (button) button->onClick += {static_cast<T*>(owner), method};
}

template <class T> void StopClick(const Engine::Ref<Engine::Button>& button, GamePlayHudMediator* owner,
                                  void (T::*method)()) {
    if (button) button->onClick -= {static_cast<T*>(owner), method};
}

} // namespace

// --- Opening and closing -------------------------------------------------------------------------

Injection::InjectFieldList GamePlayHudMediator::InjectFields() const {
    // Show dereferences _gameManager and _timer without a check, so these fields must be filled
    // before it runs.
    return Injection::Inject<&GamePlayHudMediator::_levelView, &GamePlayHudMediator::_gameManager,
                             &GamePlayHudMediator::_hudManager, &GamePlayHudMediator::_timer,
                             &GamePlayHudMediator::_config, &GamePlayHudMediator::_gameView>();
}

void GamePlayHudMediator::Show() {
    // Set first because the handlers called below, OnCountDown among them, go through this
    // pointer.
    _resInstance = &LoadResourceController::GetInstance();
    GamePlayHudView* view = View();
    SubscribeBus();
    SetShown(GamePlayHudView::BadgeOf(view->CashAddButton), false);
    SetShown(GamePlayHudView::BadgeOf(view->DiamondAddButton), false);
    if (view->Glass_Slider) view->Glass_Slider->onValueChanged += {this, &GamePlayHudMediator::OnGlassChanged};
    _gameManager->LEVEL_CHANGED += {this, &GamePlayHudMediator::OnLevelChanged};
    _gameManager->ELEVATOR_PURCHASED += {this, &GamePlayHudMediator::OnElevatorPurchased};
    _timer->ONE_SECOND_TICK() += {this, &GamePlayHudMediator::UpdateTimeClick};

    // Calls the bus handlers directly with None to reset the view: the first hides the three time
    // badges, the second the special-request button. The enum values are wrapped in std::any on
    // the way in, just as a bus payload would be.
    OnCountDown(Config::AdsType::None);
    OnSpecialNeed(Config::InventoryType::None);
    _resInstance->HasVipGuest(false);
    _resInstance->HasRunBrotherGuest(false);

    ApplyStoredSwitches();
    ApplyLevelMaxima(_gameManager->Model->LoadLvl(0));
    ApplyTestButton();
    view->SetModel(_gameManager->Model.get());
    for (const Engine::Ref<GamePlayButtonView>& button : view->FunctionButtons)
        if (button) button->ON_BUTTON_ACTION += {this, &GamePlayHudMediator::OnFunctionClick};
    // The bus was subscribed at the top, so any button state sent from here already finds
    // OnButtonMode listening.
    _resInstance->RefGamePlayButtonState();
    SubscribeButtons();

    const int hotel = _gameManager->Model->Hotel();
    // Guide steps open last, when the model is set and the buttons already answer presses.
    if (hotel == 1) _resInstance->OpenGuidStep(StepFirstHotel);
    if (hotel == 2) _resInstance->OpenGuidStep(StepSecondHotel);
}

void GamePlayHudMediator::Hide() {
    GamePlayHudView* view = View();
    UnsubscribeBus();
    if (_gameManager != nullptr) {
        _gameManager->LEVEL_CHANGED -= {this, &GamePlayHudMediator::OnLevelChanged};
        _gameManager->ELEVATOR_PURCHASED -= {this, &GamePlayHudMediator::OnElevatorPurchased};
    }
    if (_timer != nullptr) _timer->ONE_SECOND_TICK() -= {this, &GamePlayHudMediator::UpdateTimeClick};
    // Without a view there is nothing left to detach. The bus, manager and timer subscriptions do
    // not depend on it and are removed before this return.
    if (view == nullptr) return;
    if (view->Glass_Slider) view->Glass_Slider->onValueChanged -= {this, &GamePlayHudMediator::OnGlassChanged};
    for (const Engine::Ref<GamePlayButtonView>& button : view->FunctionButtons)
        if (button) button->ON_BUTTON_ACTION -= {this, &GamePlayHudMediator::OnFunctionClick};
    UnsubscribeButtons();
    view->SetModel(nullptr); // the model goes with its level
}

void GamePlayHudMediator::SubscribeBus() {
    auto& bus = Events::EventManager::Instance();
    bus.onEvent(ConstConfig::Event_SpecialNeedState, this, [this](const std::any& p) { OnSpecialNeed(p); });
    bus.onEvent(ConstConfig::Event_CountDown, this, [this](const std::any& p) { OnCountDown(p); });
    bus.onEvent(ConstConfig::Event_BtnHudButton, this, [this](const std::any& p) { OnButtonMode(p); });
    bus.onEvent(ConstConfig::Event_GuidSpecialTaskButton, this, [this](const std::any&) { OnSpecialTaskClick(); });
    bus.onEvent(ConstConfig::Event_GlassState, this, [this](const std::any& p) { OnGlassState(p); });
}

// The list must name each event that SubscribeBus registers; one left out would keep a handler
// that holds this mediator.
void GamePlayHudMediator::UnsubscribeBus() {
    auto& bus = Events::EventManager::Instance();
    for (std::string_view name : {ConstConfig::Event_SpecialNeedState, ConstConfig::Event_CountDown,
                                  ConstConfig::Event_BtnHudButton, ConstConfig::Event_GuidSpecialTaskButton,
                                  ConstConfig::Event_GlassState})
        bus.offEvent(name, this);
}

void GamePlayHudMediator::SubscribeButtons() {
    const GamePlayHudView* view = View();
    ListenClick(view->DeveloperButton, this, &GamePlayHudMediator::OnDeveloperClick);
    ListenClick(view->HotelsButton, this, &GamePlayHudMediator::OnHotelsClick);
    ListenClick(view->SettingsButton, this, &GamePlayHudMediator::OnSettingsClick);
    ListenClick(view->CashAddButton, this, &GamePlayHudMediator::OnCashAddClick);
    ListenClick(view->DiamondAddButton, this, &GamePlayHudMediator::OnDiamondAddClick);
    ListenClick(view->GoldAddButton, this, &GamePlayHudMediator::OnGoldAddClick);
    ListenClick(view->R_CompassButton, this, &GamePlayHudMediator::OnCompassClick);
    ListenClick(view->ButtonUseRide, this, &GamePlayHudMediator::OnUseRideClick);
    ListenClick(view->SpecialTask, this, &GamePlayHudMediator::OnSpecialTaskClick);
}

// Mirrors SubscribeButtons pair for pair. A button added there needs its line here, or a later
// Show would add a second handler to it.
void GamePlayHudMediator::UnsubscribeButtons() {
    const GamePlayHudView* view = View();
    StopClick(view->DeveloperButton, this, &GamePlayHudMediator::OnDeveloperClick);
    StopClick(view->HotelsButton, this, &GamePlayHudMediator::OnHotelsClick);
    StopClick(view->SettingsButton, this, &GamePlayHudMediator::OnSettingsClick);
    StopClick(view->CashAddButton, this, &GamePlayHudMediator::OnCashAddClick);
    StopClick(view->DiamondAddButton, this, &GamePlayHudMediator::OnDiamondAddClick);
    StopClick(view->GoldAddButton, this, &GamePlayHudMediator::OnGoldAddClick);
    StopClick(view->R_CompassButton, this, &GamePlayHudMediator::OnCompassClick);
    StopClick(view->ButtonUseRide, this, &GamePlayHudMediator::OnUseRideClick);
    StopClick(view->SpecialTask, this, &GamePlayHudMediator::OnSpecialTaskClick);
}

// --- Side buttons ----------------------------------------------------------------------------------

void GamePlayHudMediator::OnFunctionClick(ButtonType type) {
    // Presses of the side buttons are dropped while the joystick is disabled or absent.
    if (!JoystickEnabled()) return;
    LoadResourceController& hub = *_resInstance;
    switch (type) {
    case ButtonType::SurpriseGift:
        hub.OpenWindow<SpecialOfferHudMediator>();
        break;
    case ButtonType::HighGift:
        hub.OpenWindow<ActivityHudMediator>();
        break;
    case ButtonType::CashGift:
        hub.OpenWindow<CashActiveHudMediator>();
        hub.CloseGuidStep(11);
        break;
    case ButtonType::Task:
        hub.OpenWindow<ToDayTaskHudMediator>();
        hub.CloseGuidStep(13);
        break;
    case ButtonType::PassCard:
        hub.OpenWindow<AdsVerPassCardHudMediator>();
        hub.CloseGuidStep(16);
        break;
    case ButtonType::Vip:
        // The guest may not be present, so each link down to the unit's view is tested before the
        // camera is sent. The guide step closes either way.
        if (const Level::VipController* vip = _gameManager->Vip; vip != nullptr && vip->View && vip->View->UnitView)
            ShowOnCamera(&vip->View->UnitView->transform(), GuestVisitSpeed, GuestVisitDwell);
        hub.CloseGuidStep(23);
        break;
    case ButtonType::RunBrother:
        if (const Level::RunBrotherController* courier = _gameManager->RunBrother; courier != nullptr && courier->UnitView)
            ShowOnCamera(&courier->UnitView->transform(), GuestVisitSpeed, GuestVisitDwell);
        break;
    case ButtonType::Map: {
        const int hotel = _gameManager->Model->Hotel();
        // The first number is the current hotel, the second the one the map is opened on. In hotel
        // 3 that is {3, 3}, or {3, 1} while IngIsGuidStep(28) holds.
        OpenMapId id{hotel, hub.IngIsGuidStep(28) ? 1 : hotel};
        hub.CloseGuidStep(19);
        hub.OpenWindow<MapHudMediator>(id);
        break;
    }
    case ButtonType::Shop:
        // IsHasGuid is asked before step 11 is closed; the answer picks tab 0 when it is true and
        // tab 4 otherwise.
        hub.OpenWindow<ShoppingHudMediator>(hub.IsHasGuid(12) ? ShopTabFirst : ShopTabGuide);
        hub.CloseGuidStep(11);
        break;
    case ButtonType::Person:
        hub.CloseGuidStep(7);
        hub.CloseGuidStep(17);
        hub.OpenWindow<PersonHudMediator>(0);
        break;
    case ButtonType::ProgressBar:
        hub.OpenWindow<AdsVerLevelProgressHudMediator>();
        hub.CloseGuidStep(9);
        break;
    default:
        // Compass, chicken blood and pet have no press.
        break;
    }
}

void GamePlayHudMediator::OnButtonMode(const std::any& payload) {
    const auto* mode = std::any_cast<Config::HudButtonMode>(&payload);
    if (mode == nullptr) return;
    const GamePlayHudView* view = View();
    // The shop's state also drives the badges on the cash and pearl plus buttons, which are not in
    // FunctionButtons and would otherwise miss the message.
    if (mode->type == ButtonType::Shop) {
        SetShown(GamePlayHudView::BadgeOf(view->CashAddButton), mode->value);
        SetShown(GamePlayHudView::BadgeOf(view->DiamondAddButton), mode->value);
    }
    // There is no break in this loop, so several buttons of the same type would all take the
    // state.
    for (const Engine::Ref<GamePlayButtonView>& button : view->FunctionButtons)
        if (button && button->_buttonType == mode->type) button->ApplyMode(*mode);
}

// --- The one-second tick ---------------------------------------------------------------------------

void GamePlayHudMediator::UpdateTimeClick() {
    // The tick can arrive while no model is loaded; nothing is counted or broadcast then.
    if (_gameManager == nullptr || _gameManager->Model == nullptr) return;
    Config::ActivityTimesConfig& times = _gameManager->Model->TimesModel();
    LoadResourceController& hub = *_resInstance;
    const GamePlayHudView* view = View();
    // A gift's button shows only while its run lasts, so the time until its next run counts on
    // whether or not the button shows: gated by the button, an ended gift would never return.
    if (view->IsFunctionButtonShown(0) && times.Dur_Time_SurpriseGift > 0) {
        // Each counter goes down by one and stops at 0. The hub is told after each decrement,
        // including the one from 1 to 0, and not again while the counter rests at 0.
        --times.Dur_Time_SurpriseGift;
        hub.SurpriseUpdateDurTime();
    }
    if (times.Ref_Time_SurpriseGift > 0) {
        --times.Ref_Time_SurpriseGift;
        hub.SurpriseUpdateRefTime();
    }
    // This button is looked up by its type, so its place in the list does not matter; the surprise
    // gift above is asked for by position 0.
    const bool highGiftShown = std::any_of(view->FunctionButtons.begin(), view->FunctionButtons.end(),
                                           [](const Engine::Ref<GamePlayButtonView>& button) {
                                               return button && button->_buttonType == ButtonType::HighGift &&
                                                      button->gameObject().activeSelf();
                                           });
    if (highGiftShown && times.Dur_Time_HighGift > 0) {
        --times.Dur_Time_HighGift;
        hub.HighGiftUpdateDurTime();
    }
    if (times.Ref_Time_HighGift > 0) {
        --times.Ref_Time_HighGift;
        hub.HighGiftUpdateRefTime();
    }
    // One test covers both buttons. Calling the countdown once for each would take two seconds off
    // per tick when both are shown.
    if (view->IsFunctionButtonShown(CashGiftPosition) || view->IsFunctionButtonShown(ShopPosition))
        CountDownCashExchange();
    // Sent after the decrements so the buttons draw this second's figures. The payload is a
    // pointer into the live model, of exactly the type that the buttons' any_cast expects, and
    // listeners should not keep it beyond the model's life.
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Time_Model, &times);
    // At most one step leaves the queue per tick, and only when the HUD manager allows a special
    // guide over this window. Otherwise the step waits for a later second.
    if (!hub.GuidSpecialQueue.empty() && _hudManager->GuidIsCanShowSpecial<GamePlayHudMediator>()) {
        const int step = hub.GuidSpecialQueue.front();
        // Removed before the step is opened, so the queue no longer holds it if opening leads back
        // to code that reads the queue.
        hub.GuidSpecialQueue.pop_front();
        hub.OpenGuidStep(step);
    }
}

// The cash exchange counts once per second while either of its buttons shows.
void GamePlayHudMediator::CountDownCashExchange() {
    Config::ActivityTimesConfig& times = _gameManager->Model->TimesModel();
    if (times.Dur_Time_ShopCash > 0) {
        --times.Dur_Time_ShopCash;
        _resInstance->ShopCashUpdateDurTime();
    }
    if (times.Ref_Time_ShopCash > 0) {
        --times.Ref_Time_ShopCash;
        _resInstance->ShopCashUpdateRefTime();
    }
}

// --- Badges and the special request ----------------------------------------------------------------

void GamePlayHudMediator::OnCountDown(const std::any& payload) {
    const auto* type = std::any_cast<Config::AdsType>(&payload);
    if (type == nullptr) return;
    const GamePlayHudView* view = View();
    // The badges are found by position: 0 ride, 1 pet, 2 chicken blood. A shorter list or an empty
    // entry gives null, and the callers skip it.
    const auto badge = [view](std::size_t index) -> GamePlayImgComView* {
        return index < view->ImgComViews.size() ? view->ImgComViews[index].Get() : nullptr;
    };
    const LoadResourceController& hub = *_resInstance;
    switch (*type) {
    case Config::AdsType::None:
        for (std::size_t i = 0; i < 3; ++i)
            if (GamePlayImgComView* shown = badge(i)) shown->gameObject().SetActive(false);
        break;
    case Config::AdsType::Ride:
        if (GamePlayImgComView* ride = badge(0)) ride->ShowTime(hub.UsingTime_Ride());
        break;
    case Config::AdsType::Pet:
        if (GamePlayImgComView* pet = badge(1)) pet->ShowTime(hub.UsingTime_Pet());
        break;
    case Config::AdsType::ChickenBlood:
        if (GamePlayImgComView* blood = badge(2)) blood->ShowTime(hub.UsingTime_ChickenBlood());
        break;
    default:
        break;
    }
}

// None hides the request button; another kind sets its picture, shows it and may queue a guide
// step. A payload of a different type changes nothing.
void GamePlayHudMediator::OnSpecialNeed(const std::any& payload) {
    const auto* kind = std::any_cast<Config::InventoryType>(&payload);
    if (kind == nullptr) return;
    const GamePlayHudView* view = View();
    if (*kind == Config::InventoryType::None) {
        SetShown(view->SpecialTask, false);
        return;
    }
    if (!view->SpecialTask) return;
    Engine::Transform& button = view->SpecialTask->transform();
    // The picture is the first child of the button's first child. Both levels are counted before
    // GetChild is used, and a button built otherwise is still shown, only without a new picture.
    if (button.childCount() > 0 && button.GetChild(0).childCount() > 0) {
        const auto icon = button.GetChild(0).GetChild(0).GetComponent<Engine::Image>();
        const auto index = static_cast<std::size_t>(*kind);
        // The enum value is the index into SpriteName, so the two must keep the same order. A kind
        // beyond the table leaves the previous picture in place.
        if (icon && index < ConstConfig::SpriteName.size()) {
            icon->sprite = "UITexture/" + std::string(ConstConfig::SpriteName[index]);
            icon->SetNativeSize();
        }
    }
    SetShown(view->SpecialTask, true);
    QueueSpecialNeedGuide();
}

// In the first hotel the first special requests teach the bucket and the fan, once per window.
void GamePlayHudMediator::QueueSpecialNeedGuide() {
    if (_gameManager->Model->Hotel() != 1 || _gameManager->SpecialCustomers.empty()) return;
    const Level::UnitController* guest = _gameManager->SpecialCustomers.front();
    if (guest == nullptr) return;
    // The queue belongs to the hub and may already hold the step, while the flags belong to this
    // mediator. Hence two guards: the flag stops a repeat from this window, and the search in
    // enqueue stops a duplicate entry.
    std::deque<int>& queue = _resInstance->GuidSpecialQueue;
    const auto enqueue = [&queue](int step) {
        if (std::find(queue.begin(), queue.end(), step) == queue.end()) queue.push_back(step);
    };
    if (guest->Inventory == Config::InventoryType::Bucket) {
        if (isguid22) return;
        isguid22 = true;
        enqueue(StepBucket);
    } else if (guest->Inventory == Config::InventoryType::Fan) {
        if (isguid6) return;
        isguid6 = true;
        enqueue(StepFan);
    }
}

// Reached both from the button and from Event_GuidSpecialTaskButton. It closes the bucket or fan
// guide if this window queued it and IsHasGuid does not yet report it, then sends the camera to
// the guest or to the goods.
void GamePlayHudMediator::OnSpecialTaskClick() {
    LoadResourceController& hub = *_resInstance;
    if (isguid22 && !hub.IsHasGuid(StepBucket)) hub.CloseGuidStep(StepBucket);
    if (isguid6 && !hub.IsHasGuid(StepFan)) hub.CloseGuidStep(StepFan);
    CameraController* rig = Rig();
    // Done before the checks below, so the rig's target is cleared even when no guest is waiting.
    if (rig != nullptr) rig->ClearTagget();
    if (_gameManager->SpecialCustomers.empty()) return;
    const Level::UnitController* guest = _gameManager->SpecialCustomers.back();
    if (guest == nullptr) return;
    Engine::Ref<Engine::Transform> target = guest->View ? &guest->View->transform() : nullptr;
    // A player not carrying the goods is shown where to fetch them: the storeroom's shelf.
    if (!IsCarried(guest->Inventory))
        if (Level::ItemUtilityView* shelf = StoreroomShelfFor(guest->Inventory)) target = &shelf->transform();
    ShowOnCamera(std::move(target), RequestVisitSpeed, RequestVisitDwell);
}

bool GamePlayHudMediator::IsCarried(Config::InventoryType good) const {
    const std::vector<Config::InventoryType>& carried = _gameManager->Model->InventoryTypes();
    return std::find(carried.begin(), carried.end(), good) != carried.end();
}

Level::ItemUtilityView* GamePlayHudMediator::StoreroomShelfFor(Config::InventoryType good) const {
    const Level::UtilityController* storeroom = _gameManager->Utility;
    if (storeroom == nullptr) return nullptr;
    // Entries without a shelf are passed over, so the search goes on to a later entry of the same
    // kind.
    for (const auto& [kind, shelf] : storeroom->ItemsMap)
        if (kind == good && shelf != nullptr) return shelf;
    return nullptr;
}

// --- Other presses -----------------------------------------------------------------------------

void GamePlayHudMediator::OnSettingsClick() {
    // Same gate as the side buttons: settings do not open while the joystick is disabled.
    if (!JoystickEnabled()) return;
    _resInstance->OpenWindow<SettingsHudMediator>();
}

// The developer panel's tools are refused on a plain device, whatever the panel shows.
void GamePlayHudMediator::OnDeveloperClick() {
    if (!GameConstants::IsDeveloperDevice()) return;
    View()->SetTestContentShown(false);
    _resInstance->OpenWindow<DeveloperHudMediator>();
}

// Has the same device check as the developer panel, and folds the test content away before the
// window opens.
void GamePlayHudMediator::OnHotelsClick() {
    if (!GameConstants::IsDeveloperDevice()) return;
    View()->SetTestContentShown(false);
    _resInstance->OpenWindow<HotelsHudMediator>();
}

void GamePlayHudMediator::OnCashAddClick() {
    _resInstance->OpenWindow<ShoppingHudMediator>(ShopTabCash);
}

void GamePlayHudMediator::OnDiamondAddClick() {
    _resInstance->OpenWindow<ShoppingHudMediator>(ShopTabPearls);
}

void GamePlayHudMediator::OnCompassClick() {
    // The guide step closes on the press itself, even if there is no target or camera to show it
    // with.
    _resInstance->CloseGuidStep(15);
    const Engine::Ref<Engine::Transform> target = _gameManager->GetCompassRefTarget();
    CameraController* rig = Rig();
    if (!target || rig == nullptr) return;
    rig->OnCompassZoom(target, _config->CompassCameraMoveSpeed, static_cast<float>(_config->CompassCameraDuration));
}

// Presses cycle the rides 2, 3, ..., 7, 1, 2, ...
void GamePlayHudMediator::OnUseRideClick() {
    if (!GameConstants::IsDeveloperDevice()) return;
    // The remainder keeps the number below RideKinds, and 0 is replaced by 1 because it is not
    // among the rides offered: after 7 comes 0, which becomes 1.
    currentRide = (currentRide + 1) % RideKinds;
    if (currentRide == 0) currentRide = 1;
    LoadResourceController::RideId_checke = currentRide;
    _resInstance->UseNewRide(static_cast<Config::RideType>(currentRide), true);
}

void GamePlayHudMediator::OnGlassChanged(float value) {
    if (CameraController* rig = Rig()) rig->UpdateOffect(value);
}

void GamePlayHudMediator::OnLevelChanged(int level) {
    ApplyLevelMaxima(level);
}

// --- Stored switches, maxima, test button --------------------------------------------------------

void GamePlayHudMediator::ApplyStoredSwitches() {
    // The stored setting decides whether the joystick is drawn; it does not touch enabled(), which
    // is what JoystickEnabled reads.
    if (_gameView != nullptr && _gameView->Joystick) _gameView->Joystick->_showJoystick = Domain::GameModel::LoadRocker();
    const GamePlayHudView* view = View();
    SetShown(view->Glass_Slider, Domain::GameModel::LoadGlass());
    // The slider is centred without raising its change event, so OnGlassChanged does not run and
    // the camera is given the same 0.5 directly. That also covers the case where the slider is
    // hidden or absent.
    if (view->Glass_Slider) view->Glass_Slider->SetValueWithoutNotify(0.5f);
    if (CameraController* rig = Rig()) rig->UpdateOffect(0.5f);
}

// Runs on opening and at each level change. The resource bar keeps its own copies of the maxima,
// so both the view and the bar have to be updated together.
void GamePlayHudMediator::ApplyLevelMaxima(int level) {
    GamePlayHudView* view = View();
    view->MaxLevels = _gameManager->MaxLevels();
    view->MaxProgress = _gameManager->MaxProgress(level);
    if (view->DateMsgitem) {
        view->DateMsgitem->SetMaxLevels(view->MaxLevels);
        view->DateMsgitem->SetMaxProgress(view->MaxProgress);
    }
}

// The test panel is for developer devices only (buying the second elevator does not show it).
void GamePlayHudMediator::ApplyTestButton() {
    GamePlayHudView* view = View();
    const bool developer = GameConstants::IsDeveloperDevice();
    SetShown(view->TestBtn, developer);
    // On a developer device the content is left as it was; here it is only ever closed.
    if (!developer) view->SetTestContentShown(false);
}

// Asked by the side buttons and the settings button. The plus buttons, the compass and the special
// request work without it.
bool GamePlayHudMediator::JoystickEnabled() const {
    return _gameView != nullptr && _gameView->Joystick && _gameView->Joystick->enabled();
}

CameraController* GamePlayHudMediator::Rig() const {
    return _gameView != nullptr ? _gameView->CameraController.Get() : nullptr;
}

// Shared by the guest, courier and request visits. A missing rig or target makes it do nothing, so
// callers may pass an empty target. The target is set before the zoom starts, so that the zoom
// goes to the new one.
void GamePlayHudMediator::ShowOnCamera(Engine::Ref<Engine::Transform> target, float speed, float dwell) const {
    CameraController* rig = Rig();
    if (rig == nullptr || !target) return;
    rig->SetTarget(std::move(target), {}, false);
    rig->ZoomIn(true, speed, dwell);
}

} // namespace Game::UI::Hud
