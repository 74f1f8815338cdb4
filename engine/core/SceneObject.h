#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;

// Base of everything that lives in a scene (game objects and components): it owns
// a slot in the object table, so Refs to it go null when it is destroyed.
class SceneObject : public Object {
public:
    SceneObject();
    ~SceneObject() override;

    ObjectHandle Handle() const { return handle_; }
    // False once destroyed (immediately for DestroyImmediate, at end of frame for Destroy).
    bool IsAlive() const { return static_cast<bool>(handle_); }

    // The object API of the current world, callable unqualified from behaviours.
    // Destroy takes effect at the end of the frame (or after delay seconds of game time).
    static void Destroy(SceneObject* object, float delaySeconds = 0.0f);
    static void Destroy(SceneObject& object, float delaySeconds = 0.0f) { Destroy(&object, delaySeconds); }
    template <class T> static void Destroy(const Ref<T>& object, float delaySeconds = 0.0f) {
        Destroy(ToSceneObject(object.Get()), delaySeconds);
    }
    static void DestroyImmediate(SceneObject* object);
    static void DestroyImmediate(SceneObject& object) { DestroyImmediate(&object); }
    template <class T> static void DestroyImmediate(const Ref<T>& object) {
        DestroyImmediate(ToSceneObject(object.Get()));
    }
    // Keeps a root object (and its hierarchy) across single scene loads; for a child,
    // its root is kept.
    static void DontDestroyOnLoad(GameObject& object);
    static void DontDestroyOnLoad(const Ref<GameObject>& object);

    // First component of type T on an active object, in scene order then creation order.
    template <class T> static Ref<T> FindObjectOfType(bool includeInactive = false) {
        return Ref<T>(dynamic_cast<T*>(FindFirst(&Matches<T>, includeInactive)));
    }
    template <class T> static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (SceneObject* object : FindAll(&Matches<T>, includeInactive))
            found.emplace_back(dynamic_cast<T*>(object));
        return found;
    }

    using TypeMatch = bool (*)(const SceneObject&);
    // Whether the object is a T. A cast's answer depends only on the object's dynamic type, so
    // it is worked out once per type and then looked up: searches over every object (find by
    // type, the UI's canvases) would otherwise pay a walk through the class hierarchy per
    // component. Main thread only, like every search.
    template <class T> static bool Matches(const SceneObject& object) {
        struct Known {
            const std::type_info* type;
            bool matches;
        };
        static std::vector<Known> known;
        const std::type_info* type = &typeid(object);
        for (const Known& entry : known)
            if (entry.type == type) return entry.matches;
        const bool matches = dynamic_cast<const T*>(&object) != nullptr;
        known.push_back({type, matches});
        return matches;
    }

private:
    friend class World;
    static SceneObject* FindFirst(TypeMatch match, bool includeInactive);
    static std::vector<SceneObject*> FindAll(TypeMatch match, bool includeInactive);
    void ReleaseHandle();

    ObjectHandle handle_;
};

template <class U> SceneObject* ToSceneObject(const U* object) {
    if (object == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<SceneObject, U>) {
        return const_cast<SceneObject*>(static_cast<const SceneObject*>(object));
    } else {
        return const_cast<SceneObject*>(dynamic_cast<const SceneObject*>(object));
    }
}

template <class T> ObjectHandle Ref<T>::HandleOf(const T* object) {
    const SceneObject* base = ToSceneObject(object);
    return base != nullptr ? base->Handle() : ObjectHandle{};
}

} // namespace Engine
