#include "places/room/RoomOccupiedState.h"

#include <memory>
#include <string>

#include "data/config/ConstConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "places/common/ItemRoomController.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"
#include "places/room/RoomUsedState.h"

namespace Game::Level::Room::RoomState {

Injection::InjectFieldList RoomOccupiedState::InjectFields() const {
    return Injection::Inject<&RoomOccupiedState::_timer>(RoomUpdateState::InjectFields());
}

void RoomOccupiedState::Initialize() {
    RoomUpdateState::Initialize();
    _stayDuration = _room->Model->StayDuration;
    _room->View->SetDarkLight(true);
    _timer->TICK() += {this, &RoomOccupiedState::OnTick};
    _ticking = true;
}

void RoomOccupiedState::Dispose() {
    RoomUpdateState::Dispose();
    if (!_ticking) return;
    _ticking = false;
    _timer->TICK() -= {this, &RoomOccupiedState::OnTick};
}

void RoomOccupiedState::OnTick() {
    _stayDuration -= _timer->DeltaTime();
    if (_stayDuration > 0.0f) return;
    RoomView* view = _room->View.Get();
    if (!view) {
        // The level is being torn down: the stay ends without a tip.
        _ticking = false;
        _timer->TICK() -= {this, &RoomOccupiedState::OnTick};
        return;
    }
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_RoomPayTip,
                                                   std::string(view->gameObject().name));
    _room->SwitchToState(std::make_unique<RoomUsedState>());
}

void RoomOccupiedState::UpdateRoomVisual(int visualIndex) {
    RoomUpdateState::UpdateRoomVisual(visualIndex);
    for (ItemRoomController* item : _room->Items())
        if (ItemReusableView* view = item->View.Get()) view->SetVisual(true, visualIndex);
}

} // namespace Game::Level::Room::RoomState
