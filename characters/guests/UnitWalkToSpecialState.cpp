/*
 * Brings a guest to a venue's stock pad and decides there what it does next. Initialize picks the
 * pad by Type and subscribes to the no-place event; arrival leads to one method per venue. Both
 * methods try the same order: claim a place, join the line, then leave for the toilet or the exit.
 * Dispose ends the subscription.
 */
#include "characters/guests/UnitWalkToSpecialState.h"

#include <memory>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitInSpecialState.h"
#include "data/config/ConstConfig.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "places/bonfire/BonfireController.h"
#include "places/bonfire/BonfirePlaceController.h"
#include "places/bonfire/BonfireView.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseParkController.h"
#include "places/horse/HorseParkView.h"

namespace Game::Level::Unit {

using Config::ConstConfig;
using Events::EventManager;

void UnitWalkToSpecialState::Initialize() {
    const ItemStockView* pad = nullptr;
    // A missing venue, stock item or view each leaves pad null, which leads to the fallback
    // destination below.
    if (Type == Config::EntityType::Bonfire && _gameManager->Bonfire)
        pad = _gameManager->Bonfire->Item ? _gameManager->Bonfire->Item->View.Get() : nullptr;
    else if (Type == Config::EntityType::HorsePark && _gameManager->HorsePark)
        pad = _gameManager->HorsePark->Item ? _gameManager->HorsePark->Item->View.Get() : nullptr;
    // Without a stock pad the guest arrives where it stands and goes on from there.
    SetDestination(pad ? pad->CustomerPosition() : _unit->View ? _unit->View->Position() : Engine::Vector3{});
    UnitWalkState::Initialize();
    _listening = true;
    // The callback captures this, so it must be taken off with the same event and owner before the
    // state goes away. The flag turns a call that still arrives after Dispose into a no-op.
    EventManager::Instance().onEvent(ConstConfig::Event_WalkWayNoPlace, this, [this](const std::any&) {
        if (_listening) WalkWholeToilet();
    });
}

void UnitWalkToSpecialState::Dispose() {
    UnitWalkState::Dispose();
    // The flag also makes a repeated Dispose, or one without Initialize, skip the unsubscription.
    if (!_listening) return;
    _listening = false;
    EventManager::Instance().offEvent(ConstConfig::Event_WalkWayNoPlace, this);
}

void UnitWalkToSpecialState::OnReachDistance() {
    if (Type == Config::EntityType::Bonfire)
        ReachBonfire();
    else
        ReachHorsePark();
}

void UnitWalkToSpecialState::ReachBonfire() {
    BonfireController* bonfire = _gameManager->Bonfire;
    BonfirePlaceController* seat = _gameManager->FindAvailableBonfirePlace();
    if (bonfire && seat && seat->Item && bonfire->Item && bonfire->Item->IsAvailable()) {
        // The count before the increase is the new guest's index: with 1 guest counted, this one
        // gets index 1 and the count becomes 2. Both are recorded before the switch, so the seat
        // already knows the guest when the next state starts.
        const int index = seat->Item->UnitCount;
        seat->Item->UnitCount += 1;
        seat->AddUnit(_unit, index);
        _unit->SwitchToState(std::make_unique<UnitInSpecialState<BonfirePlaceController>>(seat));
        return;
    }
    // Reached when there is no seat or no stock; a guest accepted into the line needs no further
    // decision.
    if (bonfire && JoinLine(bonfire->Line)) return;
    if (Probable())
        WalkWholeToilet();
    else
        WalkToRemove();
}

void UnitWalkToSpecialState::ReachHorsePark() {
    HorseParkController* park = _gameManager->HorsePark;
    HorseMewsController* stall = _gameManager->FindAvailableMews();
    if (park && stall && park->Item && park->Item->IsAvailable()) {
        // The stall is claimed before the state changes, so that it no longer counts as free once
        // the guest is on its way to the good.
        stall->IsAvailable = false;
        _unit->SwitchToState(std::make_unique<UnitInSpecialState<HorseMewsController>>(stall));
        return;
    }
    if (park && JoinLine(park->Line)) return;
    if (Probable())
        WalkWholeToilet();
    else
        WalkToRemove();
}

} // namespace Game::Level::Unit
