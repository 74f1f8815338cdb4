/*
 * Forwards name, tag and transform to the owning object and searches for components on it, below
 * it or above it. A search takes a match function that tests each component, and returns untyped
 * scene objects. The downward searches recurse through the transform's children, and the upward
 * one follows parent links. Results are plain pointers, null or an empty list when nothing
 * matches.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

SceneObject* FirstOn(const GameObject& object, SceneObject::TypeMatch match) {
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (match(component)) return &component;
    }
    return nullptr;
}

SceneObject* FirstBelow(const GameObject& object, SceneObject::TypeMatch match, bool includeInactive) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!includeInactive && !object.activeInHierarchy()) return nullptr;
    if (SceneObject* found = FirstOn(object, match)) return found;
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        // Depth first: a match deep under the first child is returned before one on the second
        // child itself.
        if (SceneObject* found = FirstBelow(transform.GetChild(i).gameObject(), match, includeInactive))
            return found;
    }
    return nullptr;
}

// Visits objects in the same order as FirstBelow but collects every match, appending to out
// without clearing it.
void AllBelow(const GameObject& object, SceneObject::TypeMatch match, bool includeInactive,
              std::vector<SceneObject*>& out) {
    if (!includeInactive && !object.activeInHierarchy()) return;
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (match(component)) out.push_back(&component);
    }
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        AllBelow(transform.GetChild(i).gameObject(), match, includeInactive, out);
    }
}

} // namespace

Transform& Component::transform() const {
    // Reads the owner without a null check, as do the members below, so the component must already
    // be on an object.
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name;
}

const std::string& Component::tag() const {
    return gameObject_->tag;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->tag == tag;
}

SceneObject* Component::FindComponent(TypeMatch match) const {
    return FirstOn(*gameObject_, match);
}

std::vector<SceneObject*> Component::FindComponents(TypeMatch match) const {
    std::vector<SceneObject*> found;
    for (int i = 0; i < gameObject_->componentCount(); ++i) {
        Component& component = gameObject_->GetComponentAt(i);
        if (match(component)) found.push_back(&component);
    }
    return found;
}

SceneObject* Component::FindInChildren(TypeMatch match, bool includeInactive) const {
    return FirstBelow(*gameObject_, match, includeInactive);
}

std::vector<SceneObject*> Component::FindAllInChildren(TypeMatch match, bool includeInactive) const {
    std::vector<SceneObject*> found;
    AllBelow(*gameObject_, match, includeInactive, found);
    return found;
}

SceneObject* Component::FindInParent(TypeMatch match, bool includeInactive) const {
    // Starts at the component's own object, so a match there wins over one on a parent.
    for (const Transform* at = &gameObject_->transform(); at != nullptr; at = at->parent().Get()) {
        const GameObject& object = at->gameObject();
        // An inactive object is passed over, but the climb goes on to its parent.
        if (!includeInactive && !object.activeInHierarchy()) continue;
        if (SceneObject* found = FirstOn(object, match)) return found;
    }
    return nullptr;
}

} // namespace Engine
