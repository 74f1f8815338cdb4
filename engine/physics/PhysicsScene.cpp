/*
 * Keeps a slot table of registered colliders and turns changes in their overlaps into trigger
 * callbacks. A pass refreshes the placed shapes, tests pairs around moved slots through the grid,
 * merges the sorted result with the previous pass's pairs into events, then delivers them. A slot
 * number indexes entries_ and hot_ alike and is reused after a collider leaves, so events also
 * carry a generation that tells the old occupant from the new. Raycasts share the same refresh,
 * and whatever they place anew stays marked for the next pass.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
namespace {

// The same key comes out whichever way round the slots are given: (7, 3) and (3, 7) both give 3 <<
// 32 | 7. Overlap lists can therefore be sorted and compared as plain integers.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}
// Low means the smaller slot, which sits in the upper 32 bits of the key.
std::uint32_t Low(std::uint64_t key) {
    return static_cast<std::uint32_t>(key >> 32);
}
std::uint32_t High(std::uint64_t key) {
    return static_cast<std::uint32_t>(key & 0xffffffffu);
}

// The range check must come before the shift, as shifting by a negative count or by 32 and more is
// undefined. With mask ~(1 << 2), layer 2 shifts a clear bit to the bottom and fails, while layer
// 3 passes.
bool OnLayer(const GameObject& object, int layerMask) {
    return object.layer >= 0 && object.layer < 32 &&
           ((static_cast<unsigned>(layerMask) >> object.layer) & 1u) != 0;
}

// The numbers follow the declaration order of Contact: Exit 0, Enter 1, Stay 2. Reordering that
// enum means changing this too.
const char* CallbackName(int contact) {
    return contact == 0 ? "OnTriggerExit" : contact == 1 ? "OnTriggerEnter" : "OnTriggerStay";
}

} // namespace

PhysicsScene::PhysicsScene(World& world) : world_(&world) {
    // The hook captures this, so it has to be removed before the scene is gone; the destructor
    // does so first.
    hook_ = world.AddPhaseHook(FramePhase::FixedStep, [this] { Step(); });
}

PhysicsScene::~PhysicsScene() {
    world_->RemovePhaseHook(hook_);
    for (Entry& entry : entries_) {
        if (entry.collider != nullptr) entry.collider->scene_ = nullptr;
    }
}

void PhysicsScene::Register(Collider& collider) {
    if (collider.scene_ != nullptr) return;
    std::uint32_t slot;
    // A reused slot keeps its generation, already raised by Unregister, so events queued for the
    // former occupant don't reach the new one. New slots grow both arrays together to keep their
    // indices equal.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
        hot_.emplace_back();
    }
    Entry& entry = entries_[slot];
    entry.collider = &collider;
    entry.transform = &collider.transform();
    entry.object = &collider.gameObject();
    entry.placed = false;
    entry.receiversKnown = false;
    entry.sceneHandle = 0;
    entry.joined = nextJoined_++;
    collider.scene_ = this;
    collider.slot_ = static_cast<int>(slot);
    Place(slot); // marks it moved: its pairs are tested at the next pass
    live_.push_back(slot);
}

void PhysicsScene::Unregister(Collider& collider) {
    if (collider.scene_ != this) return;
    const auto slot = static_cast<std::uint32_t>(collider.slot_);
    Entry& entry = entries_[slot];
    entry.collider = nullptr;
    // Events already queued for this collider fail Valid from here on, even if another collider
    // takes the slot during the same dispatch.
    ++entry.generation;
    collider.scene_ = nullptr;
    collider.slot_ = -1;
    std::erase(live_, slot);
    grid_.Remove(slot);
    // A moved mark stays with the slot until the next pass: a collider that takes the slot
    // before then is not listed twice, and an unlisted slot finds nothing near.
    // Its pairs end without an exit.
    std::erase_if(overlaps_, [slot](std::uint64_t key) { return Low(key) == slot || High(key) == slot; });
    freeSlots_.push_back(slot);
}

bool PhysicsScene::Refresh(std::uint32_t slot) {
    // The common case, a collider that rests, stays a few reads: placing is kept apart.
    const Entry& entry = entries_[slot];
    const Collider& collider = *entry.collider;
    // The trigger flag is compared as well as the stamp and the shape, because flipping it moves
    // nothing yet changes which pairs count.
    if (entry.placed && hot_[slot].trigger == collider.isTrigger &&
        entry.transform->chainChangeStamp() == entry.stamp && collider.HasShape(entry.local)) {
        return false;
    }
    Place(slot);
    return true;
}

void PhysicsScene::Place(std::uint32_t slot) {
    Entry& entry = entries_[slot];
    Hot& hot = hot_[slot];
    const Collider& collider = *entry.collider;
    hot.trigger = collider.isTrigger;
    entry.local = collider.localShape();
    entry.stamp = entry.transform->chainChangeStamp();
    entry.shape = PlaceShape(entry.local, *entry.transform);
    hot.bounds = BoundsOf(entry.shape);
    entry.placed = true;
    // The flag keeps a slot in moved_ at most once, however often it is placed between passes, for
    // instance by several raycasts.
    if (!hot.moved) {
        hot.moved = true;
        moved_.push_back(slot);
    }
    grid_.Place(slot, hot.bounds, hot.trigger);
}

const PhysicsScene::OrderKey& PhysicsScene::Order(Entry& entry) {
    // Read when it is needed: an object changes scene rarely (kept across loads, re-parented).
    const GameObject& object = *entry.object;
    // The key is rebuilt only when the object's scene handle differs from the cached one. The
    // returned reference points into the entry, so it must not be kept while entries_ can grow.
    if (entry.sceneHandle != object.scene().handle()) {
        entry.sceneHandle = object.scene().handle();
        const auto [sceneOrder, serial] = world_->OrderOf(object);
        constexpr std::uint64_t kSerialBits = 48;
        // Clamping keeps a large scene order from losing bits in the shift. Scene 2 with serial 5
        // packs to (2 << 48) | 5, which sorts after every object of scene 1 whatever its serial.
        const std::uint64_t scene = std::min<std::uint64_t>(sceneOrder, 0xffff); // the kept scene is last
        entry.order = {(scene << kSerialBits) | (serial & ((std::uint64_t{1} << kSerialBits) - 1)),
                       entry.joined};
    }
    return entry.order;
}

void PhysicsScene::Step() {
    for (const std::uint32_t slot : live_)
        Refresh(slot);
    // All shapes are refreshed before this, so both sides of a pair are compared in their current
    // place. Callbacks run last because they may register or unregister colliders, which changes
    // live_, moved_ and overlaps_ while only events_ is being walked.
    FindOverlaps();
    CollectEvents();
    Dispatch();
}

void PhysicsScene::FindOverlaps() {
    // Pairs of colliders that both rest keep their last answer: carry those over, and test
    // only pairs with a collider placed anew in this pass.
    found_.clear();
    for (const std::uint64_t key : overlaps_) {
        if (!hot_[Low(key)].moved && !hot_[High(key)].moved) found_.push_back(key);
    }
    for (const std::uint32_t slot : moved_) {
        const Hot& a = hot_[slot];
        if (!a.moved) continue; // left since it moved
        grid_.ForEachNear(slot, [&](std::uint32_t near) {
            const Hot& b = hot_[near];
            // If slots 3 and 7 both moved, the pass from 3 tests the pair and the pass from 7
            // skips it. A resting neighbour is never skipped, since it starts no search of its
            // own.
            if (b.moved && near < slot) return; // that pair was tested from the other side
            // The cheap flag and bounds tests come first, so the exact shape test runs only for
            // pairs that could count.
            if ((a.trigger || b.trigger) && a.bounds.Intersects(b.bounds) &&
                Overlaps(entries_[slot].shape, entries_[near].shape)) {
                found_.push_back(PairKey(slot, near));
            }
        });
    }
    // Marks are cleared only after the whole search, because the skip above reads the neighbour's
    // mark.
    for (const std::uint32_t slot : moved_)
        hot_[slot].moved = false;
    moved_.clear();
    // CollectEvents walks this list in step with overlaps_, which works only if both are sorted.
    std::sort(found_.begin(), found_.end());
}

void PhysicsScene::CollectEvents() {
    events_.clear();
    auto add = [this](Contact contact, std::uint64_t key) {
        std::uint32_t first = Low(key);
        std::uint32_t second = High(key);
        // Calling Order on both entries also brings their cached keys up to date, so it must
        // precede the copies below.
        if (Order(entries_[second]) < Order(entries_[first])) std::swap(first, second);
        events_.push_back({contact, first, second, entries_[first].generation, entries_[second].generation,
                           entries_[first].order, entries_[second].order});
    };
    std::size_t was = 0;
    std::size_t now = 0;
    // A merge of two sorted lists: with old pairs {A, B} and new pairs {B, C}, A gives an exit, B
    // a stay and C an enter. When one list runs out, the rest of the other is all exits or all
    // enters.
    while (was < overlaps_.size() || now < found_.size()) {
        if (now == found_.size() || (was < overlaps_.size() && overlaps_[was] < found_[now])) {
            add(Contact::Exit, overlaps_[was++]);
        } else if (was == overlaps_.size() || found_[now] < overlaps_[was]) {
            add(Contact::Enter, found_[now++]);
        } else {
            add(Contact::Stay, found_[now++]);
            ++was;
        }
    }
    // The new pairs become the baseline for the next pass; the old buffer is kept for reuse and
    // cleared there.
    overlaps_.swap(found_);
    // Exits first, then enters and stays together, each in the colliders' order.
    std::sort(events_.begin(), events_.end(), [this](const TriggerEvent& x, const TriggerEvent& y) {
        const bool xExit = x.contact == Contact::Exit;
        const bool yExit = y.contact == Contact::Exit;
        // Only exits are set apart; an enter and a stay compare by collider order alone.
        if (xExit != yExit) return xExit;
        if (x.firstOrder != y.firstOrder) return x.firstOrder < y.firstOrder;
        return x.secondOrder < y.secondOrder;
    });
}

bool PhysicsScene::Valid(std::uint32_t slot, std::uint32_t generation) const {
    return slot < entries_.size() && entries_[slot].collider != nullptr &&
           entries_[slot].generation == generation;
}

void PhysicsScene::Dispatch() {
    // Callbacks may enable, disable or destroy colliders: every delivery checks both again.
    for (const TriggerEvent& event : events_) {
        // The object of the collider earlier in order hears the event first. If its callback
        // unregisters either collider, the second delivery finds that out and does nothing.
        Deliver(event.contact, event, true);
        Deliver(event.contact, event, false);
    }
}

void PhysicsScene::Deliver(Contact contact, const TriggerEvent& event, bool toFirst) {
    const std::uint32_t receiverSlot = toFirst ? event.first : event.second;
    const std::uint32_t receiverGeneration = toFirst ? event.firstGeneration : event.secondGeneration;
    const std::uint32_t otherSlot = toFirst ? event.second : event.first;
    const std::uint32_t otherGeneration = toFirst ? event.secondGeneration : event.firstGeneration;
    if (!Valid(receiverSlot, receiverGeneration) || !Valid(otherSlot, otherGeneration)) return;
    GameObject& receiver = entries_[receiverSlot].collider->gameObject();
    // Receivers brings the cached list up to date, so the count and the stamp taken next describe
    // the same set of components.
    const std::size_t count = Receivers(entries_[receiverSlot]).size();
    const std::uint32_t stamp = receiver.componentsStamp();
    for (std::size_t i = 0; i < count; ++i) {
        // Read afresh each time: a callback may register colliders (the slots move) or remove
        // a component of this object (then the rest of the list is not trusted).
        if (receiver.componentsStamp() != stamp) return;
        MonoBehaviour* behaviour = entries_[receiverSlot].receivers[i];
        if (!behaviour->IsAlive()) continue;
        Collider& other = *entries_[otherSlot].collider;
        // An exception is logged and goes no further, so the remaining behaviours and events still
        // get their turn.
        try {
            switch (contact) {
            case Contact::Enter:
                behaviour->OnTriggerEnter(other);
                break;
            case Contact::Stay:
                behaviour->OnTriggerStay(other);
                break;
            case Contact::Exit:
                behaviour->OnTriggerExit(other);
                break;
            }
        } catch (const std::exception& error) {
            Log::Exception(std::string(CallbackName(static_cast<int>(contact))) + " on '" + receiver.name +
                           "': " + error.what());
        } catch (...) {
            Log::Exception(std::string(CallbackName(static_cast<int>(contact))) + " on '" + receiver.name +
                           "': unknown exception");
        }
        if (!Valid(receiverSlot, receiverGeneration) || !Valid(otherSlot, otherGeneration)) return;
    }
}

// The list is rebuilt only when the object's components stamp has changed. The reference lies
// inside the entry and is invalid once entries_ grows.
const std::vector<MonoBehaviour*>& PhysicsScene::Receivers(Entry& entry) {
    const GameObject& object = *entry.object;
    if (entry.receiversKnown && entry.receiversStamp == object.componentsStamp()) return entry.receivers;
    entry.receivers.clear();
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        auto* behaviour = dynamic_cast<MonoBehaviour*>(&component);
        // Colliders only report; they do not listen.
        if (behaviour != nullptr && dynamic_cast<Collider*>(&component) == nullptr)
            entry.receivers.push_back(behaviour);
    }
    entry.receiversStamp = object.componentsStamp();
    entry.receiversKnown = true;
    return entry.receivers;
}

// Tests every live collider in turn without the grid. On a miss, hit is left as the caller passed
// it.
bool PhysicsScene::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           bool hitTriggers) {
    bool found = false;
    const OrderKey* foundOrder = nullptr;
    for (const std::uint32_t slot : live_) {
        Entry& entry = entries_[slot];
        // Refreshing here lets the ray see colliders moved since the last pass. It must come
        // before the trigger flag and the shape are read.
        Refresh(slot);
        const Hot& hot = hot_[slot];
        if ((hot.trigger && !hitTriggers) || !OnLayer(entry.collider->gameObject(), layerMask)) continue;
        ShapeHit shapeHit;
        if (!IntersectRay(entry.shape, ray, maxDistance, shapeHit)) continue;
        // Nearest wins; an exact tie goes to the collider first in order.
        if (found && (shapeHit.distance > hit.distance ||
                      (shapeHit.distance == hit.distance && !(Order(entry) < *foundOrder))))
            continue;
        // With entries at distances 5, 3 and 3, the first 3 replaces the 5, and the second
        // replaces it only if its order key is smaller.
        hit.point = ray.GetPoint(shapeHit.distance);
        hit.normal = shapeHit.normal;
        hit.distance = shapeHit.distance;
        hit.collider = Ref<Collider>(entry.collider);
        // The pointer into the entry stays good because nothing in this loop adds entries.
        foundOrder = &Order(entry);
        found = true;
    }
    return found;
}

} // namespace Engine
