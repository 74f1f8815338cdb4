/*
 * Plays the pop-up's opening and closing as a sequence held in _tween. Both directions restart it
 * through GroupFadeSlide with the rest positions kept in _rest, and the closing one runs the
 * caller's callback at its end.
 */
#include "progression/levelprogress/LevelProgressPopView.h"

#include "engine/tween/Ease.h"
#include "services/hud/GroupFadeSlide.h"

namespace Game::UI::Hud {

namespace {
constexpr float Seconds = 0.5f;
// How far panels 1 to 4 stand from rest when they start to move, opening and closing.
constexpr float OpeningSlide[] = {200.0f, 200.0f, -200.0f, -200.0f};
constexpr float ClosingSlide[] = {0.0f, -200.0f, 200.0f, 200.0f};
constexpr size_t Panels = std::size(OpeningSlide);
} // namespace

void LevelProgressPopView::OnEnable() {
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    // Group 0 has no slide entry, so four entries serve up to five groups; groups beyond those are
    // not animated.
    for (size_t i = 0; i < canvasGroups.size() && i <= Panels; ++i) {
        if (!canvasGroups[i]) continue;
        // Group i takes entry i - 1: group 3 starts at OpeningSlide[2], which is -200, while group
        // 0 only fades.
        const GroupFadeSlide step{0.0f, 1.0f,    i == 0 ? 0.0f : OpeningSlide[i - 1],
                                  0.0f, Seconds, Engine::Ease::OutExpo};
        step.InsertInto(sequence, *canvasGroups[i], _rest[i]);
    }
}

void LevelProgressPopView::TweenOffClick(std::function<void()> closed) {
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (size_t i = 0; i < canvasGroups.size() && i <= Panels; ++i) {
        if (!canvasGroups[i] || i == 1) continue; // the first panel stays as it is
        const GroupFadeSlide step{
            canvasGroups[i]->alpha, 0.0f, i == 0 ? 0.0f : ClosingSlide[i - 1], 0.0f, Seconds,
            Engine::Ease::OutExpo};
        step.InsertInto(sequence, *canvasGroups[i], _rest[i]);
    }
    sequence.OnComplete([this, closed = std::move(closed)] {
        if (closed) closed();
        GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
    });
}

void LevelProgressPopView::OnDisable() {
    // Stopped first, so that a running step can't move the groups away from rest again.
    _tween.Kill();
    GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
}

} // namespace Game::UI::Hud
