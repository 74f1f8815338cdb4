/*
 * Builds the fade and slide of a panel as one sequence. Opening first puts the widgets at their
 * start values, closing sets none, and both then go through one helper that stops running tweens;
 * a missing group or panel is left out.
 */
#include "framework/ui/PanelTween.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI::Hud {
namespace {

using Engine::Ref;

// A new animation of the panel replaces a running one; the sequence dies with the panel.
Engine::SequenceHandle Play(const Ref<Engine::CanvasGroup>& group, const Ref<Engine::RectTransform>& panel,
                            float alpha, Engine::Vector2 position) {
    if (group) Engine::Tweens::Kill(*group);
    if (panel) Engine::Tweens::Kill(*panel);
    Engine::SequenceHandle sequence = Engine::Tweens::NewSequence();
    if (group) sequence.Append(Engine::Tweens::DOFade(*group, alpha, PanelTween::Duration));
    if (panel) {
        // Join runs the slide alongside the fade, so the whole takes 0.5 s instead of 1 s.
        sequence.Join(Engine::Tweens::DOAnchorPos(*panel, position, PanelTween::Duration)
                          .SetEase(Engine::Ease::OutExpo));
        sequence.SetTarget(Engine::Tweens::TargetOf(*panel));
    }
    return sequence;
}

} // namespace

Engine::SequenceHandle PanelTween::PlayOpen(const Ref<Engine::CanvasGroup>& group,
                                            const Ref<Engine::RectTransform>& panel,
                                            Engine::Vector2 restPosition) {
    if (group) group->alpha = 0.0f;
    // With a rest position of (0, 50), the panel starts at (0, 250) and slides back to 50.
    if (panel) panel->anchoredPosition = restPosition + Engine::Vector2(0.0f, SlideDistance);
    return Play(group, panel, 1.0f, restPosition);
}

Engine::SequenceHandle PanelTween::PlayClose(const Ref<Engine::CanvasGroup>& group,
                                             const Ref<Engine::RectTransform>& panel,
                                             Engine::Vector2 restPosition, std::function<void()> onClosed) {
    // Closing a half-open window continues from its current alpha and position, without a jump.
    Engine::SequenceHandle sequence =
        Play(group, panel, 0.0f, restPosition + Engine::Vector2(0.0f, SlideDistance));
    // An empty std::function throws when called, so it is not attached.
    if (onClosed) sequence.OnComplete(std::move(onClosed));
    return sequence;
}

} // namespace Game::UI::Hud
