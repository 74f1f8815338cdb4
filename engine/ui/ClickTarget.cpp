#include "engine/ui/ClickTarget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

std::optional<Vector2> ClickTarget::ScreenPointOf(std::string_view objectPath) {
    const Ref<GameObject> object = GameObject::Find(objectPath);
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    return rect->WorldRect().center();
}

} // namespace Engine
