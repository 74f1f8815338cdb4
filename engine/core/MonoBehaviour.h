#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourStorage.h"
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

    // The per-frame lists, in the order of the flags above.
    enum FrameList : int { kUpdateList = 0, kLateUpdateList = 1, kFixedUpdateList = 2, kFrameListCount = 3 };

    // How the frame loop walks a list (engine use). An entry's `call` is its type's callback for
    // that list while the behaviour is active and enabled, else null. A call runs the behaviour at
    // `next` and then every following one with the same call, so a stretch of behaviours of one
    // type costs no indirect call per behaviour; it reads each entry as it reaches it, so whatever
    // a callback switches on, off or destroys further down the list is seen in time. Where the type
    // changes, the call passes over switched-off entries and calls the next entry's call from its
    // own code: each type then has its own indirect call, whose next type the processor learns
    // (types mixed in a list follow each other in a steady pattern), instead of one shared call
    // that guesses wrong at every change of type.
    struct FrameWalk;
    using FrameCall = void (*)(FrameWalk&);
    struct FrameEntry {
        MonoBehaviour* behaviour = nullptr;
        FrameCall call = nullptr;
    };
    struct FrameWalk {
        const FrameEntry* entries = nullptr;
        std::size_t next = 0; // the entry to look at next
        std::size_t count = 0;
        MonoBehaviour* current = nullptr; // the behaviour called last (named in the log if it throws)
        unsigned handOns = 0;             // calls handed on from type to type since the walk's own call
    };
    // A type's call hands the walk on to the next entry's call itself, at most this many times in
    // a row before it goes back to the walk's loop (which bounds the stack where the compiler does
    // not turn the hand-on into a jump).
    static constexpr unsigned kMaxHandOns = 256;
    // One type's calls by list: null where the type does not override that callback. For a type
    // known where it is added (AddComponent<T>, the scene registry) they call T's own override
    // directly, without a look through the object's vtable.
    struct FrameCalls {
        FrameCall byList[kFrameListCount] = {};
    };
    template <class T> static const FrameCalls& FrameCallsOf();
    // Virtual calls for the callbacks in `flags`, for components built where their type is not
    // known.
    static const FrameCalls& VirtualFrameCalls(std::uint8_t flags);

    // Behaviours live in BehaviourStorage (see there why). Over-aligned types and placement new
    // keep their usual meaning.
    static void* operator new(std::size_t size) { return BehaviourStorage::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept {
        BehaviourStorage::Free(memory, size);
    }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(memory, size, alignment);
    }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

protected:
    MonoBehaviour() = default;

private:
    friend class World;
    friend class GameObject;

    struct AnyType {}; // calls "of this type" go through the vtable

    template <class T, int kList> static void Call(MonoBehaviour& behaviour);
    template <class T, int kList> static void RunOf(FrameWalk& walk);
    template <class T, std::uint8_t kFlags> static constexpr FrameCalls MakeFrameCalls() {
        FrameCalls calls;
        if constexpr ((kFlags & kUpdate) != 0) calls.byList[kUpdateList] = &RunOf<T, kUpdateList>;
        if constexpr ((kFlags & kLateUpdate) != 0) calls.byList[kLateUpdateList] = &RunOf<T, kLateUpdateList>;
        if constexpr ((kFlags & kFixedUpdate) != 0)
            calls.byList[kFixedUpdateList] = &RunOf<T, kFixedUpdateList>;
        return calls;
    }
    template <class T, std::uint8_t kFlags>
    static constexpr FrameCalls kFrameCalls = MakeFrameCalls<T, kFlags>();

    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool activeAndEnabled_ = false;          // cached: enabled, awake and active in hierarchy
    const FrameCalls* frameCalls_ = nullptr; // set when it is added to its object
    std::uint64_t serial_ = 0;               // creation order, ties in the frame lists
    std::uint32_t listIndex_[kFrameListCount] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};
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

// T is the object's own type here (it was made as a T), so T's override is the one a virtual call
// would reach. Where T's override cannot be named from here, the call goes through the vtable.
template <class T, int kList> void MonoBehaviour::Call(MonoBehaviour& behaviour) {
    if constexpr (kList == kUpdateList) {
        if constexpr (requires { static_cast<T&>(behaviour).T::Update(); }) {
            static_cast<T&>(behaviour).T::Update();
        } else {
            behaviour.Update();
        }
    } else if constexpr (kList == kLateUpdateList) {
        if constexpr (requires { static_cast<T&>(behaviour).T::LateUpdate(); }) {
            static_cast<T&>(behaviour).T::LateUpdate();
        } else {
            behaviour.LateUpdate();
        }
    } else {
        if constexpr (requires { static_cast<T&>(behaviour).T::FixedUpdate(); }) {
            static_cast<T&>(behaviour).T::FixedUpdate();
        } else {
            behaviour.FixedUpdate();
        }
    }
}

template <class T, int kList> void MonoBehaviour::RunOf(FrameWalk& walk) {
    const FrameEntry* entries = walk.entries;
    std::size_t next = walk.next;
    do {
        MonoBehaviour& behaviour = *entries[next].behaviour;
        walk.current = &behaviour;
        walk.next = ++next; // where the walk goes on should this call throw
        Call<T, kList>(behaviour);
    } while (next < walk.count && entries[next].call == &RunOf<T, kList>);
    // Another type or a switched-off entry: pass over the switched-off ones and hand on from here.
    while (next < walk.count && entries[next].call == nullptr)
        ++next;
    walk.next = next;
    if (next < walk.count && walk.handOns < kMaxHandOns) {
        ++walk.handOns;
        return entries[next].call(walk);
    }
}

template <class T> const MonoBehaviour::FrameCalls& MonoBehaviour::FrameCallsOf() {
    return kFrameCalls<T, FrameCallbacksOf<T>()>;
}

} // namespace Engine
