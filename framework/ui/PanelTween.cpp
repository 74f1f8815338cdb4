#include "framework/ui/PanelTween.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI::Hud {
namespace {

using Engine::Ref;

// Tweens of a panel die with its object and are killed together by its key.
template <class T> Engine::TweenTarget TargetOf(const Ref<T>& object) {
    return Engine::TweenTarget{reinterpret_cast<std::uintptr_t>(Engine::ToSceneObject(object.Get())),
                               [object] { return static_cast<bool>(object); }};
}

Engine::TweenHandle Fade(const Ref<Engine::CanvasGroup>& group, float to) {
    return Engine::Tweens::To<float>([group] { return group ? group->alpha : 0.0f; },
                                     [group](const float& alpha) {
                                         if (group) group->alpha = alpha;
                                     },
                                     to, PanelTween::Duration, TargetOf(group));
}

Engine::TweenHandle Slide(const Ref<Engine::RectTransform>& panel, Engine::Vector2 to) {
    return Engine::Tweens::To<Engine::Vector2>(
               [panel] { return panel ? panel->anchoredPosition : Engine::Vector2(); },
               [panel](const Engine::Vector2& position) {
                   if (panel) panel->anchoredPosition = position;
               },
               to, PanelTween::Duration, TargetOf(panel))
        .SetEase(Engine::Ease::OutExpo);
}

Engine::SequenceHandle Play(const Ref<Engine::CanvasGroup>& group, const Ref<Engine::RectTransform>& panel,
                            float alpha, Engine::Vector2 position) {
    Engine::Tweens::Kill(TargetOf(group).key);
    Engine::Tweens::Kill(TargetOf(panel).key);
    Engine::SequenceHandle sequence = Engine::Tweens::NewSequence();
    if (group) sequence.Append(Fade(group, alpha));
    if (panel) sequence.Join(Slide(panel, position));
    if (panel) sequence.SetTarget(TargetOf(panel));
    return sequence;
}

} // namespace

Engine::SequenceHandle PanelTween::PlayOpen(const Ref<Engine::CanvasGroup>& group,
                                            const Ref<Engine::RectTransform>& panel,
                                            Engine::Vector2 restPosition) {
    if (group) group->alpha = 0.0f;
    if (panel) panel->anchoredPosition = restPosition + Engine::Vector2(0.0f, SlideDistance);
    return Play(group, panel, 1.0f, restPosition);
}

Engine::SequenceHandle PanelTween::PlayClose(const Ref<Engine::CanvasGroup>& group,
                                             const Ref<Engine::RectTransform>& panel,
                                             Engine::Vector2 restPosition, std::function<void()> onClosed) {
    Engine::SequenceHandle sequence =
        Play(group, panel, 0.0f, restPosition + Engine::Vector2(0.0f, SlideDistance));
    if (onClosed) sequence.OnComplete(std::move(onClosed));
    return sequence;
}

} // namespace Game::UI::Hud
