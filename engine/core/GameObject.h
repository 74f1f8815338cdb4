#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"

namespace Engine {

class Transform;
class World;

// A named object in a scene: a transform plus components. Owned by the world;
// reached through Ref<GameObject>.
class GameObject : public SceneObject {
public:
    // A new active object at the root of the active scene of the current world.
    static Ref<GameObject> Create(std::string name = "New Game Object");
    // First active object with this name (or "Parent/Child" path from a root), in
    // scene order then creation order.
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs Awake (first time), OnEnable and Start scheduling over the
    // hierarchy; deactivation runs OnDisable and stops the hierarchy's coroutines.
    void SetActive(bool active);
    bool CompareTag(std::string_view other) const { return tag == other; }
    Transform& transform() const { return *transform_; }
    Scene scene() const { return Scene(sceneHandle_); }
    World& world() const { return *world_; }

    // Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T, class... Args> Ref<T> AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_same_v<T, Transform>, "every game object already has its Transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        Attach(std::move(component), MonoBehaviour::FrameCallsOf<T>());
        return Ref<T>(added);
    }
    // Adds an already built component (the scene loader's registry uses this) with the per-frame
    // calls of its type (MonoBehaviour::FrameCallsOf, or VirtualFrameCalls).
    Component& AddComponent(std::unique_ptr<Component> component,
                            const MonoBehaviour::FrameCalls& frameCalls);

    template <class T> Ref<T> GetComponent() const { return transform_component().GetComponent<T>(); }
    template <class T> std::vector<Ref<T>> GetComponents() const {
        return transform_component().GetComponents<T>();
    }
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return transform_component().GetComponentInChildren<T>(includeInactive);
    }
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return transform_component().GetComponentsInChildren<T>(includeInactive);
    }
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return transform_component().GetComponentInParent<T>(includeInactive);
    }

    int componentCount() const { return static_cast<int>(components_.size()); }
    // Changes whenever a component is added to or removed from this object, so a cache of its
    // components (the physics' trigger receivers) knows when to look again.
    std::uint32_t componentsStamp() const { return componentsStamp_; }
    Component& GetComponentAt(int index) const { return *components_.at(static_cast<std::size_t>(index)); }

    // The UI raycast's view of this object's components: its first rect, group and graphic and
    // whether a raycast filter sits on it. The raycast passes every element of every window on
    // each press, so it works this out once per change of the components (`stamp`) and keeps it
    // on the object instead of looking at each component again. Only engine/ui reads it.
    struct RaycastParts {
        bool known = false;
        std::uint32_t stamp = 0;
        const Component* rect = nullptr;
        const Component* group = nullptr;
        const Component* graphic = nullptr;
        bool filtered = false;
    };
    RaycastParts& raycastParts() const { return raycastParts_; }

private:
    friend class World;
    friend class Component;
    friend class Transform;
    GameObject(World& world, std::string objectName);
    const Component& transform_component() const;
    void Attach(std::unique_ptr<Component> component, const MonoBehaviour::FrameCalls& frameCalls);

    World* world_;
    std::vector<std::unique_ptr<Component>> components_; // [0] is the transform
    Transform* transform_ = nullptr;
    int sceneHandle_ = 0;
    std::uint64_t serial_ = 0;
    std::size_t storageIndex_ = 0; // slot in the world's object list
    std::uint32_t componentsStamp_ = 0;
    mutable RaycastParts raycastParts_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    bool dying_ = false; // being destroyed: no callbacks but OnDisable and OnDestroy
};

} // namespace Engine
