/*
 * Draws the header and captions of a pass-card window and plays its opening and closing fades.
 * Enabling the window starts the opening, and the closing is started by the caller. Both build
 * their sequence through GroupFadeSlide::Restart on the same `_tween` and `_rest`, and disabling
 * the window ends whichever is running.
 */
#include "progression/passcard/PassCardWindowView.h"

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/PassCardStorage.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "engine/tween/Tweens.h"
#include "services/hud/GroupFadeSlide.h"

namespace Game::UI::Hud {

namespace {
// Group 2 moves the other way from every other panel.
float SlideOf(size_t group, float slide) {
    // Opening passes 200, so group 2 gets -200; closing passes -200, so group 2 gets 200.
    return group == 2 ? -slide : slide;
}
} // namespace

void PassCardWindowView::UpdateMaxProgress(const GameManager& manager, int level) {
    if (_dateMesageitem) {
        _dateMesageitem->SetMaxLevels(manager.MaxLevels());
        _dateMesageitem->SetMaxProgress(manager.MaxProgress(level));
    }
    // Sent even when the window has no top bar; when it has one, its limits are set first so that
    // a redraw finds the new values.
    Events::EventManager::Instance().dispacthEvent(Game::Config::ConstConfig::Event_DateMesage, manager.Model.get());
}

void PassCardWindowView::DrawTrackNames() {
    if (_freeImgName) _freeImgName->text = "免费版";
    if (_hifhImgName) _hifhImgName->text = "至尊版";
}

void PassCardWindowView::RefGameViewLv(const PassCardTrack& track, const Game::Config::PassCardStorage& card) {
    const int price = track.PriceAt(card.lvl);
    if (_highProgress) _highProgress->SetFillAmount(PassCardTrack::Fill(card.guangNow, price));
    if (_highProgressText) _highProgressText->text = track.ProgressText(card);
    if (_lvltext) _lvltext->text = track.NextLevelText(card);
    if (_buyUpButton) _buyUpButton->interactable = track.CanLevelUp(card.lvl);
}

void PassCardWindowView::TweenOnClick() {
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (size_t i = 0; i < canvasGroups.size(); ++i) {
        // An empty entry is skipped but keeps its index, so `_rest[i]` and the rules for groups 0
        // and 2 still match the right panel.
        if (!canvasGroups[i]) continue;
        const GroupFadeSlide step =
            i == 0 ? GroupFadeSlide{0.0f, 1.0f, 0.0f, 0.0f, BackdropSeconds, std::nullopt}
                   : GroupFadeSlide{0.0f, 1.0f, SlideOf(i, Slide), PanelsDelay, PanelSeconds, Engine::Ease::OutExpo};
        step.InsertInto(sequence, *canvasGroups[i], _rest[i]);
    }
}

void PassCardWindowView::TweenOffClick(std::function<void()> onClosed) {
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (size_t i = 0; i < canvasGroups.size(); ++i) {
        if (!canvasGroups[i]) continue;
        // Fades from the alpha the group has at this moment, not from a fixed 1.
        const float from = canvasGroups[i]->alpha;
        const GroupFadeSlide step =
            i == 0 ? GroupFadeSlide{from, 0.0f, 0.0f, 0.0f, BackdropSeconds, std::nullopt}
                   : GroupFadeSlide{from, 0.0f, SlideOf(i, -Slide), 0.0f, PanelSeconds, Engine::Ease::OutExpo};
        step.InsertInto(sequence, *canvasGroups[i], _rest[i]);
    }
    sequence.OnComplete([this, onClosed = std::move(onClosed)] {
        // The caller hears of the end before the groups are restored; the other way round the
        // faded panels would be shown again before the caller could take the window away.
        if (onClosed) onClosed();
        GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
    });
}

void PassCardWindowView::OnEnable() {
    TweenOnClick();
}

void PassCardWindowView::OnDisable() {
    // Stopped before the groups are put back, or the sequence could go on changing them
    // afterwards.
    _tween.Kill();
    GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
}

} // namespace Game::UI::Hud
