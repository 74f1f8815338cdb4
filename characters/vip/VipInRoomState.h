#pragma once

#include "characters/vip/VipState.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Game::Level {
class RoomController;
}

namespace Game::Level::Vip {

// Asleep in its room for the room's stay, lying on the bed's pose for the room's camera side
// and level; then it leaves the hotel, dropping coins on the way.
class VipInRoomState : public VipState {
public:
    void Initialize() override;
    void Dispose() override;
    void OnTick();

    float StayLeft() const { return _stayDuration; }
    RoomController* Room() const { return _room; }

private:
    void LieDown();
    void GetUp();

    float _stayDuration = 0.0f;
    RoomController* _room = nullptr;
    Engine::Vector3 _modelPosition;
    Engine::Quaternion _rootRotation;
    bool _lying = false;
    bool _listening = false;
};

} // namespace Game::Level::Vip
