#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

class Collider;
class GameObject;
class MonoBehaviour;
class Transform;
class World;
struct RaycastHit;

// The colliders of one world and their trigger pairs (a world system: World::System).
//
// After every fixed step (a FixedStep hook, so after the behaviours' FixedUpdate) the scene
// places every enabled collider in the world, finds the overlapping pairs in which at least
// one collider is a trigger and calls OnTriggerEnter (new pair), OnTriggerStay (pair still
// overlapping) and OnTriggerExit (pair no longer overlapping) on every behaviour of both
// objects, each with the other collider. Exits go first (a character stepping from one door
// volume into the next leaves the first before it enters the second), then enters and stays;
// within each, pairs in scene order then creation order of their colliders. A collider that
// is disabled, deactivated or destroyed leaves its pairs with no exit; overlapping again
// later it enters anew.
//
// Broad phase: a grid on the ground plane (BroadPhaseGrid) over bounds that are only
// recomputed when the collider's fields or a transform up its chain changed, so resting
// colliders cost a stamp check; a pair of colliders that both rest keeps its last answer.
// Each object's receiving behaviours are cached until a component is added to or removed.
class PhysicsScene : public Object {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene() override;
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // Colliders join while enabled on an active object (they do this themselves).
    void Register(Collider& collider);
    void Unregister(Collider& collider);

    // One trigger pass; the fixed-step hook runs it.
    void Step();
    // The nearest entry of the ray into an enabled collider on a layer of the mask.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers);

    int colliderCount() const { return static_cast<int>(live_.size()); }
    // Pairs overlapping after the last pass.
    int overlapCount() const { return static_cast<int>(overlaps_.size()); }

private:
    // Scene order (16 bits) over the object's creation serial (48 bits), then the collider's
    // registration serial for colliders of one object.
    struct OrderKey {
        std::uint64_t object = 0;
        std::uint64_t joined = 0;
        auto operator<=>(const OrderKey&) const = default;
    };
    struct Entry {
        Collider* collider = nullptr; // null: a free slot
        const Transform* transform = nullptr;
        const GameObject* object = nullptr;
        std::uint32_t generation = 0;
        bool placed = false;
        std::uint64_t stamp = 0; // transform chain stamp the shape was placed at
        LocalShape local;
        WorldShape shape;
        int sceneHandle = 0;
        std::uint64_t joined = 0; // registration serial, ties on one object
        OrderKey order;
        // The object's behaviours that hear trigger callbacks, as of its components stamp.
        std::vector<MonoBehaviour*> receivers;
        std::uint32_t receiversStamp = 0;
        bool receiversKnown = false;
    };
    // What the broad phase reads of each slot, kept apart and small so its loops stay in cache.
    struct Hot {
        Bounds bounds;
        bool trigger = false;
        bool moved = false; // placed anew (or joined, or changed trigger) since the last pass
    };
    enum class Contact : std::uint8_t { Exit, Enter, Stay };
    struct TriggerEvent {
        Contact contact;
        std::uint32_t first; // slot earlier in order
        std::uint32_t second;
        std::uint32_t firstGeneration;
        std::uint32_t secondGeneration;
        OrderKey firstOrder;
        OrderKey secondOrder;
    };

    // Places the collider again if anything changed; returns whether it did.
    bool Refresh(std::uint32_t slot);
    // Places it from its fields and transform, lists it in the grid and marks it moved.
    void Place(std::uint32_t slot);
    const OrderKey& Order(Entry& entry);
    const std::vector<MonoBehaviour*>& Receivers(Entry& entry);
    void FindOverlaps();
    void CollectEvents();
    void Dispatch();
    void Deliver(Contact contact, const TriggerEvent& event, bool toFirst);
    bool Valid(std::uint32_t slot, std::uint32_t generation) const;

    World* world_;
    int hook_ = 0;
    std::vector<Entry> entries_;
    std::vector<Hot> hot_; // by slot, beside entries_
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> live_;  // slots of the registered colliders
    std::vector<std::uint32_t> moved_; // slots marked moved since the last pass
    BroadPhaseGrid grid_;
    std::vector<std::uint64_t> overlaps_; // pairs (low slot << 32 | high slot), sorted
    std::vector<std::uint64_t> found_;    // this pass's pairs, before they replace overlaps_
    std::vector<TriggerEvent> events_;
    std::uint64_t nextJoined_ = 1;
};

} // namespace Engine
