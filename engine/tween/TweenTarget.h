#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// What a tween animates: a key that kill-by-target compares, and a liveness test
// that the tween asks before every step, so it never touches a destroyed object.
// A tween whose target has died is killed without its completion callback.
struct TweenTarget {
    std::uintptr_t key = 0; // 0: no target
    std::function<bool()> alive;

    bool IsAlive() const { return !alive || alive(); }
};

} // namespace Engine
