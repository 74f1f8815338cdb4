/*
 * Gives a component access to its game object and finds other components by type on the same
 * object, its children or its parents. The templates pass Matches<T> to non-template searches,
 * then turn the SceneObject results back into T and wrap them in Ref. The link to the object is
 * set by GameObject::Attach, not by the constructor.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {

class GameObject;
class Transform;

// Something attached to a game object. Created only through GameObject::AddComponent
// (or a scene/template load); owned by its game object.
class Component : public SceneObject {
public:
    // Needs an attached component: gameObject_ is still null while a derived constructor runs.
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> Ref<T> GetComponent() const {
        // dynamic_cast keeps null as null, so a null search result becomes a Ref built from null.
        return Ref<T>(dynamic_cast<T*>(FindComponent(&Matches<T>)));
    }
    template <class T> std::vector<Ref<T>> GetComponents() const {
        return Cast<T>(FindComponents(&Matches<T>));
    }
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Ref<T>(dynamic_cast<T*>(FindInChildren(&Matches<T>, includeInactive)));
    }
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Cast<T>(FindAllInChildren(&Matches<T>, includeInactive));
    }
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return Ref<T>(dynamic_cast<T*>(FindInParent(&Matches<T>, includeInactive)));
    }

protected:
    Component() = default;
    // False while the component is being built, before its object takes it.
    bool IsAttached() const { return gameObject_ != nullptr; }

private:
    friend class GameObject;
    friend class World;
    SceneObject* FindComponent(TypeMatch match) const;
    std::vector<SceneObject*> FindComponents(TypeMatch match) const;
    SceneObject* FindInChildren(TypeMatch match, bool includeInactive) const;
    std::vector<SceneObject*> FindAllInChildren(TypeMatch match, bool includeInactive) const;
    SceneObject* FindInParent(TypeMatch match, bool includeInactive) const;
    // Keeps the order and count of the input: three objects give three refs, and one that is not a
    // T would give a null entry.
    template <class T> static std::vector<Ref<T>> Cast(const std::vector<SceneObject*>& objects) {
        std::vector<Ref<T>> refs;
        refs.reserve(objects.size());
        for (SceneObject* object : objects)
            refs.emplace_back(dynamic_cast<T*>(object));
        return refs;
    }

    GameObject* gameObject_ = nullptr;
};

} // namespace Engine
