#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Engine {

// The enabled behaviours of one type in one world (enabled, on an active object), so a front
// end finds what to draw without searching every object each frame. A member joins when it is
// enabled and leaves when it is disabled (the engine disables before it destroys); the type
// calls Join and Leave from its OnEnable and OnDisable.
template <class T> class EnabledRegistry : public Object {
public:
    explicit EnabledRegistry(World&) {}

    void Add(T& member) {
        if (std::find(members_.begin(), members_.end(), &member) == members_.end()) members_.push_back(&member);
    }
    void Remove(T& member) { std::erase(members_, &member); }

    // In the order they joined; valid until one joins or leaves.
    const std::vector<T*>& members() const { return members_; }

    static void Join(T& member) { member.gameObject().world().template System<EnabledRegistry>().Add(member); }
    static void Leave(T& member) { member.gameObject().world().template System<EnabledRegistry>().Remove(member); }
    // The current world's members; none without a world.
    static const std::vector<T*>& OfCurrentWorld() {
        static const std::vector<T*> none;
        World* world = World::Current();
        return world != nullptr ? world->template System<EnabledRegistry>().members() : none;
    }

private:
    std::vector<T*> members_;
};

} // namespace Engine
