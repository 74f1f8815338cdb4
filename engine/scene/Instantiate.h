#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Template.h"

namespace Engine {

// Copies of templates and of live objects. The copy lands under parent (keeping the
// template's local values) or at the root of the active scene, named like the original
// with "(Clone)" appended. Awake and OnEnable of the copy's active objects run before
// these return. A missing template gives null (logged).
// References inside the copied tree point into the copy; references to objects outside it
// keep pointing at those objects.
Ref<GameObject> Instantiate(const Template& source, Transform* parent = nullptr);
Ref<GameObject> Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
Ref<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr);
Ref<GameObject> Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

// A copy of the component's object; returns the copy's component of the same place.
template <class T> Ref<T> Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
    const T* component = original.Get();
    if (component == nullptr) return {};
    const GameObject& object = component->gameObject();
    int index = 0;
    while (&object.GetComponentAt(index) != component)
        ++index;
    Ref<GameObject> copy = Instantiate(object, parent);
    if (!copy || index >= copy->componentCount()) return {};
    return Ref<T>(dynamic_cast<T*>(&copy->GetComponentAt(index)));
}

} // namespace Engine
