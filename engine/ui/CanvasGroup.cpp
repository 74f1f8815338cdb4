/*
 * Folds the enabled CanvasGroups on an object and its ancestors into one effective value. Nothing
 * is cached, so each query walks the hierarchy again and sees its current state.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

// Calls visit(group) for every enabled group from the object upwards, until a group ignores its parents.
template <class Visit> void ForEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent().Get()) {
        bool stop = false;
        for (const Ref<CanvasGroup>& group : at->GetComponents<CanvasGroup>()) {
            if (!group || !group->enabled()) continue;
            visit(*group);
            // The flag stops the climb only after this object: its remaining groups are still
            // visited, and the group that sets it counts too.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1.0f;
    // Two groups at 0.5 give 0.25; with no enabled group the result stays 1.
    ForEachGroup(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&interactable](const CanvasGroup& group) {
        interactable = interactable && group.interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&blocks](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
    return blocks;
}

} // namespace Engine
