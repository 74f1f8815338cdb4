/*
 * Builds the fade and slide tweens of a window's canvas groups around remembered resting
 * positions, so an animation cut short does not shift the layout. Restart comes first: it kills
 * the running sequence, restores the panels and hands back a fresh sequence, which then goes to
 * InsertInto together with a group's rest position. ShowAtRest sets the final look without a
 * tween. Rest positions match groups by index, so both lists must keep the same order.
 */
#include "services/hud/GroupFadeSlide.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI::Hud {

namespace {
Engine::TweenHandle Eased(Engine::TweenHandle tween, const std::optional<Engine::Ease>& ease) {
    if (ease) tween.SetEase(*ease);
    return tween;
}
} // namespace

void GroupFadeSlide::InsertInto(Engine::SequenceHandle& sequence, Engine::CanvasGroup& group,
                                Engine::Vector2 rest) const {
    // The starting alpha is set at once, not when the sequence reaches `at`, so a step with a
    // delay of 0.3 waits at `fromAlpha` instead of at its old alpha.
    group.alpha = fromAlpha;
    sequence.Insert(at, Eased(Engine::Tweens::DOFade(group, toAlpha, seconds), easeFade ? ease : std::nullopt));
    if (slide == 0.0f) return;
    if (auto rect = group.gameObject().GetComponent<Engine::RectTransform>()) {
        // With rest (0, 100) and a slide of -40, the panel jumps to (0, 60) and the tween brings
        // it back to (0, 100).
        rect->anchoredPosition = rest + (sideways ? Engine::Vector2(slide, 0.0f) : Engine::Vector2(0.0f, slide));
        sequence.Insert(at, Eased(Engine::Tweens::DOAnchorPos(*rect, rest, seconds), ease));
    }
}

std::vector<Engine::Vector2>
GroupFadeSlide::RestPositions(const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups) {
    std::vector<Engine::Vector2> rest;
    rest.reserve(groups.size());
    for (const Engine::Ref<Engine::CanvasGroup>& group : groups) {
        auto rect = group ? group->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
        // A null group still adds an entry; skipping it would shift the positions of all later
        // groups.
        rest.push_back(rect ? rect->anchoredPosition : Engine::Vector2{});
    }
    return rest;
}

void GroupFadeSlide::PlaceAtRest(const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups,
                                 const std::vector<Engine::Vector2>& rest) {
    for (size_t i = 0; i < groups.size() && i < rest.size(); ++i) {
        if (!groups[i]) continue;
        if (auto rect = groups[i]->gameObject().GetComponent<Engine::RectTransform>())
            rect->anchoredPosition = rest[i];
    }
}

Engine::SequenceHandle GroupFadeSlide::Restart(Engine::SequenceHandle& tween,
                                               const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups,
                                               std::vector<Engine::Vector2>& rest,
                                               const Engine::SceneObject& owner) {
    tween.Kill();
    // Positions are read only when the counts differ, as on the first call. Reading them on every
    // restart could record a panel that the killed tween left halfway through its slide.
    if (rest.size() != groups.size()) rest = RestPositions(groups);
    PlaceAtRest(groups, rest);
    tween = Engine::Tweens::NewSequence();
    tween.SetTarget(Engine::Tweens::TargetOf(owner));
    return tween;
}

void GroupFadeSlide::ShowAtRest(const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups,
                                const std::vector<Engine::Vector2>& rest) {
    for (const Engine::Ref<Engine::CanvasGroup>& group : groups)
        if (group) group->alpha = 1.0f;
    PlaceAtRest(groups, rest);
}

} // namespace Game::UI::Hud
