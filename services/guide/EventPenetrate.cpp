#include "services/guide/EventPenetrate.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Game::Guide {

// Interface elements stand where their rectangles put them: the hand (anchored at its parent's
// pivot) goes to the target's centre on screen, one unit lower.
void EventPenetrate::SetTargetImage(Engine::Ref<Engine::GameObject> newTarget) {
    target = std::move(newTarget);
    if (!target || !Hand) return;
    const Engine::Ref<Engine::RectTransform> aim = target->GetComponent<Engine::RectTransform>();
    const Engine::Ref<Engine::RectTransform> hand = Hand->GetComponent<Engine::RectTransform>();
    const Engine::Ref<Engine::Transform> holder = Hand->transform().parent();
    const Engine::Ref<Engine::RectTransform> area = holder ? holder->GetComponent<Engine::RectTransform>() : nullptr;
    if (aim && hand && area)
        hand->anchoredPosition = area->ScreenToLocalPoint(aim->WorldRect().center()) + Engine::Vector2(0.0f, -1.0f);
    Hand->SetActive(true);
}

bool EventPenetrate::IsRaycastLocationValid(Engine::Vector2 screenPoint) const {
    if (!target) return true;
    const Engine::Ref<Engine::RectTransform> rect = target->GetComponent<Engine::RectTransform>();
    return !rect || !rect->ContainsScreenPoint(screenPoint);
}

} // namespace Game::Guide
