#pragma once

#include <functional>
#include <vector>

#include "characters/guests/UnitState.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Transform;
}

namespace Game::Level {
class RoomController;
}

namespace Game::Level::Unit {

// One routing choice and its weight in the after-stay draw.
struct WeightedAction {
    std::function<void()> Action;
    int Weight = 0;
};

// A guest sleeping in its room's bed for the room's stay, then leaving the room for a goal
// drawn by weight: the exit 10, the toilet 10, the canteen 40, the hotel's special place 40.
class UnitInRoomState : public UnitState {
public:
    void Initialize() override;
    void Dispose() override;

    // The pose side of a bed's sleep point: 0 for camera signs -1/-2, 1 for 1/2, else 2.
    static int PoseSide(int cameraAngleSign);
    // The pose a sleeper of the room takes: of the first bed's sleep point, the child of the
    // room's camera side, then of that the child of the room's level; null when there is none.
    static Engine::Transform* BedPose(const RoomController* room);
    // The index of the action a draw r in 0 .. sum - 1 picks (running weight total above r).
    static int PickIndex(const std::vector<int>& weights, int r);

    float StayLeft() const { return _stayLeft; }

private:
    void OnTick();
    void LieDown();
    void GetUp();
    void ExecuteRandomCodeBlock();

    std::vector<WeightedAction> codeBlocks;
    RoomController* _room = nullptr;
    float _stayLeft = 0.0f;
    Engine::Vector3 _rootPosition;
    Engine::Quaternion _rootRotation;
    bool _lying = false;
    bool _subscribed = false;
};

} // namespace Game::Level::Unit
