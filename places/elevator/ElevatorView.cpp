/*
 * Moves the elevator doors between open and closed without animation, in a way that depends on the
 * hotel. Awake records where the scene placed the doors, and both OpenDoor and CloseDoor build on
 * those positions, so it has to run before either.
 */
#include "places/elevator/ElevatorView.h"

#include "engine/core/GameObject.h"

namespace Game::Level {

namespace {
constexpr Engine::Vector3 Turned{0.0f, 90.0f, 0.0f};
constexpr Engine::Vector3 Straight{0.0f, 0.0f, 0.0f};

// Position first, then the angles: the doors of hotels 2 and 3 swing as well as move.
void Place(Engine::Transform* door, Engine::Vector3 localPosition, const Engine::Vector3* angles) {
    if (!door) return;
    door->SetLocalPosition(localPosition);
    if (angles) door->SetEulerAngles(*angles);
}
} // namespace

void ElevatorView::Awake() {
    PlaceWithWallsView::Awake();
    // The scene must have the doors shut at this moment, as this position is what closing returns
    // to.
    if (_leftDoor) _leftDoorClosed = _leftDoor->localPosition();
    if (_rightDoor) _rightDoorClosed = _rightDoor->localPosition();
}

void ElevatorView::OpenDoor(int hotel) {
    switch (hotel) {
    case 1:
        // The doors slide apart along x only: left to -2, right to 2, each keeping the y and z of
        // its closed position. Null angles leave the rotation as it is.
        Place(_leftDoor.Get(), {-_doorOpenXposition, _leftDoorClosed.y, _leftDoorClosed.z}, nullptr);
        Place(_rightDoor.Get(), {_doorOpenXposition, _rightDoorClosed.y, _rightDoorClosed.z}, nullptr);
        return;
    case 2:
        // Here the open positions are fixed local coordinates, independent of the closed ones, and
        // both doors turn 90 degrees about y.
        Place(_leftDoor.Get(), {-0.75f, 1.5f, -1.2f}, &Turned);
        Place(_rightDoor.Get(), {0.7f, 1.5f, -1.2f}, &Turned);
        return;
    case 3:
        Place(_leftDoor.Get(), {-1.35f, 1.2f, 0.1f}, &Turned);
        Place(_rightDoor.Get(), {1.35f, 1.2f, 0.1f}, &Turned);
        return;
    default: return; // another hotel's doors do not open
    }
}

void ElevatorView::CloseDoor(int hotel) {
    // Must name the same hotels whose doors OpenDoor turns; a hotel missing here would close its
    // doors still turned. Only positions are recorded in Awake, so closing sets these doors to
    // zero angles. For other hotels the rotation is left alone.
    const bool swings = hotel == 2 || hotel == 3;
    Place(_leftDoor.Get(), _leftDoorClosed, swings ? &Straight : nullptr);
    Place(_rightDoor.Get(), _rightDoorClosed, swings ? &Straight : nullptr);
}

void ElevatorView::SetLockObj(bool value) {
    if (Engine::GameObject* lock = _lockObj.Get()) lock->SetActive(value);
}

} // namespace Game::Level
