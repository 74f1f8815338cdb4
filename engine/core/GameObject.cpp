/*
 * Forwards creation and lookup to the current World and reports activation changes and new
 * components to the object's own world. Without a current world, lookups give an empty result,
 * while Create goes through World::Require.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), world_(&world) {}

Ref<GameObject> GameObject::Create(std::string name) {
    return World::Require().CreateGameObject(std::move(name));
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    World* world = World::Current();
    return world != nullptr ? world->Find(nameOrPath) : Ref<GameObject>{};
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found = FindGameObjectsWithTag(tag);
    return found.empty() ? Ref<GameObject>{} : found.front();
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    World* world = World::Current();
    return world != nullptr ? world->FindWithTag(tag) : std::vector<Ref<GameObject>>{};
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The new flag is stored before the world is told; a dying object keeps the flag but triggers
    // no activation change.
    if (!dying_) world_->OnActiveChanged(*this);
}

const Component& GameObject::transform_component() const {
    return *transform_;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component,
                                    const MonoBehaviour::FrameCalls& frameCalls) {
    Component& added = *component;
    Attach(std::move(component), frameCalls);
    return added;
}

void GameObject::Attach(std::unique_ptr<Component> component, const MonoBehaviour::FrameCalls& frameCalls) {
    component->gameObject_ = this;
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get())) {
        // Keeps the address, so the frameCalls table must outlive the behaviour.
        behaviour->frameCalls_ = &frameCalls;
        behaviour->serial_ = world_->nextSerial_++;
    }
    // Taken before the move empties the pointer; the component itself stays at the same address.
    Component& added = *component;
    components_.push_back(std::move(component));
    ++componentsStamp_;
    // Comes last, so the world sees a component already linked, stored and counted in the stamp.
    world_->OnAttached(*this, added);
}

} // namespace Engine
