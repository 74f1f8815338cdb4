#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "places/common/ItemView.h"
#include "places/common/PlaceWithWallsView.h"

namespace Game::Level {

// The elevator to the next hotel: its travel pad, its two doors (they jump open and shut, by
// hotel), the lock shown while it cannot be used, and whether it is bought.
class ElevatorView : public PlaceWithWallsView {
public:
    // The local x of the open doors in hotel 1 (left at -x, right at +x).
    static constexpr float _doorOpenXposition = 2.0f;

    Engine::Ref<ItemView> ShowHudItemView;
    Engine::Ref<Engine::Transform> _leftDoor;
    Engine::Ref<Engine::Transform> _rightDoor;
    Engine::Ref<Engine::GameObject> _lockObj;

    void Awake() override;

    void OpenDoor(int hotel);
    void CloseDoor(int hotel);
    void SetLockObj(bool value);
    bool IsBuy = false;

    Engine::Vector3 LeftDoorClosedPosition() const { return _leftDoorClosed; }
    Engine::Vector3 RightDoorClosedPosition() const { return _rightDoorClosed; }

private:
    Engine::Vector3 _leftDoorClosed;
    Engine::Vector3 _rightDoorClosed;
};

} // namespace Game::Level
