#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

namespace Engine {

class Collider;

// Base of game scripts. Override the callbacks you need, as public members: the
// engine only puts a behaviour on its per-frame lists when its class overrides
// Update, LateUpdate or FixedUpdate, so empty callbacks cost nothing per frame.
//
// Order (see engine/README.md): Awake and OnEnable run before AddComponent or
// Instantiate returns for an active object; Start once before the first Update,
// only while enabled; OnDisable at every disable or deactivation and before OnDestroy.
class MonoBehaviour : public Behaviour {
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    // Sent by the physics step for pairs where at least one collider is a trigger.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

    // Starts a routine owned by this behaviour; it runs at once up to its first wait and
    // stops when the object is deactivated or destroyed. Refused (logged) on an inactive object.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle routine);
    void StopAllCoroutines();

    enum CallbackFlags : std::uint8_t {
        kUpdate = 1,
        kLateUpdate = 2,
        kFixedUpdate = 4,
        kAllFrameCallbacks = kUpdate | kLateUpdate | kFixedUpdate,
    };
    // Which per-frame callbacks class T overrides (an inaccessible override counts as one).
    template <class T> static constexpr std::uint8_t FrameCallbacksOf();

protected:
    MonoBehaviour() = default;

private:
    friend class World;
    friend class GameObject;

    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool activeAndEnabled_ = false; // cached: enabled, awake and active in hierarchy
    std::uint8_t frameCallbacks_ = kAllFrameCallbacks;
    std::uint64_t serial_ = 0; // creation order, ties in the frame lists
    std::uint32_t listIndex_[3] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};
};

template <class T> constexpr std::uint8_t MonoBehaviour::FrameCallbacksOf() {
    if constexpr (!std::is_base_of_v<MonoBehaviour, T>) {
        return 0;
    } else {
        std::uint8_t flags = 0;
        using Callback = void (MonoBehaviour::*)();
        if constexpr (requires { &T::Update; }) {
            if constexpr (!std::is_same_v<decltype(&T::Update), Callback>) flags |= kUpdate;
        } else {
            flags |= kUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Callback>) flags |= kLateUpdate;
        } else {
            flags |= kLateUpdate;
        }
        if constexpr (requires { &T::FixedUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Callback>) flags |= kFixedUpdate;
        } else {
            flags |= kFixedUpdate;
        }
        return flags;
    }
}

} // namespace Engine
