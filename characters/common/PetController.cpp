/*
 * Builds the pet around its figure, runs its states and picks its stroll points. Create makes the
 * controller and puts it into the idle state, and Stop halts the agent and ends the state. A
 * default-built pet has no state manager, so the state methods check for one.
 */
#include "characters/common/PetController.h"

#include <algorithm>
#include <cmath>

#include "characters/pet/PetIdleState.h"
#include "characters/pet/PetState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"

namespace Game::Level {

namespace {
// Tries per stroll point wanted before the search gives up with fewer.
constexpr int TriesPerPoint = 10;

// A uniform direction (the zero vector for a point too near the centre), from a point drawn
// inside the unit sphere.
Engine::Vector3 RandomDirection() {
    Engine::Vector3 point;
    do {
        // Points are drawn in a cube and redrawn until one falls inside the unit sphere;
        // normalising raw cube points would favour the corners.
        point = {Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                 Engine::Random::Range(-1.0f, 1.0f)};
    } while (point.sqrMagnitude() > 1.0f);
    const float length = point.magnitude();
    return length > 0.00001f ? point * (1.0f / length) : Engine::Vector3{};
}

// To the nearest hundredth, halves to even.
float RoundToHundredth(float value) {
    // For example, 1.237 becomes 123.7, then 124, then 1.24.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}
} // namespace

PetController::PetController() = default;

PetController::PetController(Engine::Ref<PetUnitView> view, const Injection::Context& context) : View(view) {
    MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<Pet::PetState>>();
    // The state manager is injected from the pet's own child context, so MakeChildContext has to
    // run first.
    ChildInjector()->Inject(*_stateManager);
}

PetController::~PetController() {
    Dispose();
}

std::unique_ptr<PetController> PetController::Create(Engine::Ref<Engine::GameObject> petObject,
                                                     const Injection::Context& context) {
    Engine::Ref<PetUnitView> view = petObject ? petObject->GetComponentInChildren<PetUnitView>(true) : nullptr;
    auto pet = std::make_unique<PetController>(view, context);
    pet->SwitchToState(std::make_unique<Pet::PetIdleState>());
    return pet;
}

void PetController::Stop() {
    if (PetUnitView* view = View.Get())
        if (Engine::NavMeshAgent* agent = view->agent().Get()) agent->SetEnabled(false);
    Dispose();
}

Engine::Ref<Engine::Transform> PetController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void PetController::GenerateRandomPositions(Engine::Vector3 center, float radius, int count) {
    GetRandomPositions.clear();
    const int wanted = std::max(count, 0);
    // The try limit keeps the loop finite where little mesh is near: a count of 3 allows 30 tries,
    // and a negative count counts as 0 and leaves the list empty.
    for (int tries = wanted * TriesPerPoint; tries > 0 && static_cast<int>(GetRandomPositions.size()) < wanted;
         --tries) {
        const Engine::Vector3 direction = RandomDirection();
        const float distance = Engine::Random::Range(0.0f, radius);
        // The direction's height is dropped and center's is kept, so a point may lie nearer than
        // the drawn distance. Rounding to hundredths lets the exact comparison below find
        // duplicates.
        const Engine::Vector3 candidate{RoundToHundredth(center.x + direction.x * distance), center.y,
                                        RoundToHundredth(center.z + direction.z * distance)};
        Engine::NavMeshHit hit;
        // The hit only tells that the mesh is within radius; the candidate itself is stored, not
        // the mesh point found.
        if (!Engine::NavMesh::SamplePosition(candidate, hit, radius, Engine::NavMesh::AllAreas)) continue;
        if (std::find(GetRandomPositions.begin(), GetRandomPositions.end(), candidate) != GetRandomPositions.end())
            continue;
        GetRandomPositions.push_back(candidate);
    }
}

void PetController::SwitchToState(std::unique_ptr<Pet::PetState> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

Pet::PetState* PetController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void PetController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
