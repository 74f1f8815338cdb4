/*
 * Shows the bought waiter standing at its place and plays a serving animation when a waiter event
 * names a kind of place it knows. Initialize subscribes to the event and Dispose unsubscribes,
 * with a flag keeping the two paired.
 */
#include "characters/staff/WaiterIdleState.h"

#include "data/config/ConstConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "places/common/ItemType.h"
#include "places/common/WaiterController.h"

namespace Game::Level::Waiter {

using Config::ConstConfig;
using Events::EventManager;

void WaiterIdleState::Initialize() {
    if (EntityHudView* hud = _waiter->View->HudView.Get()) hud->gameObject().SetActive(false);
    if (WaiterUnitView* figure = _waiter->UnitView()) {
        figure->Unhide();
        // The waiter stands still in this state, so navigation is switched off before the idle
        // pose starts.
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->SetEnabled(false);
        figure->Idle(0);
    }
    _listening = true;
    EventManager::Instance().onEvent(ConstConfig::Event_Ani_Waiter, this,
                                     [this](const std::any& payload) { OnAnimation(payload); });
}

void WaiterIdleState::Dispose() {
    if (!_listening) return;
    _listening = false;
    EventManager::Instance().offEvent(ConstConfig::Event_Ani_Waiter, this);
}

void WaiterIdleState::OnAnimation(const std::any& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is ignored below.
    const auto* kind = std::any_cast<ItemType>(&payload);
    WaiterUnitView* figure = _waiter->UnitView();
    if (!_listening || !kind || !figure) return;
    if (*kind == ItemType::Bartender) {
        figure->Bartender(); // shows the prop too
    } else if (*kind == ItemType::Parking) {
        figure->Parking();
    }
}

} // namespace Game::Level::Waiter
