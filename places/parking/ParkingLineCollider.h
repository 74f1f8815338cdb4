#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include "characters/common/UnitController.h"

namespace Game {
class GameManager;
}
namespace Game::Level {

class ItemController;
class ParkingController;
class UnitController;

// The trigger volume at the front of the parking's queue: it runs the horses. Each "CreateHorse"
// brings a pooled horse to the first free queue place (a full queue drops the request); the
// front horse at the barrier registers the service pad, which the player works (or, with the
// waiter hired, the horses standing in the volume count down on every fixed step); a finished
// service opens the barrier, sends the front horse away, moves the queue up and earns the fee
// with the tip addition (saved); the horse gone, the barrier closes.
//
// The trigger owns its horses: a removed horse leaves the game manager's ParkingCustomers and is
// freed a frame later (its own state is still on the stack when it reports).
class ParkingLineCollider : public Engine::MonoBehaviour {
public:
    float rotationDuration = 0.2f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;

    void AddHorseToLine(const std::any& payload);
    void CreateHorse(Engine::Ref<Engine::Transform> place);
    void OnItemFinished(ItemController* pad);
    void OnHorseWalkIn();
    void OnHorseRemove(UnitController* unit);

    // The fee with the tip addition, computed in floating point and truncated.
    static int ParkingIncome(int parkingFee, float additionTip);
    // Horses on their way or waiting (not yet removed).
    int HorsesInPlay() const { return static_cast<int>(_horses.size()); }

private:
    bool IsWaiterHired() const;
    // Turns the barrier open (true) or closed; false when the barrier cannot move (logged once).
    void TurnBarrier(bool open, std::function<void()> onOpened);
    bool BarrierIsUsable();

    GameManager* _gameManager = nullptr;
    ParkingController* _parking = nullptr;
    bool _listening = false;
    bool _barrierReported = false;
    std::vector<std::unique_ptr<UnitController>> _horses;
    std::vector<std::unique_ptr<UnitController>> _retired;
};

} // namespace Game::Level
