#include "engine/ui/ClickTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// A "Window/Button" path may start at any interface element, not only at a root: the first
// active element with the first name that holds the rest of the path.
Ref<GameObject> FindBelowAnyElement(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = path.substr(slash + 1);
    for (const Ref<RectTransform>& element : SceneObject::FindObjectsOfType<RectTransform>()) {
        if (element->gameObject().name != head) continue;
        if (const Ref<Transform> found = element->transform().Find(rest)) return Ref<GameObject>(found->gameObject());
    }
    return nullptr;
}

} // namespace

std::optional<Vector2> ClickTarget::ScreenPointOf(std::string_view objectPath) {
    Ref<GameObject> object = GameObject::Find(objectPath);
    if (!object) object = FindBelowAnyElement(objectPath);
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    return rect->WorldRect().center();
}

} // namespace Engine
