/*
 * Runs the upgrade cycle of a bought room. Initialize shows the room, prepares the payment and
 * subscribes; progress reports then reach CheckIsUpdatable, which offers or withdraws the pad.
 * When the price is paid, OnUpgradePaid raises and saves the level, tests the offer again and
 * opens the decoration window, and a changed style comes back through the model's observer call.
 * _active brackets all this: it is set early in Initialize and cleared first in Dispose, and most
 * handlers return at once while it is false.
 */
#include "places/room/RoomUpdateState.h"

#include "data/config/GameConfig.h"

#include <memory>
#include <string>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/ui/HudManager.h"
#include "places/common/ConstructionInsideView.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"
#include "services/LoadResourceController.h"
#include "services/hud/RoomUpgradeHudMediator.h"

namespace Game::Level::Room::RoomState {

Injection::InjectFieldList RoomUpdateState::InjectFields() const {
    return Injection::Inject<&RoomUpdateState::_hudManager, &RoomUpdateState::_config>(
        RoomState::InjectFields());
}

using Config::ConstConfig;
using Events::EventManager;

int RoomUpdateState::StayTip(int stayFee, float additionTip) {
    const float fee = static_cast<float>(stayFee);
    return static_cast<int>(fee + fee * additionTip);
}

void RoomUpdateState::Initialize() {
    RoomView& view = *_room->View;
    RoomModel& model = *_room->Model;
    view.HideWallsHiddenState();
    if (EntityHudView* hud = view.HudView.Get()) hud->ReadyToUpdate();
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(true);
    view.SetDarkLight(false);
    // Has to be set before OnLvlChanged below, which returns at once while it is false and would
    // leave the walls without their level.
    _active = true;
    SetInsideVisual(model.VisualIndex);
    OnLvlChanged(HotelLevel());
    // Recorded before the model is observed, so a change that leaves the style alone is not taken
    // for a new one.
    _visualIndex = model.VisualIndex;
    model.AddObserver(*this);
    Price = model.PriceUpdate;
    if (ItemController* buy = _room->ItemBuyUpdate()) {
        EntityHudView* hud = view.HudView.Get();
        _payment = std::make_unique<PaymentStep>(*_gameManager, model, *buy,
                                                 PaymentStep::UpdateResidueName(model.ID),
                                                 PaymentStep::PriceKind::Update,
                                                 hud ? Engine::Ref<Engine::Transform>(&hud->transform())
                                                     : Engine::Ref<Engine::Transform>(&view.transform()));
        // Both callbacks capture this state, so Dispose has to end the payment before the state
        // goes away.
        _payment->Begin([this] { OnUpgradePaid(); }, [this] { return IsPaymentAllowed(); },
                        PaymentStep::AtZero::CompleteAndContinue, PaymentStep::Registration::ListenOnly);
    }
    _gameManager->PROGRESS_CHANGED += {this, &RoomUpdateState::CheckIsUpdatable};
    _gameManager->LEVEL_CHANGED += {this, &RoomUpdateState::OnLvlChanged};
    EventManager::Instance().onEvent(ConstConfig::Event_InputFloodNums, this,
                                     [this](const std::any& payload) { FloodNumClick(payload); });
    EventManager::Instance().onEvent(ConstConfig::Event_RoomPayTip, this,
                                     [this](const std::any& payload) { PayTip(payload); });
}

void RoomUpdateState::Dispose() {
    // A second Dispose, or one without Initialize, stops here, so the subscriptions are taken back
    // once.
    if (!_active) return;
    _active = false;
    _room->Model->RemoveObserver(*this);
    // The upgrade pad stays registered until a later test withdraws it.
    if (_payment) _payment->End();
    // These removals mirror the subscriptions in Initialize. One added there needs its counterpart
    // here, or it would go on calling a state that has ended.
    _gameManager->PROGRESS_CHANGED -= {this, &RoomUpdateState::CheckIsUpdatable};
    _gameManager->LEVEL_CHANGED -= {this, &RoomUpdateState::OnLvlChanged};
    EventManager::Instance().offEvent(ConstConfig::Event_InputFloodNums, this);
    EventManager::Instance().offEvent(ConstConfig::Event_RoomPayTip, this);
}

void RoomUpdateState::SetInsideVisual(int visualIndex) {
    if (ConstructionInsideView* inside = _room->View->InsideWalls.Get())
        inside->MeshesVisibilityIndex(visualIndex);
}

// The hook for a style change: an override adds its own parts to the walls, as the used state does
// with its items. Initialize calls SetInsideVisual directly, so no override runs while the derived
// state is still starting.
void RoomUpdateState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
}

// The model also changes for reasons other than its style, such as a tip, so the index last shown
// is compared first. Going from style 1 to 2 redraws once; later changes at style 2 return here.
void RoomUpdateState::OnObjectChanged(::Core::IObservable&) {
    if (!_active || _room->Model->VisualIndex == _visualIndex) return;
    _visualIndex = _room->Model->VisualIndex;
    UpdateRoomVisual(_visualIndex);
}

void RoomUpdateState::OnLvlChanged(int level) {
    if (!_active) return;
    if (ConstructionItemView* outside = _room->View->OutsideWalls.Get()) outside->MeshesVisibilityLvl(level);
    _room->View->UpdateWallsPurchasedState(level);
}

// Upgrades go round the area in number order. With bought rooms 1 to 3 at level 1, room 1 passes
// because room 3 has the same level. Once room 1 is at level 2, room 2 passes (2 > 1), and room 1
// waits until room 3 has reached level 2 as well.
bool RoomUpdateState::IsOrderRuleMet() const {
    const RoomModel& model = *_room->Model;
    if (const RoomController* previous = _gameManager->FindRoomByNumber(model.Area, model.Number - 1))
        return previous->Model->Lvl > model.Lvl;
    const RoomController* last = _gameManager->FindRoomByAreaToLast(model.Area);
    return last != nullptr && last->Model->IsPurchased && last->Model->Lvl == model.Lvl;
}

bool RoomUpdateState::IsUpdatable(int progress) const {
    const RoomModel& model = *_room->Model;
    return _room->IsUpdatable(model.IsMaxed, progress, model.TargetUpdateProgress);
}

void RoomUpdateState::CheckIsUpdatable(int progress) {
    if (!_active) return;
    // One result drives the sign, the camera hint and the pad, so they cannot disagree.
    const bool open = IsOrderRuleMet() && IsUpdatable(progress);
    EntityHudView* hud = _room->View->HudView.Get();
    if (hud) hud->gameObject().SetActive(open);
    RoomModel& model = *_room->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    if (open && !saved.LoadRoomAlreadyHint(model.ID, model.Lvl)) {
        ::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr;
        if (camera && hud) {
            camera->SetTarget(Engine::Ref<Engine::Transform>(&hud->transform()), nullptr, true);
            camera->ZoomIn(true, 10.0f, 0.8f);
        }
        // Kept per room and level, so the camera shows the offer of each level once. It is marked
        // even when there was no camera or sign to show it with.
        saved.SaveRoomAlreadyHint(model.ID, model.Lvl);
    }
    ItemController* buy = _room->ItemBuyUpdate();
    if (open)
        _gameManager->AddItem(buy, true);
    else
        _gameManager->RemoveItem(buy);
}

// More than a query: in hotel 2 a yes also sets the view's IsRoomUpdate when the player is outside
// the room. Don't call it just to look.
bool RoomUpdateState::IsPaymentAllowed() {
    if (!_active || !IsUpdatable(BuildStars())) return false;
    RoomView& view = *_room->View;
    if (_gameManager->Model->Hotel() == 2 && !view.PlayerInRoom && !view.IsRoomUpdate)
        view.IsRoomUpdate = true;
    return true;
}

void RoomUpdateState::OnUpgradePaid() {
    RoomModel& model = *_room->Model;
    // Raised before everything else, so the model update, the save and the order rule all work
    // with the new level.
    model.Lvl += 1;
    model.UpdateModel();
    // Saved with the payment (the residue is gone too), so a restart before the window's
    // choice keeps the level paid for.
    _gameManager->Model->SavePlaceLvl(model.ID, model.Lvl);
    // This normally withdraws the offer: with the previous room at level 3, going from 2 to 3
    // turns 3 > 2 into 3 > 3, which fails.
    CheckIsUpdatable(BuildStars());
    // Copied so that the pause after the window has opened reads no member of this state.
    RoomController* room = _room;
    GameManager* gameManager = _gameManager;
    OpenUpgradeWindow(room);
    if (gameManager->Player) gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
}

void RoomUpdateState::OpenUpgradeWindow(RoomController* room) {
    if (!_hudManager) return;
    try {
        _hudManager->ShowAdditional<UI::Hud::RoomUpgradeHudMediator>(room);
    } catch (const std::exception& error) {
        // The level paid for is saved; without the window the room keeps its decoration.
        Engine::Log::Warning(std::string("Room upgrade window not opened: ") + error.what());
    }
}

// The payload is ignored. The active sign decides which room answers, so a room whose offer is
// closed stays silent.
void RoomUpdateState::FloodNumClick(const std::any&) {
    EntityHudView* hud = _room->View->HudView.Get();
    if (hud && hud->gameObject().activeInHierarchy())
        LoadResourceController::GetInstance().InputFloodNums(_room->Model->PriceUpdate);
}

void RoomUpdateState::PayTip(const std::any& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // Rooms are told apart by their view object's name, so those names have to be unique.
    const auto* name = std::any_cast<std::string>(&payload);
    if (!_active || !name || !_room->View || *name != _room->View->gameObject().name) return;
    RoomModel& model = *_room->Model;
    const float addition = _gameManager->Model->PersonPowerAndPifuStorage().addition_Tip;
    // The tip is added to what the room already holds: with 100 in it, a fee of 20 and an addition
    // of 0.5 make 130.
    model.Cash += StayTip(model.StayFee, addition);
    model.SetChanged();
    // Saved when paid, so a restart never loses a tip the pile has not handed over yet.
    _gameManager->Model->SavePlaceCash(model.ID, model.Cash);
}

} // namespace Game::Level::Room::RoomState
