/*
 * Lays the VIP on its room's bed pose, counts the stay down and then sends it to the exit. The
 * room comes from the game manager's map, whose entry must exist before this state starts and is
 * erased when the stay ends. LieDown and GetUp form a pair guarded by one flag, so the pose is
 * undone once, whether the stay runs out or the state is disposed early.
 */
#include "characters/vip/VipInRoomState.h"

#include <memory>

#include "characters/guests/UnitInRoomState.h"
#include "characters/vip/VipController.h"
#include "characters/vip/VipWalkToRemoveState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "places/room/RoomController.h"

namespace Game::Level::Vip {

void VipInRoomState::Initialize() {
    const auto found = _gameManager->VipCustomerRoomMap.find(_vip);
    // Without a recorded room, or a model for it, the stay is 0 and the VIP leaves on the first
    // tick.
    _room = found != _gameManager->VipCustomerRoomMap.end() ? found->second : nullptr;
    _stayDuration = _room && _room->Model ? _room->Model->StayDuration : 0.0f;
    if (VipUnitView* figure = Figure()) {
        // Saved before LieDown moves the model, since GetUp puts it back at this point.
        if (const Engine::Transform* model = figure->LocalTransform.Get()) _modelPosition = model->position();
        LieDown();
    }
    _listening = true;
    _timer->TICK() += {this, &VipInRoomState::OnTick};
}

void VipInRoomState::LieDown() {
    // The figure is not checked here; the caller must have made sure there is one.
    VipUnitView& figure = *Figure();
    Engine::Transform* pose = Unit::UnitInRoomState::BedPose(_room);
    Engine::Transform* model = figure.LocalTransform.Get();
    if (!pose || !model) {
        // Its stay still counts: a VIP kept in the room for good would never leave.
        Engine::Log::Warning("The VIP's room has no bed pose for its level; the VIP sleeps where it stands");
        return;
    }
    _rootRotation = figure.transform().rotation();
    figure.transform().SetEulerAngles(pose->eulerAngles());
    model->SetPosition(pose->position());
    model->SetLocalScale(pose->localScale());
    if (Engine::NavMeshAgent* agent = figure.agent().Get()) agent->SetEnabled(false);
    figure.Sleep();
    // Set only once the pose is applied, so GetUp leaves a VIP that never lay down untouched.
    _lying = true;
}

void VipInRoomState::GetUp() {
    if (!_lying) return;
    _lying = false;
    VipUnitView* figure = Figure();
    if (!figure) return;
    // Upright again where it stood: a figure left lying would walk on tilted.
    figure->transform().SetRotation(_rootRotation);
    if (Engine::Transform* model = figure->LocalTransform.Get()) {
        // Scale returns to one, not to a saved value as rotation and position do.
        model->SetLocalScale(Engine::Vector3::one());
        model->SetPosition(_modelPosition);
    }
}

void VipInRoomState::Dispose() {
    GetUp();
    if (!_listening) return;
    _listening = false;
    _timer->TICK() -= {this, &VipInRoomState::OnTick};
}

// The stay shrinks before it is tested: 10 s at 0.5 s a tick ends on the 20th tick.
void VipInRoomState::OnTick() {
    _stayDuration -= _timer->DeltaTime();
    if (_stayDuration > 0.0f) return;
    _gameManager->VipCustomerRoomMap.erase(_vip);
    // Done before the switch so the walk starts upright; the call in Dispose then finds the flag
    // cleared and does nothing.
    GetUp();
    _vip->IsWork = true;
    _vip->SwitchToState(std::make_unique<VipWalkToRemoveState>(ExitPosition()));
}

} // namespace Game::Level::Vip
