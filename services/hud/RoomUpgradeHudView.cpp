#include "services/hud/RoomUpgradeHudView.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "services/hud/GroupFadeSlide.h"

namespace Game::UI::Hud {

void RoomUpgradeHudView::SetLvl(int level) {
    if (_lvlText) _lvlText->text = std::string(_lvlWord) + std::to_string(level + 1);
}

void RoomUpgradeHudView::TweenOnClick() {
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    const GroupFadeSlide steps[] = {
        {0.0f, 1.0f, 0.0f, 0.0f, BackgroundSeconds, std::nullopt},
        {0.0f, 1.0f, SlideDistance, PanelsDelay, PanelSeconds, std::nullopt},
        {0.0f, 1.0f, -SlideDistance, PanelsDelay, PanelSeconds, std::nullopt},
    };
    for (size_t i = 0; i < canvasGroups.size() && i < std::size(steps); ++i)
        if (canvasGroups[i]) steps[i].InsertInto(sequence, *canvasGroups[i], _rest[i]);
}

void RoomUpgradeHudView::TweenOffClick(std::function<void()> onClosed) {
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (size_t i = 0; i < canvasGroups.size() && i < 3; ++i) {
        if (!canvasGroups[i]) continue;
        const float slide = i == 0 ? 0.0f : (i == 1 ? -SlideDistance : SlideDistance);
        const float seconds = i == 0 ? BackgroundSeconds : PanelSeconds;
        GroupFadeSlide{canvasGroups[i]->alpha, 0.0f, slide, 0.0f, seconds, std::nullopt}.InsertInto(
            sequence, *canvasGroups[i], _rest[i]);
    }
    sequence.OnComplete([this, onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
        GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
    });
}

void RoomUpgradeHudView::OnEnable() {
    TweenOnClick();
}

void RoomUpgradeHudView::OnDisable() {
    // Hidden mid-animation, the window rests fully shown for its next opening.
    _tween.Kill();
    GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
}

} // namespace Game::UI::Hud
