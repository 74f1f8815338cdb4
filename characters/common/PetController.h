#pragma once

#include <memory>
#include <vector>

#include "characters/common/PetUnitView.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "places/common/EntityController.h"

namespace Injection {
class Context;
}
namespace Game::Core {
template <class T> class StateManager;
}

namespace Game::Level {

namespace Pet {
class PetState;
}

// The pet the services hub lends the player for a while: it follows the player, runs to rooms
// holding cash and strolls about. The game manager measures its search for rooms, and the cash
// module its reach, from its figure (View).
class PetController : public EntityController {
public:
    // A pet that only knows its figure (no states).
    PetController();
    // Built by the services hub from the pet's figure; the context gives the game manager,
    // the timer and the tuning values. The hub then switches it to its idle state.
    PetController(Engine::Ref<PetUnitView> view, const Injection::Context& context);
    ~PetController() override;
    // The pet of a figure the services hub has placed, already in its idle state.
    static std::unique_ptr<PetController> Create(Engine::Ref<Engine::GameObject> petObject,
                                                 const Injection::Context& context);
    PetController(const PetController&) = delete;
    PetController& operator=(const PetController&) = delete;

    Engine::Ref<PetUnitView> View;
    // The stroll points, refilled by GenerateRandomPositions.
    std::vector<Engine::Vector3> GetRandomPositions;

    Engine::Ref<Engine::Transform> Transform() const override;
    // Up to count distinct points around center, within radius on the ground plane, each near
    // the walkable mesh; at most 10 tries per point wanted, so fewer may be kept.
    void GenerateRandomPositions(Engine::Vector3 center, float radius, int count);

    void SwitchToState(std::unique_ptr<Pet::PetState> state);
    Pet::PetState* CurrentState() const;
    // Ends the current state; a second call does nothing.
    void Dispose();
    // Before the pet goes: its agent stops and its state ends.
    void Stop();

private:
    std::unique_ptr<Core::StateManager<Pet::PetState>> _stateManager;
};

} // namespace Game::Level
