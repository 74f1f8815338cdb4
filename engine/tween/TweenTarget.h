#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

namespace Engine {

// What a tween animates: a key that kill-by-target compares, and a liveness test
// that the tween asks before every step, so it never touches a destroyed object.
// A tween whose target has died is killed without its completion callback.
// A scene object target is checked through its handle (one table read a step);
// `alive` is for any other owner's own test.
struct TweenTarget {
    std::uintptr_t key = 0; // 0: no target
    std::function<bool()> alive;
    ObjectHandle object; // none: no scene object to outlive

    bool IsAlive() const {
        if (object && ObjectTable::Lookup(object) == nullptr) return false;
        return !alive || alive();
    }
};

} // namespace Engine
