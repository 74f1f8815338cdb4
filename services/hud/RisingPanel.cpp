#include "services/hud/RisingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI::Hud {

namespace {
Engine::CanvasGroup* ParentGroup(Engine::RectTransform& panel) {
    Engine::Transform* parent = panel.transform().parent().Get();
    return parent ? parent->gameObject().GetComponent<Engine::CanvasGroup>().Get() : nullptr;
}

float Below() {
    return -static_cast<float>(Engine::Screen::height);
}

Engine::SequenceHandle Restart(Engine::SequenceHandle& tween, const Engine::SceneObject& owner) {
    tween.Kill();
    tween = Engine::Tweens::NewSequence();
    tween.SetTarget(Engine::Tweens::TargetOf(owner));
    return tween;
}
} // namespace

void RisingPanel::Rise(Engine::SequenceHandle& tween, Engine::RectTransform* panel,
                       const Engine::SceneObject& owner, float seconds) {
    if (panel == nullptr) return;
    Engine::SequenceHandle sequence = Restart(tween, owner);
    panel->anchoredPosition = {0.0f, Below()};
    sequence.Join(Engine::Tweens::DOAnchorPos(*panel, {0.0f, 0.0f}, seconds));
    if (Engine::CanvasGroup* group = ParentGroup(*panel)) {
        group->alpha = 0.0f;
        sequence.Join(Engine::Tweens::DOFade(*group, 1.0f, seconds));
    }
}

void RisingPanel::Sink(Engine::SequenceHandle& tween, Engine::RectTransform* panel,
                       const Engine::SceneObject& owner, float seconds, std::function<void()> onSunk) {
    if (panel == nullptr) {
        if (onSunk) onSunk();
        return;
    }
    Engine::SequenceHandle sequence = Restart(tween, owner);
    sequence.Join(Engine::Tweens::DOAnchorPos(*panel, {0.0f, Below()}, seconds));
    if (Engine::CanvasGroup* group = ParentGroup(*panel))
        sequence.Join(Engine::Tweens::DOFade(*group, 0.0f, seconds));
    sequence.OnComplete([onSunk = std::move(onSunk)] {
        if (onSunk) onSunk();
    });
}

void RisingPanel::Rest(Engine::SequenceHandle& tween, Engine::RectTransform* panel) {
    tween.Kill();
    if (panel == nullptr) return;
    panel->anchoredPosition = {0.0f, 0.0f};
    if (Engine::CanvasGroup* group = ParentGroup(*panel)) group->alpha = 1.0f;
}

} // namespace Game::UI::Hud
