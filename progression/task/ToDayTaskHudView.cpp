/*
 * Plays the opening and closing of the daily tasks window over its list of canvas groups. Both
 * directions restart one shared sequence and hold isTwenIng while it runs, which the mediator
 * checks before closing. The order of the groups matters: index 0 only fades, index 1 slides one
 * way and the rest the other.
 */
#include "progression/task/ToDayTaskHudView.h"

#include "engine/tween/Tweens.h"
#include "services/hud/GroupFadeSlide.h"

namespace Game::UI::Hud {

namespace {
constexpr float BackdropSeconds = 1.0f;
constexpr float PanelSeconds = 0.5f;
constexpr float PanelsDelay = 0.2f;
constexpr float Slide = 200.0f;
} // namespace

void ToDayTaskHudView::TweenOnClick() {
    isTwenIng = true;
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (size_t i = 0; i < canvasGroups.size(); ++i) {
        if (!canvasGroups[i]) continue;
        const GroupFadeSlide step =
            i == 0 ? GroupFadeSlide{0.0f, 1.0f, 0.0f, 0.0f, BackdropSeconds, std::nullopt}
                   : GroupFadeSlide{0.0f,        1.0f,         i == 1 ? Slide : -Slide,
                                    PanelsDelay, PanelSeconds, Engine::Ease::OutExpo};
        step.InsertInto(sequence, *canvasGroups[i], _rest[i]);
    }
    sequence.OnComplete([this] { isTwenIng = false; });
}

void ToDayTaskHudView::TweenOffClick(std::function<void()> onClosed) {
    isTwenIng = true;
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (size_t i = 0; i < canvasGroups.size(); ++i) {
        if (!canvasGroups[i]) continue;
        // Starts from the group's present alpha, so a half-faded group does not jump to full
        // before fading out.
        const GroupFadeSlide step =
            i == 0 ? GroupFadeSlide{canvasGroups[i]->alpha, 0.0f, 0.0f, 0.0f, BackdropSeconds, std::nullopt}
                   : GroupFadeSlide{canvasGroups[i]->alpha, 0.0f, i == 1 ? -Slide : Slide, 0.0f, PanelSeconds,
                                    Engine::Ease::OutExpo};
        step.InsertInto(sequence, *canvasGroups[i], _rest[i]);
    }
    // The flag is cleared before the callback, and the groups return to rest after it, so the
    // faded window does not reappear before it is hidden.
    sequence.OnComplete([this, onClosed = std::move(onClosed)] {
        isTwenIng = false;
        if (onClosed) onClosed();
        GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
    });
}

void ToDayTaskHudView::OnEnable() {
    if (!isTwenIng) TweenOnClick();
}

void ToDayTaskHudView::OnDisable() {
    _tween.Kill();
    // Cleared by hand, or a window disabled mid-animation would skip its next opening and refuse
    // to close.
    isTwenIng = false;
    GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
}

} // namespace Game::UI::Hud
