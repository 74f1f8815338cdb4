#pragma once

#include <memory>

#include "characters/common/RunBrotherUnitView.h"
#include "characters/common/StaffController.h"
#include "characters/courier/RunBrotherView.h"
#include "data/config/InventoryType.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class LevelView;

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game {
class GameManager;
}
namespace Game::Core {
class Timer;
template <class T> class StateManager;
} // namespace Game::Core

namespace Game::Level {

namespace RunBrother::RunBrotherStates {
class RunBrotherState;
}

// The courier: hired for a while through an advert, it runs errands for the utility module
// (special guests first, then delivery pads) and walks out of the hotel when its time is up.
// The utility module builds it from the scene's courier view, hires it on ON_PURCHASED and
// sends it; the courier itself counts its hire down each second and hides at the exit.
class RunBrotherController : public StaffController {
public:
    // A courier with no view and no states (the registry's tests).
    RunBrotherController();
    // Built hidden at the level's exit point. A hire time saved by an earlier run resumes: the
    // courier counts as hired for those seconds (the module then gives it work).
    RunBrotherController(Engine::Ref<RunBrotherView> view, const Injection::Context& context);
    ~RunBrotherController() override;
    RunBrotherController(const RunBrotherController&) = delete;
    RunBrotherController& operator=(const RunBrotherController&) = delete;

    Engine::Ref<RunBrotherView> View;
    Engine::Ref<RunBrotherUnitView> UnitView;
    Engine::Vector3 InitialPosition; // the home point
    bool IsPurchased = false;        // hired
    bool IsWork = false;             // on a job (kept by the utility module)

    Engine::Ref<Engine::Transform> InventoryHolder() const override;
    Config::InventoryType TargetInventory() const override { return _targetInventory; }
    void SetTargetInventory(Config::InventoryType type) override { _targetInventory = type; }
    int Area() const override { return -1; }
    int InventoryMax() const override { return _inventoryMax; }
    void Dispose() override;
    void WalkToItem(Engine::Vector3 position) override;
    void WalkHome() override;
    void ArrivedToUtility() override;
    void Idle() override;
    void WalkToUtility(Engine::Vector3 position) override;
    void Hidden() override;

    // To a waiting guest with its special good: of all walks, only this one ends when the
    // guest's need marker touches the courier.
    void WalkToGuest(Engine::Vector3 position);
    // Out of the hotel: to the level's exit point, where it hides.
    void WalkToRemove();
    void HideMarker();
    void SwitchToState(std::unique_ptr<RunBrother::RunBrotherStates::RunBrotherState> state);
    RunBrother::RunBrotherStates::RunBrotherState* CurrentState() const;
    // The context its states are injected from (null for a courier without states).
    Injection::Context* Context() const { return _context.get(); }

    // The hire countdown, once a second: while hired the saved time falls by 1; at 0 the hire
    // ends and a courier without a job walks out (one on a job finishes it first).
    void CountDownTime();

private:
    GameManager* _gameManager = nullptr;
    Core::Timer* _timer = nullptr;
    LevelView* _levelView = nullptr;
    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Injection::Injector> _injector;
    std::unique_ptr<Core::StateManager<RunBrother::RunBrotherStates::RunBrotherState>> _stateManager;
    Config::InventoryType _targetInventory = Config::InventoryType::None;
    int _inventoryMax = 0;
    bool _counting = false;
};

} // namespace Game::Level
