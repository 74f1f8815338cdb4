/*
 * Runs the offer of a venue from its sign to the sale. Initialize prepares the look and the
 * listeners and then starts the payment, whose end calls UnlockOnItem; that saves the purchase,
 * grants the stars and switches the state. The _active flag spans Initialize to Dispose and gates
 * the callbacks, so a late event changes nothing.
 */
#include "places/venue/VenuePurchase.h"

#include "characters/camera/CameraController.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "places/common/PlaceView.h"
#include "places/venue/VenueState.h"
#include "places/venue/VenueView.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Venue {

using Config::ConstConfig;
using Events::EventManager;

namespace {

// Falls back to the place itself when it has no sign, so the camera and the payment get a target
// either way.
Engine::Ref<Engine::Transform> HudTransform(const VenueState& state) {
    PlaceView& place = state.VenuePlace();
    EntityHudView* hud = place.HudView.Get();
    return hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : Engine::Ref<Engine::Transform>(&place.transform());
}

} // namespace

VenuePurchase::VenuePurchase(VenueState& state) : _state(state) {}
VenuePurchase::~VenuePurchase() = default;

void VenuePurchase::Initialize(UI::GameView* gameView) {
    _gameView = gameView;
    EntityModel& model = _state.VenueModel();
    Price = model.PricePurchase;
    if (EntityHudView* hud = _state.VenuePlace().HudView.Get()) {
        hud->gameObject().SetActive(true);
        hud->ReadyToPuchase();
    }
    VenueView* walls = _state.VenueWalls();
    if (walls) walls->HideHidingWalls();
    _state.ShowMeshes(false);
    VisitWithCamera();
    // Must be set before the calls below: OnLvlChanged and UnlockOnItem do nothing without it, and
    // Begin may unlock at once.
    _active = true;
    GameManager& manager = _state.Manager();
    if (_state.Kind().HasWalls) {
        // LEVEL_CHANGED reports later changes only, so the current level is applied by hand first.
        OnLvlChanged(_state.HotelLevel());
        manager.LEVEL_CHANGED += {this, &VenuePurchase::OnLvlChanged};
    } else {
        EventManager::Instance().onEvent(ConstConfig::Event_InputFloodNums, this,
                                         [this](const std::any& payload) { FloodNumClick(payload); });
    }
    // Starts after the listeners are in place, because a price of 0 can leave the state from
    // inside Begin.
    if (ItemController* buy = _state.VenueBuyPad()) {
        // Registers the pad (ITEM_ADDED) and buys at once when nothing is left to pay.
        _payment = std::make_unique<PaymentStep>(manager, model, *buy, model.ID, PaymentStep::PriceKind::Purchase,
                                                 HudTransform(_state));
        _payment->Begin([this] { UnlockOnItem(); });
    } else if (model.PricePurchase <= 0) {
        UnlockOnItem();
    }
}

void VenuePurchase::Dispose() {
    // A second call does nothing, and neither does a call when Initialize never ran.
    if (!_active) return;
    _active = false;
    if (_state.Kind().HasWalls)
        _state.Manager().LEVEL_CHANGED -= {this, &VenuePurchase::OnLvlChanged};
    else
        EventManager::Instance().offEvent(ConstConfig::Event_InputFloodNums, this);
    if (_payment) _payment->End();
}

void VenuePurchase::OnLvlChanged(int level) {
    VenueView* walls = _state.VenueWalls();
    if (_active && walls) walls->UpdateWallsHiddenState(level);
}

void VenuePurchase::FloodNumClick(const std::any&) {
    EntityHudView* hud = _state.VenuePlace().HudView.Get();
    // A place whose sign is hidden reports no price.
    if (_active && hud && hud->gameObject().activeInHierarchy())
        LoadResourceController::GetInstance().InputFloodNums(_state.VenueModel().PricePurchase);
}

void VenuePurchase::UnlockOnItem() {
    if (!_active) return;
    EntityModel& model = _state.VenueModel();
    GameManager& manager = _state.Manager();
    if (_state.Kind().CameraAtUnlock) VisitWithCamera();
    // The payment step has deleted the residue.
    Domain::GameModel& saved = *manager.Model;
    // Saved before the stars are granted, so BuildStars below is read with the purchase recorded.
    EntityController::SavePurchase(model, saved);
    if (_state.Kind().HasWalls) {
        EntityController::FlyPurchaseStars(manager, model);
    } else {
        manager.FireProgressChanged(_state.BuildStars());
    }
    // Comes last because it leaves this state; nothing here may touch the step afterwards.
    _state.SwitchToWorking();
}

void VenuePurchase::VisitWithCamera() const {
    ::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr;
    // Without a game view or camera the visit is skipped and the purchase goes on.
    if (!camera) return;
    camera->SetTarget(HudTransform(_state), nullptr, true);
    camera->ZoomIn(true, 10.0f, 0.8f);
}

} // namespace Game::Level::Venue
