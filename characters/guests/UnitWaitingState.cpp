/*
 * Holds a guest at its room until it may go in or its need is met. OnTick lets in a guest without
 * a need; a guest with one waits for two events, the first recording who brought the good, the
 * second settling the need and sending the guest walking. SettleNeed serves both the hand-over and
 * Dispose: the guest's Inventory tells whether a need is still open, and _listening tells which of
 * the two is calling.
 */
#include "characters/guests/UnitWaitingState.h"

#include <algorithm>
#include <memory>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitInRoomState.h"
#include "characters/guests/UnitWalkToRoomState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/ui/BaseHud.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"
#include "places/room/RoomOccupiedState.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Unit {

int UnitWaitingState::Tip(int specialTip, float specialTipRate) {
    // A tip of 25 at a rate of 0.5 gives 12.5 and pays 12.
    return static_cast<int>(static_cast<float>(specialTip) * specialTipRate);
}

void UnitWaitingState::Initialize() {
    auto& bus = Events::EventManager::Instance();
    bus.onEvent("Event_OwnerOverSpecialNeedState", this, [this](const std::any& p) { OnOwnerOver(p); });
    bus.onEvent("SpecialNeedState", this, [this](const std::any& p) { OnSpecialNeedState(p); });
    const auto found = _gameManager->CustomerRoomMap.find(_unit);
    // A guest missing from the map gets a null room, which the later steps check for before using
    // it.
    _room = found != _gameManager->CustomerRoomMap.end() ? found->second : nullptr;
    if (UnitView* view = _unit->View.Get()) {
        view->Idle(0);
        if (auto agent = view->agent()) agent->SetEnabled(false);
    }
    if (_hasNeed && _gameManager->Model->Hotel() == 2 && _room && _room->View) {
        _room->View->IsHasNeed = true;
        _gameManager->UpdateRoomTopActive(_room->View.Get(), false);
    }
    _timer->TICK() += {this, &UnitWaitingState::OnTick};
    _listening = true;
}

void UnitWaitingState::Dispose() {
    if (!_listening) return;
    // Cleared before SettleNeed runs below, which reads the false value as a sign of teardown; it
    // also turns a second Dispose into a no-op.
    _listening = false;
    auto& bus = Events::EventManager::Instance();
    bus.offEvent("Event_OwnerOverSpecialNeedState", this);
    bus.offEvent("SpecialNeedState", this);
    _timer->TICK() -= {this, &UnitWaitingState::OnTick};
    // After a hand-over the inventory is already None, so the Dispose that comes with the switch
    // doesn't pay the tip a second time.
    if (_unit->Inventory != Config::InventoryType::None) SettleNeed(false);
}

void UnitWaitingState::OnTick() {
    if (_hasNeed || !_unit->View) return;
    // Copied out first, because the switch replaces this state and its members must not be read
    // after it.
    RoomController* room = _room;
    _unit->SwitchToState(std::make_unique<UnitInRoomState>());
    if (room) room->SwitchToState(std::make_unique<Room::RoomState::RoomOccupiedState>());
}

void UnitWaitingState::OnOwnerOver(const std::any& payload) {
    // This affects the fly-in only if it arrives before the SpecialNeedState event; without it the
    // default, true, counts the good as brought by the player.
    if (const bool* byPlayer = std::any_cast<bool>(&payload)) isplayerOver = *byPlayer;
}

void UnitWaitingState::OnSpecialNeedState(const std::any& payload) {
    const auto* good = std::any_cast<Config::InventoryType>(&payload);
    if (!good || *good != Config::InventoryType::None || !_hasNeed) return;
    // Settling has to come before the switch: it empties the inventory that Dispose checks.
    SettleNeed(isplayerOver);
    _unit->SwitchToState(std::make_unique<UnitWalkToRoomState>());
}

void UnitWaitingState::SettleNeed(bool withFlyIn) {
    _hasNeed = false;
    // Kept before the inventory is cleared, since the report at the end still has to name the
    // good.
    const Config::InventoryType good = _unit->Inventory;
    _unit->SetInventoryType(Config::InventoryType::None);
    if (_room && _room->View) _room->View->IsHasNeed = false;
    const UI::GameView* gameView = GameViewOrNull();
    if (withFlyIn && gameView && !gameView->Huds.empty() && gameView->Huds.front())
        LoadResourceController::ShoujiTween(LoadResourceController::AwardType::Cash,
                                            gameView->Huds.front()->transform().position(), 10);
    // Only with both flags at these values can UnitWalkToRoomState ask for the next need.
    LoadResourceController::IsNeedComplete = true;
    LoadResourceController::IsSpecialNeed = false;
    auto& special = _gameManager->SpecialCustomers;
    special.erase(std::remove(special.begin(), special.end(), _unit), special.end());
    if (UnitView* view = _unit->View.Get())
        if (auto marker = view->Need()) marker->gameObject().SetActive(false);
    Domain::GameModel& model = *_gameManager->Model;
    model.SetCash(model.Cash() + Tip(Tuning().SpecialTip, Tuning().SpecialTipRate));
    model.Save();
    // Met by a hand-over, the giver has told everyone; torn down, the guest tells it.
    if (!_listening) _gameManager->FireCustomerNeed(false, good);
}

} // namespace Game::Level::Unit
