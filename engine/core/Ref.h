#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace Engine {

class SceneObject;

// The scene object behind any pointer to it (also through an interface it implements).
// Defined in SceneObject.h, where SceneObject is complete.
template <class U> SceneObject* ToSceneObject(const U* object);

// Slot of an object in the engine's object table. Index 0 is never used, so a
// default handle is null; the generation changes every time a slot is freed.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool operator==(const ObjectHandle&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

// The table of live scene objects (game objects and components). Every Ref reads
// through it, so a handle to a destroyed object is detected, never dereferenced.
class ObjectTable {
public:
    static ObjectHandle Register(SceneObject* object);
    static void Release(ObjectHandle handle);
    // The object, or null when the handle is null or stale. Inline: every Ref read (and every
    // tween step's liveness check) goes through it.
    static SceneObject* Lookup(ObjectHandle handle) {
        if (handle.index >= slotCount_) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    static std::size_t LiveCount();

    struct Slot {
        SceneObject* object = nullptr;
        std::uint32_t generation = 1;
    };

private:
    // A view of the table's slots, refreshed whenever the table grows. Plain values (constant
    // initialised), so a lookup needs no guard. Slot 0 stays empty with generation 1, and a
    // null handle has generation 0: it never matches.
    static inline const Slot* slots_ = nullptr;
    static inline std::uint32_t slotCount_ = 0;
};

// Thrown when a destroyed or null object is dereferenced through a Ref; the frame
// loop logs it and carries on with the next callback.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Weak handle to a scene object or component. Reads as null once the object is
// destroyed, and a destroyed object compares equal to null.
template <class T> class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(HandleOf(object)) {}
    Ref(T& object) : handle_(HandleOf(&object)) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : handle_(HandleOf(static_cast<T*>(other.Get()))) {}

    T* Get() const {
        SceneObject* object = ObjectTable::Lookup(handle_);
        if (object == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The same object, or both null (destroyed objects count as null).
    template <class U> bool operator==(const Ref<U>& other) const {
        return ToSceneObject(Get()) == ToSceneObject(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

    // Checked downcast: null when the object is not a U.
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    // Stable identity for map keys (stays the same after the object dies).
    ObjectHandle Handle() const { return handle_; }

private:
    T& Checked() const {
        T* object = Get();
        if (object == nullptr) throw MissingReferenceError("the object has been destroyed or was never set");
        return *object;
    }
    static ObjectHandle HandleOf(const T* object);

    ObjectHandle handle_;
};

} // namespace Engine

template <> struct std::hash<Engine::ObjectHandle> {
    std::size_t operator()(const Engine::ObjectHandle& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.generation} << 32) | h.index);
    }
};
